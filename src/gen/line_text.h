// Lines of generated code composed in a buffer and handed to a stream in
// large pieces, for the sections that write a few short lines per option.
// It writes what the template engine would write for the same lines: the
// base indentation after every line feed of the fixed text, and within a
// value the base indentation after each line feed but a final one.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

class LineText {
 public:
  // Lines at `indent`: every line feed is followed by that many blanks.
  LineText(std::ostream &out, unsigned indent) : out(out), indent(indent) {}
  LineText(const LineText &) = delete;
  LineText &operator=(const LineText &) = delete;

  // Fixed text without line feeds, or a value that cannot hold one (an
  // identifier, a number, an escaped literal).
  LineText &operator<<(std::string_view text) {
    buffer.append(text.data(), text.size());
    return *this;
  }
  LineText &operator<<(char c) {
    buffer += c;
    return *this;
  }
  LineText &operator<<(unsigned long number);
  // A value from the description that may hold line feeds (a comment text).
  LineText &value(std::string_view text);
  // Ends a line: its line feed and the indentation of the next one.
  LineText &end_line() {
    buffer += '\n';
    buffer.append(indent, ' ');
    return *this;
  }
  // The blanks of the indentation alone.
  LineText &blanks() {
    buffer.append(indent, ' ');
    return *this;
  }

  // Hands over what is buffered once it is large; blanks at its end are
  // kept back, so that finish_trimmed can still drop them.
  void flush_some() {
    if (buffer.size() >= FLUSH_SIZE)
      flush_all_but_blanks();
  }
  // Hands over the rest.
  void finish();
  // Hands over the rest without the blanks it ends with.
  void finish_trimmed();

 private:
  static constexpr std::size_t FLUSH_SIZE = 1 << 16;
  void flush_all_but_blanks();

  std::ostream &out;
  unsigned indent;
  std::string buffer;
};
