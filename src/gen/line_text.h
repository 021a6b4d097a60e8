// The writer of a generated file: the templates' value types
// (skel_fragments.h) and the computed sections write their steps into it,
// and it hands the lines to the output stream in large pieces, by the rules
// of the template syntax (template_reader.h): the base indentation after
// every line feed of the fixed text, written lazily with the next text so
// that a section can end at its last line feed; a value indented at its
// mark's column. When the stream's buffer can be filled in place
// (BlockSink), the lines are written straight into its room, not gathered
// in a buffer of their own and copied over.
//
// A section of whole lines (a $lines mark) is placed as it is written: its
// lines at the mark's column, those of blanks alone written empty, the
// empty lines it starts or ends with left out, its last line ended, and the
// empty line its spacing asks for added. The writer knows where each line
// starts and ends from the steps themselves: a line is held back until
// something other than blanks is written on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "gen/short_copy.h"

class BlockSink;
class TemplateSection;

// Where a section's empty lines go: the template writes none around the
// marks, so that a section that writes nothing leaves no trace.
enum class Spacing {
  tight,         // rows, bodies, cases: right between the lines around them
  blank_before,  // a block of statements after others: an empty line first
  blank_after,   // functions or definitions at file level: an empty line after
};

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
inline bool has_line_feed(std::string_view text) { return has_line_feed(text.data(), text.size()); }

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Whether the text holds more than blanks and tabs. Lines of code start or
// end in something else: most texts are told by their ends (for fixed text,
// when the program is compiled).
bool has_text_inside(const char *data, std::size_t size);
[[gnu::always_inline]] inline bool has_text(const char *data, std::size_t size) {
  return size != 0 && (!is_blank(data[0]) || !is_blank(data[size - 1]) ||
                       (size > 2 && has_text_inside(data + 1, size - 2)));
}

class LineText {
 public:
  // Lines at `indent`. Without a buffer to fill in place the text is
  // gathered in one of `capacity` bytes.
  static constexpr std::size_t SECTION_BUFFER = 1 << 15;
  static constexpr std::size_t FRAGMENT_BUFFER = 512;
  LineText(std::ostream &out, unsigned indent, std::size_t capacity = SECTION_BUFFER);
  ~LineText();
  LineText(const LineText &) = delete;
  LineText &operator=(const LineText &) = delete;

  // The steps of a value type (skel_fragments.h), also those of the C++
  // that writes sections. Text without line feeds, after the indentation
  // if it is due:
  [[gnu::always_inline]] void text(const char *data, std::size_t size) {
    if (!line_open) {
      open_text(data, size);
      return;
    }
    put(data, size);
  }
  void text(std::string_view piece) { text(piece.data(), piece.size()); }
  // A line feed of the fixed text.
  [[gnu::always_inline]] void line_feed() {
    if (!line_open) {
      unopened_line_feed();
      return;
    }
    if (pos == limit)
      flush();
    *pos++ = '\n';
    line_open = false;
    indent_due = true;
  }
  // A line feed of the fixed text and the text of the next line.
  [[gnu::always_inline]] void new_line(const char *data, std::size_t size) {
    static constexpr char BLANKS[] = "                ";
    if (!line_open || (placing && !has_text(data, size)) || indent > sizeof BLANKS - 1 ||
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
    if ((value_indent != 0 || placing) && has_line_feed(text.data(), text.size()))
      lines_value(text, value_indent);
    else
      this->text(text.data(), text.size());
  }

  // A $section mark at `column` of its template line: the section writes
  // where the mark stands, the lines after its first at the base + the
  // column, as does the line after its last line feed.
  void section(const TemplateSection &section, unsigned column);
  // A $lines mark at `column`: the section's lines placed there with
  // `spacing`. Within another such section, one is tight: its empty lines
  // at its ends are left out, the others are those of the enclosing one.
  void section(const TemplateSection &section, unsigned column, Spacing spacing);

  // Hands over the rest, with the indentation due.
  void finish();

 private:
  void open_text(const char *data, std::size_t size);
  void unopened_line_feed();
  // Before the first text of a line being placed: the empty lines held
  // back, the indentation, the blanks written before it.
  void open_line();
  void lines_value(std::string_view text, unsigned value_indent);
  // The indentation due written now (or held, for a line being placed).
  void settle_indentation();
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
      put_repeated(' ', indent);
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
  // `count` times the character.
  void put_repeated(char c, std::size_t count);
  void put_large(const char *data, std::size_t size);
  // Hands over what is written; then there is room for at least one byte.
  void flush();
  void hand_over();
  void use_storage();

  std::ostream &out;
  unsigned indent;
  // The text of the line goes straight after what is written: no
  // indentation due, nothing held back. Otherwise, outside a placed section,
  // the indentation is due.
  bool line_open = true;
  bool indent_due = false;
  // Placing a section of lines: a line is written once it holds more than
  // blanks; until then its blanks are `held` (after the indentation if that
  // is due), and a line that ends without more is one of `pending` empty
  // lines, written only when text follows within the section.
  bool placing = false;
  bool placed_any = false;  // a line of the section is written
  bool counting = false;    // ...of the innermost one: empty lines are held back
  Spacing spacing = Spacing::tight;
  std::size_t pending = 0;
  std::string held;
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
      lines.text(text.data(), text.size());
    else
      lines.value(text, column, starts_line);
  }
  void section(const TemplateSection &section, unsigned column) { lines.section(section, column); }
  void section(const TemplateSection &section, unsigned column, Spacing spacing) {
    lines.section(section, column, spacing);
  }
};
