// The date a manual page carries.
#pragma once

#include <ctime>
#include <optional>
#include <string>

// YYYY-MM-DD in UTC: of `source_date_epoch`, a count of seconds since
// 1970-01-01 00:00:00 UTC written in decimal digits, when it is given (not
// null), else of `now`. A value that is no such count, or lies past the
// year 9999, gives no date and a message in `error`.
std::optional<std::string> page_date(const char *source_date_epoch, std::time_t now,
                                     std::string &error);
