// A fragment of skel_fragments.h written into a string, as a LineText at no
// indentation writes it: for the value of another fragment that takes the
// text of this one (a list of items, a part of a message), and for tests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct StringLines {
  std::string &into;

  void text(const char *data, std::size_t size) { into.append(data, size); }
  void line_feed() { into += '\n'; }
  void new_line(const char *data, std::size_t size) {
    line_feed();
    text(data, size);
  }
  // A value that opens its line is indented to its column, one within
  // running text not at all; no blanks follow a final line feed.
  void value(std::string_view text, unsigned column, bool starts_line) {
    const unsigned indent = starts_line ? column : 0;
    std::size_t from = 0;
    for (std::size_t nl; indent != 0 && (nl = text.find('\n', from)) != std::string_view::npos;
         from = nl + 1) {
      into.append(text, from, nl + 1 - from);
      if (nl + 1 < text.size())
        into.append(indent, ' ');
    }
    into.append(text, from, std::string_view::npos);
  }
};

// The text of a fragment, written into `into` after what it holds.
template <typename Fragment>
std::string &append_fragment(std::string &into, const Fragment &fragment) {
  StringLines out{into};
  fragment.write(out);
  return into;
}

template <typename Fragment>
std::string fragment_string(const Fragment &fragment) {
  std::string text;
  return append_fragment(text, fragment);
}
