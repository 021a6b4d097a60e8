#include "gen/line_text.h"

#include <algorithm>
#include <ostream>

LineText::LineText(std::ostream &out, unsigned indent, std::size_t capacity)
    : out(out), indent(indent), capacity(capacity), storage(new char[capacity]), pos(storage.get()),
      limit(storage.get() + capacity) {}

LineText::~LineText() = default;

LineText &LineText::value(std::string_view text, unsigned value_indent) {
  start_text();
  const char *start = text.data();
  const char *end = start + text.size();
  if (value_indent != 0)
    while (const char *nl = static_cast<const char *>(std::memchr(start, '\n', end - start))) {
      put(start, static_cast<std::size_t>(nl + 1 - start));
      if (nl + 1 < end)
        put_blanks(value_indent);
      start = nl + 1;
    }
  put(start, static_cast<std::size_t>(end - start));
  return *this;
}

void LineText::put_blanks(std::size_t count) {
  while (count != 0) {
    if (pos == limit)
      flush();
    const std::size_t n = std::min(count, static_cast<std::size_t>(limit - pos));
    std::memset(pos, ' ', n);
    pos += n;
    count -= n;
  }
}

void LineText::put_large(const char *data, std::size_t size) {
  flush();
  if (size <= capacity) {
    std::memcpy(pos, data, size);
    pos += size;
  } else {
    out.write(data, static_cast<std::streamsize>(size));
  }
}

void LineText::flush() {
  out.write(storage.get(), pos - storage.get());
  pos = storage.get();
}

void LineText::finish() {
  start_text();
  flush();
}

void LineText::finish_trimmed() {
  indent_due = false;
  flush();
}
