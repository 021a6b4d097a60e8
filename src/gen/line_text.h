// The buffer the templates' value types write to (skel_fragments.h): lines
// of generated code gathered and handed to a stream in large pieces, by the
// rules of the template syntax (template_reader.h): the base indentation
// after every line feed of the fixed text, written lazily with the next
// text so that a section can end at its last line feed; a value indented
// at its mark's column. When the stream's buffer can be filled
// in place (BlockSink), the lines are written straight into its room, not
// gathered in a buffer of their own and copied over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "gen/short_copy.h"

class BlockSink;

// Whether a byte of the word is a line feed.
inline bool word_has_line_feed(std::uint64_t word) {
  const std::uint64_t v = word ^ 0x0a0a0a0a0a0a0a0aull;
  return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
}

// Whether the text holds a line feed: most values are a few characters on
// one line, looked at here a word at a time rather than by a call.
inline bool has_line_feed(const char *data, std::size_t size) {
  if (size > 16)
    return std::memchr(data, '\n', size) != nullptr;
  if (size >= 8) {
    std::uint64_t first, last;
    std::memcpy(&first, data, 8);
    std::memcpy(&last, data + size - 8, 8);
    return word_has_line_feed(first) || word_has_line_feed(last);
  }
  for (std::size_t i = 0; i < size; ++i)
    if (data[i] == '\n')
      return true;
  return false;
}

class LineText {
 public:
  // Lines at `indent`. A section over all options wants the default
  // buffer, a single fragment a small one.
  static constexpr std::size_t SECTION_BUFFER = 1 << 15;
  static constexpr std::size_t FRAGMENT_BUFFER = 512;
  LineText(std::ostream &out, unsigned indent, std::size_t capacity = SECTION_BUFFER);
  ~LineText();
  LineText(const LineText &) = delete;
  LineText &operator=(const LineText &) = delete;

  // Text written as it stands, after the indentation if it is due.
  [[gnu::always_inline]] LineText &operator<<(std::string_view text) {
    start_text();
    put(text.data(), text.size());
    return *this;
  }
  LineText &operator<<(char c) {
    start_text();
    if (pos == limit)
      flush();
    *pos++ = c;
    return *this;
  }
  // A value that may hold line feeds: every line after its first indented
  // by `value_indent` blanks, none after a final line feed.
  LineText &value(std::string_view text, unsigned value_indent);
  // A fragment's steps (skel_fragments.h). Fixed text without line feeds:
  [[gnu::always_inline]] void text(const char *data, std::size_t size) {
    *this << std::string_view(data, size);
  }
  // A line feed of the fixed text. A line that would hold only the
  // indentation is written empty where the stream places such a line so
  // anyway: the stream need not move the text after it.
  [[gnu::always_inline]] void line_feed() {
    if (indent_due && blank_lines_emptied && pos != start && pos[-1] == '\n' && pos != limit) {
      *pos++ = '\n';
      return;
    }
    *this << '\n';
    indent_due = true;
  }
  // A line feed of the fixed text and the text of the next line.
  [[gnu::always_inline]] void new_line(const char *data, std::size_t size) {
    static constexpr char BLANKS[] = "                ";
    if (indent_due || indent > sizeof BLANKS - 1 ||
        size + sizeof BLANKS > static_cast<std::size_t>(limit - pos)) {
      line_feed();
      text(data, size);
      return;
    }
    char *at = pos;
    *at = '\n';
    std::memcpy(at + 1, BLANKS, sizeof BLANKS - 1);
    at += 1 + indent;
    copy_short(at, data, size);
    pos = at + size;
  }
  // The value of a mark at `column` of its template line; `starts_line`
  // when only blanks stand before the mark. A value that opens its line is
  // indented to its column, one within running text only to the base.
  [[gnu::always_inline]] void value(std::string_view text, unsigned column, bool starts_line) {
    const unsigned value_indent = starts_line ? indent + column : indent;
    if (value_indent == 0 || !has_line_feed(text.data(), text.size()))
      *this << text;
    else
      value(text, value_indent);
  }

  // The indentation is due, as at the start of a line.
  LineText &blanks() {
    indent_due = true;
    return *this;
  }

  // Hands over the rest.
  void finish();
  // Hands over the rest, without the indentation due after the last line
  // feed.
  void finish_trimmed();

 private:
  [[gnu::always_inline]] void start_text() {
    if (!indent_due)
      return;
    indent_due = false;
    // Most indentations are short: blanks of a fixed size, the rest of
    // them overwritten by the text that follows.
    static constexpr char BLANKS[] = "                ";
    const std::size_t room = static_cast<std::size_t>(limit - pos);
    if (indent <= sizeof BLANKS - 1 && room >= sizeof BLANKS - 1) {
      std::memcpy(pos, BLANKS, sizeof BLANKS - 1);
      pos += indent;
    } else if (indent <= room) {
      std::memset(pos, ' ', indent);
      pos += indent;
    } else {
      put_blanks(indent);
    }
  }
  [[gnu::always_inline]] void put(const char *data, std::size_t size) {
    if (size > static_cast<std::size_t>(limit - pos)) {
      put_large(data, size);
      return;
    }
    copy_short(pos, data, size);
    pos += size;
  }
  void put_blanks(std::size_t count);
  void put_large(const char *data, std::size_t size);
  // Hands over what is written; then there is room for at least one byte.
  void flush();
  void hand_over();
  void use_storage();

  std::ostream &out;
  unsigned indent;
  bool indent_due = false;
  bool blank_lines_emptied;  // the stream places a line of blanks as an empty line
  std::size_t capacity;
  BlockSink *sink;  // the stream's buffer, written in place; null: `storage`
  std::unique_ptr<char[]> storage;
  char *start;  // the text not yet handed over, up to `pos`
  char *pos;
  char *limit;
};

// A LineText for the fragments of a section whose values are known to hold
// no line feed while `plain` is set (names, escaped texts, numbers): they
// are written as they stand, without a search for a line feed at each use.
struct PlainValues {
  LineText &lines;
  bool plain = true;

  [[gnu::always_inline]] void text(const char *data, std::size_t size) { lines.text(data, size); }
  [[gnu::always_inline]] void line_feed() { lines.line_feed(); }
  [[gnu::always_inline]] void new_line(const char *data, std::size_t size) {
    lines.new_line(data, size);
  }
  [[gnu::always_inline]] void value(std::string_view text, unsigned column, bool starts_line) {
    if (plain)
      lines << text;
    else
      lines.value(text, column, starts_line);
  }
};
