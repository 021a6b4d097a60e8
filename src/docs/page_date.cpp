/*
 * Turns a count of seconds into a YYYY-MM-DD date in UTC. The given text takes precedence over the
 * clock value; both must lie within 0 to LAST_SECOND before they reach the shared conversion, and
 * each refusal sets the message and returns no date.
 */
#include "docs/page_date.h"

#include <cstdint>
#include <ctime>

namespace {

// 9999-12-31 23:59:59 UTC: later dates need more than four digits.
const std::int64_t LAST_SECOND = 253402300799;

}  // namespace

std::optional<std::string> page_date(const char *source_date_epoch, std::time_t now,
                                     std::string &error) {
  std::int64_t seconds;
  if (source_date_epoch) {
    const std::string text = source_date_epoch;
    bool valid = !text.empty();
    seconds = 0;
    for (char c : text) {
      // Testing the bound before each further digit keeps a long run of digits from overflowing:
      // seconds is at most 253402300799 when multiplied, so the product stays near 2.5e12.
      if (c < '0' || c > '9' || seconds > LAST_SECOND) {
        valid = false;
        break;
      }
      seconds = seconds * 10 + (c - '0');
    }
    if (!valid || seconds > LAST_SECOND) {
      error = "SOURCE_DATE_EPOCH must be a number of seconds since 1970-01-01 00:00:00 UTC, "
              "at most " + std::to_string(LAST_SECOND) + ", not `" + text + "'";
      return std::nullopt;
    }
  } else {
    seconds = static_cast<std::int64_t>(now);
    if (seconds < 0 || seconds > LAST_SECOND) {
      error = "the current time lies outside the years 1970 to 9999";
      return std::nullopt;
    }
  }
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  char buffer[16];
  if (!gmtime_r(&time, &parts) || std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &parts) == 0) {
    error = "cannot convert the time to a date";
    return std::nullopt;
  }
  return std::string(buffer);
}
