// Lines of generated code composed in a buffer and handed to a stream in
// large pieces, for the sections that write a few short lines per option.
// It writes what the template engine would write for the same lines: the
// base indentation after every line feed of the fixed text, and within a
// value the base indentation after each line feed but a final one.
#pragma once

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string_view>

class LineText {
 public:
  // Lines at `indent`: every line feed is followed by that many blanks. A
  // section over all options wants the default buffer, a single fragment a
  // small one.
  static constexpr std::size_t SECTION_BUFFER = 1 << 15;
  static constexpr std::size_t FRAGMENT_BUFFER = 512;
  LineText(std::ostream &out, unsigned indent, std::size_t capacity = SECTION_BUFFER);
  ~LineText();
  LineText(const LineText &) = delete;
  LineText &operator=(const LineText &) = delete;

  // Fixed text without line feeds, or a value that cannot hold one (an
  // identifier, a number, an escaped literal).
  LineText &operator<<(std::string_view text) {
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
  LineText &operator<<(unsigned long number);
  // A value from the description that may hold line feeds (a comment text).
  LineText &value(std::string_view text);
  // Ends a line: its line feed; the indentation of the next line follows
  // with the next text.
  LineText &end_line() {
    *this << '\n';
    indent_due = true;
    return *this;
  }
  // The indentation alone, as at the start of a line.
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
  void start_text() {
    if (!indent_due)
      return;
    indent_due = false;
    if (indent <= static_cast<std::size_t>(limit - pos)) {
      for (unsigned i = 0; i < indent; ++i)
        pos[i] = ' ';
      pos += indent;
    } else {
      put_blanks(indent);
    }
  }
  void put(const char *data, std::size_t size) {
    if (size > static_cast<std::size_t>(limit - pos)) {
      put_large(data, size);
      return;
    }
    std::memcpy(pos, data, size);
    pos += size;
  }
  void put_blanks(std::size_t count);
  void put_large(const char *data, std::size_t size);
  void flush();

  std::ostream &out;
  unsigned indent;
  bool indent_due = false;
  std::size_t capacity;
  std::unique_ptr<char[]> storage;
  char *pos;
  char *limit;
};
