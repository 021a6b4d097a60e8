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
    kept = c_escapes_kept(std::string(text));
    text = kept;
  }

  // Written straight onto the end of `wrapped`.
  std::string &out = wrapped;
  out.reserve(out.size() + text.size() + 16);
  const unsigned next_column = from_column + second_indent;
  unsigned column = from_column;
  std::string_view::size_type pos = 0;

  while (pos < text.size()) {
    int line_ends = 0;
    if (not_newlines(text.substr(pos), line_ends) > 0) {
      for (int i = 0; i < line_ends; ++i)
        out += "\\n";
      pos += static_cast<std::string_view::size_type>(line_ends);
      if (pos == text.size())
        break;
      out.append(next_column, ' ');
      column = next_column;
      continue;
    }

    // A token: the blanks before a word, then the word.
    const std::string_view::size_type start = pos;
    while (pos < text.size() && text[pos] == ' ')
      ++pos;
    const bool in_word = pos < text.size() && !is_line_end(text[pos]);
    while (pos < text.size() && !is_line_end(text[pos]) && text[pos] != ' ')
      ++pos;
    std::string_view token = text.substr(start, pos - start);
    column += static_cast<unsigned>(token.size());

    if (column <= WRAP_LIMIT) {
      out += token;
      continue;
    }
    if (in_word)
      token.remove_prefix(token.find_first_not_of(' '));
    out += "\\n";
    out.append(next_column, ' ');
    out += token;
    column = next_column + static_cast<unsigned>(token.size());
  }
}
