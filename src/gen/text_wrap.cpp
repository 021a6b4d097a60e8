#include "gen/text_wrap.h"

#include "gen/byte_runs.h"
#include "gen/safe_text.h"

namespace {

// Lines hold at most this many characters.
const unsigned WRAP_LIMIT = 79;

bool is_line_end(char c) { return c == '\n' || c == '\r'; }

}  // namespace

void wrap_cstr(std::string &wrapped, unsigned from_column, unsigned second_indent,
               std::string_view text) {
  // The text is read as a C string would be: it ends at a NUL. A backslash
  // that starts no C escape is doubled first, so that it cannot pair with a
  // line break written after it.
  text = text.substr(0, text.find('\0'));
  std::string kept;
  if (text.find('\\') != std::string_view::npos) {
    append_c_escapes_kept(kept, text);
    text = kept;
  }

  // The text is cut into tokens, each the blanks before a word and the
  // word; a token that would reach past WRAP_LIMIT starts a new line
  // without its blanks (blanks that end the line or the text keep theirs).
  // Tokens that fit are not looked at one by one: what lies between line
  // ends is copied in one piece as far as it fits, and only the token that
  // reaches past the limit is looked for. Everything from `copied` on is
  // still to be written as it is.
  std::string &out = wrapped;
  const char *data = text.data();
  const std::size_t size = text.size();
  const std::size_t next_column = from_column + second_indent;
  std::size_t column = from_column;
  std::size_t pos = 0;
  std::size_t copied = 0;

  while (pos < size) {
    if (is_line_end(data[pos])) {
      out.append(data + copied, pos - copied);
      for (; pos < size && is_line_end(data[pos]); ++pos)
        out += "\\n";
      copied = pos;
      if (pos == size)
        break;
      out.append(next_column, ' ');
      column = next_column;
      continue;
    }
    const std::size_t line_end = next_stop<false, '\n', '\r'>(data, pos, size);
    for (;;) {
      const std::size_t room = column < WRAP_LIMIT ? WRAP_LIMIT - column : 0;
      if (line_end - pos <= room) {
        column += line_end - pos;
        pos = line_end;
        break;
      }
      // The token that holds the first character past the limit starts at
      // the last blank after a word before it, or at `pos`.
      const std::size_t past = pos + room;
      std::size_t start = past;
      while (start > pos && !(data[start] == ' ' && data[start - 1] != ' '))
        --start;
      std::size_t word = start;
      while (word < line_end && data[word] == ' ')
        ++word;
      std::size_t end = word;
      while (end < line_end && data[end] != ' ')
        ++end;
      out.append(data + copied, start - copied);
      out += "\\n";
      out.append(next_column, ' ');
      copied = word < end ? word : start;
      column = next_column + (end - copied);
      pos = end;
    }
  }
  out.append(data + copied, size - copied);
}
