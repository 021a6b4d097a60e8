#include "gen/line_text.h"

#include <charconv>
#include <cstring>
#include <ostream>

LineText &LineText::operator<<(unsigned long number) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
  buffer.append(digits, static_cast<std::size_t>(end.ptr - digits));
  return *this;
}

LineText &LineText::value(std::string_view text) {
  const char *start = text.data();
  const char *end = start + text.size();
  if (indent != 0)
    while (const char *nl = static_cast<const char *>(std::memchr(start, '\n', end - start))) {
      buffer.append(start, nl + 1);
      if (nl + 1 < end)
        buffer.append(indent, ' ');
      start = nl + 1;
    }
  buffer.append(start, end);
  return *this;
}

void LineText::flush_all_but_blanks() {
  const std::string::size_type last = buffer.find_last_not_of(' ');
  const std::size_t size = last == std::string::npos ? 0 : last + 1;
  out.write(buffer.data(), static_cast<std::streamsize>(size));
  buffer.erase(0, size);
}

void LineText::finish() {
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
  buffer.clear();
}

void LineText::finish_trimmed() {
  flush_all_but_blanks();
  buffer.clear();
}
