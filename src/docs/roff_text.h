// Text from a description placed into a manual page (man(7) roff). No text
// may change the page's markup: it can never start a request or a macro, and
// holds no escape sequence but those written here.
#pragma once

#include <string>
#include <string_view>

// One line of text for a roff text line or a quoted macro argument:
//   a backslash becomes \(rs, so that no escape sequence survives;
//   '-' becomes \- (a minus, as options and shell words need);
//   '"' becomes \(dq, '\'' \(aq, '`' \(ga, '~' \(ti and '^' \(ha, so they
//   print as themselves and never end a quoted argument;
//   a leading '.' is preceded by \&, so that the line is no request;
//   a tab or line break becomes a blank (lines are the caller's to split);
//   a UTF-8 character beyond ASCII becomes \[uXXXX]; a byte that starts no
//   valid UTF-8 character, and any other control character, becomes
//   \[uFFFD], the replacement character.
std::string roff_escaped(std::string_view text);
