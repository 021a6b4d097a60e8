#include "gen/line_text.h"

#include <algorithm>
#include <ostream>

#include "gen/block_sink.h"
#include "gen/internal_error.h"
#include "gen/template_section.h"

namespace {

// The least room worth writing into in place; less is made room for.
const std::size_t MIN_ROOM = 256;

}  // namespace

bool has_text_inside(const char *data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (!is_blank(data[i]))
      return true;
  return false;
}

LineText::LineText(std::ostream &out, unsigned indent, std::size_t capacity)
    : out(out), indent(indent), capacity(capacity),
      sink(block_sink_of(out.rdbuf())), start(nullptr), pos(nullptr), limit(nullptr) {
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

void LineText::open_text(const char *data, std::size_t size) {
  if (!placing) {
    start_text();
    line_open = true;
  } else if (has_text(data, size)) {
    open_line();
  } else {
    held.append(data, size);
    return;
  }
  put(data, size);
}

void LineText::open_line() {
  if (!placed_any) {
    placed_any = true;
    if (spacing == Spacing::blank_before)
      pending = 1;
  }
  counting = true;
  if (pending != 0) {
    put_repeated('\n', pending);
    pending = 0;
  }
  start_text();
  if (!held.empty()) {
    put(held.data(), held.size());
    held.clear();
  }
  line_open = true;
}

void LineText::unopened_line_feed() {
  if (!placing) {
    // A line of the indentation alone, as the fixed text has it.
    start_text();
    if (pos == limit)
      flush();
    *pos++ = '\n';
    indent_due = true;
    return;
  }
  // A line of blanks: left out at the start of the section, else held
  // back as an empty line.
  held.clear();
  if (counting)
    ++pending;
  indent_due = true;
}

void LineText::lines_value(std::string_view text, unsigned value_indent) {
  const char *begin = text.data();
  const char *end = begin + text.size();
  if (!placing) {
    start_text();
    line_open = true;
    while (const char *nl = static_cast<const char *>(std::memchr(begin, '\n', end - begin))) {
      put(begin, static_cast<std::size_t>(nl + 1 - begin));
      if (nl + 1 < end)
        put_repeated(' ', value_indent);
      begin = nl + 1;
    }
    put(begin, static_cast<std::size_t>(end - begin));
    return;
  }
  // Each line of the value as a line of text; those after the first start
  // at the value's indentation, none after a final line feed.
  while (const char *nl = static_cast<const char *>(std::memchr(begin, '\n', end - begin))) {
    if (nl != begin)
      this->text(begin, static_cast<std::size_t>(nl - begin));
    if (line_open) {
      if (pos == limit)
        flush();
      *pos++ = '\n';
      line_open = false;
    } else {
      held.clear();
      if (counting)
        ++pending;
    }
    indent_due = false;
    begin = nl + 1;
    if (begin < end && value_indent != 0)
      held.assign(value_indent, ' ');
  }
  if (begin < end)
    this->text(begin, static_cast<std::size_t>(end - begin));
}

void LineText::settle_indentation() {
  if (!indent_due)
    return;
  if (!placing) {
    start_text();
    line_open = true;
    return;
  }
  held.insert(0, indent, ' ');
  indent_due = false;
}

void LineText::section(const TemplateSection &section, unsigned column) {
  // After the text before it, with the indentation due there.
  settle_indentation();
  const unsigned base = indent;
  indent += column;
  section.write(*this);
  settle_indentation();
  indent = base;
}

void LineText::section(const TemplateSection &section, unsigned column, Spacing spacing) {
  const bool outermost = !placing;
  const bool enclosing_counting = counting;
  if (outermost) {
    placing = true;
    placed_any = false;
    pending = 0;
    this->spacing = spacing;
  } else if (spacing != Spacing::tight) {
    QUORREL_BUG();
  }
  // The empty lines the section starts with are left out; those held back
  // before it are written before its first line.
  counting = false;
  // The mark stands alone on its line: the section's first line starts
  // there, at the mark's column.
  const unsigned base = indent;
  indent += column;
  held.clear();
  line_open = false;
  indent_due = true;
  section.write(*this);
  // The line feed after the mark goes with the section: its last line is
  // ended, and the text after it starts a line at the base.
  if (line_open)
    line_feed();
  held.clear();
  // The empty lines it ends with are left out.
  if (counting)
    pending = 0;
  else
    counting = enclosing_counting;
  indent = base;
  indent_due = true;
  line_open = false;
  if (outermost) {
    placing = false;
    pending = 0;
    if (placed_any && spacing == Spacing::blank_after)
      put_repeated('\n', 1);
  }
}

void LineText::put_repeated(char c, std::size_t count) {
  while (count != 0) {
    if (pos == limit)
      flush();
    const std::size_t n = std::min(count, static_cast<std::size_t>(limit - pos));
    std::memset(pos, c, n);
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
  if (!placing)
    start_text();
  hand_over();
  // Other text may follow in the stream: the room is asked for again.
  if (sink)
    limit = pos;
}
