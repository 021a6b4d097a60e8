// How a rendering of the engine writes: the slots filled from the
// bindings, a block that collects the output, and the three steps a
// template it walks is made of (fixed text, a value at its column, a flag's
// test).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>

#include "gen/template_engine.h"
#include "gen/template_nodes.h"

// What each slot holds for one rendering.
struct TemplateSlots {
  struct Value {
    const std::string *text;                  // a variable's value or a section's stored text
    const TemplateBindings::Section *writer;  // a section
  };
  Value *values;
  signed char *flags;  // -1 unbound, else the value
};

// Collects a rendering's output and passes it on in large pieces: one call
// through the stream buffer's table per block, not one per piece of text.
// A short write marks the stream bad.
class TemplateWriter {
 public:
  TemplateWriter(std::streambuf &sink, std::ostream &stream) : sink(sink), stream(stream) {}
  TemplateWriter(const TemplateWriter &) = delete;
  TemplateWriter &operator=(const TemplateWriter &) = delete;
  ~TemplateWriter() { flush(); }

  void put(const char *data, std::size_t size) {
    if (size > static_cast<std::size_t>(end - at)) {
      flush();
      if (size >= sizeof buffer / 2) {
        pass(data, size);
        return;
      }
    }
    std::memcpy(at, data, size);
    at += size;
  }
  void blanks(unsigned count) {
    while (count > 0) {
      if (at == end)
        flush();
      const unsigned room = static_cast<unsigned>(end - at);
      const unsigned n = count < room ? count : room;
      std::memset(at, ' ', n);
      at += n;
      count -= n;
    }
  }
  // Passes on what is collected: before a section writes to the stream
  // itself, and at the end.
  void flush() {
    pass(buffer, static_cast<std::size_t>(at - buffer));
    at = buffer;
  }
  std::ostream &target() { return stream; }

 private:
  void pass(const char *data, std::size_t size) {
    if (size != 0 &&
        sink.sputn(data, static_cast<std::streamsize>(size)) != static_cast<std::streamsize>(size))
      stream.setstate(std::ios_base::badbit);
  }

  std::streambuf &sink;
  std::ostream &stream;
  char buffer[8192];
  char *at = buffer;
  char *const end = buffer + sizeof buffer;
};

// Whether a byte of the word is a line feed.
inline bool template_word_has_line_feed(std::uint64_t word) {
  const std::uint64_t v = word ^ 0x0a0a0a0a0a0a0a0aull;
  return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
}

// Whether the text holds a line feed: most values are a few characters on
// one line, looked at here a word at a time rather than by a call.
inline bool template_has_line_feed(const char *data, std::size_t size) {
  if (size > 16)
    return std::memchr(data, '\n', size) != nullptr;
  if (size >= 8) {
    std::uint64_t first, last;
    std::memcpy(&first, data, 8);
    std::memcpy(&last, data + size - 8, 8);
    return template_word_has_line_feed(first) || template_word_has_line_feed(last);
  }
  for (std::size_t i = 0; i < size; ++i)
    if (data[i] == '\n')
      return true;
  return false;
}

// A value at a column: every line after the first indented, a final line
// feed not followed by blanks.
inline void template_write_value(const std::string &value, TemplateWriter &out, unsigned indent) {
  const char *start = value.data();
  const char *end = start + value.size();
  if (indent != 0 && template_has_line_feed(start, value.size()))
    while (const char *nl = static_cast<const char *>(std::memchr(start, '\n', end - start))) {
      out.put(start, nl + 1 - start);
      if (nl + 1 < end)
        out.blanks(indent);
      start = nl + 1;
    }
  out.put(start, end - start);
}

// One rendering of a template at a base indentation.
class TemplateOutput {
 public:
  TemplateOutput(const char *name, const TemplateTables &tables, const TemplateSlots &slots,
                 TemplateWriter &writer, unsigned indent)
      : name(name), tables(tables), slots(slots), writer(writer), indent(indent) {}

  // Fixed text holding `line_feeds` line feeds, with the base indentation
  // after each.
  void text(const char *data, std::size_t size, unsigned line_feeds) {
    if (indent == 0 || line_feeds == 0)
      writer.put(data, size);
    else
      indented_text(data, size, line_feeds);
  }
  // The value of a mark at `column` of its template line; `starts_line`
  // when only blanks stand before the mark.
  void value(int slot, unsigned column, bool starts_line) {
    const TemplateSlots::Value &value = slots.values[slot];
    // A value that opens its line (stored code) is indented to its column;
    // one within running text only to the base.
    if (value.text && !value.writer)
      template_write_value(*value.text, writer, starts_line ? indent + column : indent);
    else
      section(slot, indent + column);
  }
  // A flag's value; an unbound flag aborts.
  bool flag(int slot) const {
    const signed char value = slots.flags[slot];
    if (value < 0)
      unbound_flag(slot);
    return value != 0;
  }

 private:
  void indented_text(const char *data, std::size_t size, unsigned line_feeds);
  // A section, or its stored text, at the column; an unbound name aborts.
  void section(int slot, unsigned column);
  [[noreturn]] void unbound_flag(int slot) const;

  const char *name;
  const TemplateTables &tables;
  const TemplateSlots &slots;
  TemplateWriter &writer;
  unsigned indent;
};
