#include "gen/line_text.h"

#include <algorithm>
#include <ostream>

#include "gen/block_sink.h"

namespace {

// The least room worth writing into in place; less is made room for.
const std::size_t MIN_ROOM = 256;

}  // namespace

LineText::LineText(std::ostream &out, unsigned indent, std::size_t capacity)
    : out(out), indent(indent), capacity(capacity),
      sink(block_sink_of(out.rdbuf())), start(nullptr), pos(nullptr), limit(nullptr) {
  blank_lines_emptied = sink && sink->empties_blank_lines();
  if (sink) {
    start = pos = sink->room();
    limit = sink->room_end();
    if (static_cast<std::size_t>(limit - pos) < MIN_ROOM)
      flush();
  } else {
    use_storage();
  }
}

LineText::~LineText() = default;

// From now on the text is gathered in a buffer of its own and written to
// the stream: its buffer has no room to write into.
void LineText::use_storage() {
  sink = nullptr;
  storage.reset(new char[capacity]);
  start = pos = storage.get();
  limit = storage.get() + capacity;
}

LineText &LineText::value(std::string_view text, unsigned value_indent) {
  start_text();
  const char *begin = text.data();
  const char *end = begin + text.size();
  if (value_indent != 0)
    while (const char *nl = static_cast<const char *>(std::memchr(begin, '\n', end - begin))) {
      put(begin, static_cast<std::size_t>(nl + 1 - begin));
      if (nl + 1 < end)
        put_blanks(value_indent);
      begin = nl + 1;
    }
  put(begin, static_cast<std::size_t>(end - begin));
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
  if (size <= static_cast<std::size_t>(limit - pos)) {
    std::memcpy(pos, data, size);
    pos += size;
    return;
  }
  // Handed to the stream from where it is; the room is taken again after.
  out.write(data, static_cast<std::streamsize>(size));
  if (sink)
    flush();
}

void LineText::hand_over() {
  if (sink) {
    sink->advance(static_cast<std::size_t>(pos - start));
    start = pos;
  } else {
    out.write(storage.get(), pos - storage.get());
    pos = storage.get();
  }
}

void LineText::flush() {
  hand_over();
  if (!sink)
    return;
  if (static_cast<std::size_t>(sink->room_end() - sink->room()) < MIN_ROOM &&
      !sink->make_room(MIN_ROOM) &&
      static_cast<std::size_t>(sink->room_end() - sink->room()) < MIN_ROOM) {
    use_storage();
    return;
  }
  start = pos = sink->room();
  limit = sink->room_end();
}

void LineText::finish() {
  start_text();
  hand_over();
  // Other text may follow in the stream: the room is asked for again.
  if (sink)
    limit = pos;
}

void LineText::finish_trimmed() {
  indent_due = false;
  hand_over();
  if (sink)
    limit = pos;
}
