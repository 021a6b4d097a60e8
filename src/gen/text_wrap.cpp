#include "gen/text_wrap.h"

#include "gen/safe_text.h"

namespace {

// Lines hold at most this many characters.
const unsigned WRAP_LIMIT = 79;

bool is_line_end(char c) { return c == '\n' || c == '\r'; }

}  // namespace

int not_newlines(std::string_view text, int &count) {
  count = 0;
  while (static_cast<std::string_view::size_type>(count) < text.size() && is_line_end(text[count]))
    ++count;
  return count;
}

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

  // Written straight onto the end of `wrapped`. What fits on its line is
  // copied in one piece when a break, a line end or the end of the text
  // comes: the text from `copied` up to there is written as it is.
  std::string &out = wrapped;
  out.reserve(out.size() + text.size() + 16);
  const char *data = text.data();
  const std::string_view::size_type size = text.size();
  const unsigned next_column = from_column + second_indent;
  unsigned column = from_column;
  std::string_view::size_type pos = 0;
  std::string_view::size_type copied = 0;

  while (pos < size) {
    if (is_line_end(data[pos])) {
      out.append(data + copied, pos - copied);
      while (pos < size && is_line_end(data[pos])) {
        out += "\\n";
        ++pos;
      }
      copied = pos;
      if (pos == size)
        break;
      out.append(next_column, ' ');
      column = next_column;
      continue;
    }

    // A token: the blanks before a word, then the word.
    const std::string_view::size_type start = pos;
    while (pos < size && data[pos] == ' ')
      ++pos;
    const std::string_view::size_type word = pos;
    while (pos < size && data[pos] != ' ' && !is_line_end(data[pos]))
      ++pos;
    column += static_cast<unsigned>(pos - start);
    if (column <= WRAP_LIMIT)
      continue;

    // The word goes to the next line without its blanks; blanks that end
    // the line or the text keep theirs.
    out.append(data + copied, start - copied);
    out += "\\n";
    out.append(next_column, ' ');
    copied = word < pos ? word : start;
    column = next_column + static_cast<unsigned>(pos - copied);
  }
  out.append(data + copied, size - copied);
}
