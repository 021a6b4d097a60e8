#include "gen/safe_text.h"

#include <cstring>
#include <string_view>

#include "gen/byte_runs.h"
#include "text/c_escapes.h"
#include "text/utf8.h"

namespace {

typedef std::string::size_type size_type;

// Writes the UTF-8 bytes of code point `cp` at `to` and returns how many.
std::size_t utf8_encode(char *to, unsigned long cp) {
  if (cp < 0x80) {
    to[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    to[0] = static_cast<char>(0xC0 | (cp >> 6));
    to[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    to[0] = static_cast<char>(0xE0 | (cp >> 12));
    to[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    to[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  to[0] = static_cast<char>(0xF0 | (cp >> 18));
  to[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  to[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  to[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

void append_utf8(std::string &out, unsigned long cp) {
  char bytes[4];
  out.append(bytes, utf8_encode(bytes, cp));
}

// Writes the octal escape "\ooo" of the byte at `to`, and returns what
// follows it.
char *octal_escape(char *to, unsigned char byte) {
  to[0] = '\\';
  to[1] = static_cast<char>('0' + (byte >> 6));
  to[2] = static_cast<char>('0' + ((byte >> 3) & 7));
  to[3] = static_cast<char>('0' + (byte & 7));
  return to + 4;
}

// The next byte from `from` on that is not copied into literal contents
// (or a printf format) as it is: all below 0x80 are, but these.
std::size_t next_special(const char *data, std::size_t from, std::size_t size, bool format) {
  return format ? next_stop<true, '\\', '"', '\n', '\r', '?', '%'>(data, from, size)
                : next_stop<true, '\\', '"', '\n', '\r', '?'>(data, from, size);
}

// No byte of the text takes more than this many in literal contents (an
// octal escape; a universal character name of 6 or 10 bytes takes at most
// 12 or 16).
const size_type WIDEST = 4;

void append_literal_contents(std::string &out, std::string_view text, bool format) {
  const size_type n = text.size();
  const char *data = text.data();
  // Most texts need nothing escaped and are copied in one piece.
  size_type i = next_special(data, 0, n, format);
  if (i == n) {
    out.append(data, n);
    return;
  }
  // Room for the worst case, given back at the end.
  const size_type start = out.size();
  out.resize(start + i + WIDEST * (n - i));
  char *const begin = &out[start];
  char *to = begin;
  std::memcpy(to, data, i);
  to += i;
  while (i < n) {
    const char c = data[i];
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      const CEscape e = scan_c_escape(text, i);
      if (e.length == 0) {
        *to++ = '\\';
        *to++ = '\\';
      } else if (format && !e.universal && e.value == '%') {
        *to++ = '%';
        *to++ = '%';
        i += e.length - 1;
      } else if (e.universal) {
        // C89 has no universal character names: the octal escapes of the
        // UTF-8 bytes are what C99 and C++ compilers make of one.
        char bytes[4];
        const std::size_t count = utf8_encode(bytes, e.value);
        for (std::size_t b = 0; b < count; ++b)
          to = octal_escape(to, static_cast<unsigned char>(bytes[b]));
        i += e.length - 1;
      } else {
        std::memcpy(to, data + i, e.length);
        to += e.length;
        i += e.length - 1;
      }
    } else if (c == '"') {
      *to++ = '\\';
      *to++ = '"';
    } else if (c == '\n') {
      *to++ = '\\';
      *to++ = 'n';
    } else if (c == '\r') {
      *to++ = '\\';
      *to++ = 'r';
    } else if (c == '?') {
      // "??" could start a trigraph, also with a '?' that `out` ends in.
      if (to > out.data() && to[-1] == '?')
        *to++ = '\\';
      *to++ = '?';
    } else if (c == '%') {  // only in a format
      *to++ = '%';
      *to++ = '%';
    } else {  // byte >= 0x80
      std::size_t length = 0;
      if (utf8_code_point(text, i, length) < 0) {
        to = octal_escape(to, byte);
      } else {
        std::memcpy(to, data + i, length);
        to += length;
        i += length - 1;
      }
    }
    ++i;
    // Runs of plain bytes are copied in one piece.
    const size_type run_end = next_special(data, i, n, format);
    std::memcpy(to, data + i, run_end - i);
    to += run_end - i;
    i = run_end;
  }
  out.resize(start + static_cast<size_type>(to - begin));
}

// A character constant for one byte of a compound literal.
std::string char_constant(unsigned char byte) {
  if (byte >= 0x20 && byte < 0x7F && byte != '\'' && byte != '\\')
    return std::string("'") + static_cast<char>(byte) + "'";
  char constant[6] = {'\''};
  octal_escape(constant + 1, byte);
  constant[5] = '\'';
  return std::string(constant, 6);
}

}  // namespace

std::string c_string_safe(const std::string &text) {
  std::string out;
  append_literal_contents(out, text, false);
  return out;
}

void append_c_string_safe(std::string &out, std::string_view text) {
  append_literal_contents(out, text, false);
}

std::string c_format_safe(const std::string &text) {
  std::string out;
  append_literal_contents(out, text, true);
  return out;
}

bool c_literal_unchanged(std::string_view text, bool format) {
  return next_special(text.data(), 0, text.size(), format) == text.size();
}

std::string c_include_name_safe(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (size_type i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      if (i + 1 < text.size() && text[i + 1] != '\n') {
        out += c;
        out += text[++i];
      } else {
        out += "\\\\";
      }
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

const char *c_include_name_fault(std::string_view text) {
  if (text.find('"') != std::string_view::npos)
    return "a double quote would end it";
  if (text.find_first_of("\n\r") != std::string_view::npos)
    return "a line break would end the line";
  for (size_type at = text.find("??"); at != std::string_view::npos; at = text.find("??", at + 1))
    if (at + 2 < text.size() && std::string_view("=(/)'<!>-").find(text[at + 2]) != std::string_view::npos)
      return "a trigraph would be replaced in it";
  const size_type last = text.find_last_not_of('\\');
  const size_type backslashes = text.size() - (last == std::string_view::npos ? 0 : last + 1);
  if (backslashes % 2 != 0)
    return "its final backslash would escape the closing quote";
  return nullptr;
}

void append_c_escapes_kept(std::string &out, std::string_view text) {
  size_type next = text.find('\\');
  if (next == std::string_view::npos) {
    out.append(text.data(), text.size());
    return;
  }
  out.reserve(out.size() + text.size() + 8);
  size_type copied = 0;
  while (next != std::string_view::npos) {
    out.append(text.data() + copied, next - copied);
    const CEscape e = scan_c_escape(text, next);
    if (e.length == 0) {
      out += "\\\\";
      copied = next + 1;
    } else {
      out.append(text.data() + next, e.length);
      copied = next + e.length;
    }
    next = text.find('\\', copied);
  }
  out.append(text.data() + copied, text.size() - copied);
}

namespace {

// The position of the first '*', '/' or '?' from `from` on, or npos.
size_type comment_special(std::string_view text, size_type from) {
  if (from >= text.size())
    return std::string_view::npos;
  const size_type at = next_stop<false, '*', '/', '?'>(text.data(), from, text.size());
  return at < text.size() ? at : std::string_view::npos;
}

}  // namespace

namespace {

bool comment_pair(char c, char d) {
  return (c == '*' && d == '/') || (c == '/' && d == '*') || (c == '?' && d == '?');
}

}  // namespace

void append_c_comment_safe(std::string &out, std::string_view text) {
  // A backslash goes after the first character of each "*/", "/*" and "??",
  // also of one that `out` ends in.
  if (!out.empty() && !text.empty() && comment_pair(out.back(), text[0]))
    out += '\\';
  size_type next = comment_special(text, 0);
  size_type copied = 0;
  for (; next != std::string_view::npos; next = comment_special(text, next + 1)) {
    if (next + 1 >= text.size())
      break;
    if (comment_pair(text[next], text[next + 1])) {
      out.append(text.data() + copied, next + 1 - copied);
      out += '\\';
      copied = next + 1;
    }
  }
  out.append(text.data() + copied, text.size() - copied);
}

bool c_comment_unchanged(std::string_view text) {
  return comment_special(text, 0) == std::string_view::npos;
}

std::string c_comment_safe(const std::string &text) {
  if (c_comment_unchanged(text))
    return text;
  std::string out;
  out.reserve(text.size() + 8);
  append_c_comment_safe(out, text);
  return out;
}

std::string c_string_decode(const std::string &contents) {
  size_type next = contents.find('\\');
  if (next == std::string::npos)
    return contents;
  std::string out;
  out.reserve(contents.size());
  // What lies between escapes is copied in one piece.
  size_type copied = 0;
  for (; next != std::string::npos; next = contents.find('\\', copied)) {
    out.append(contents, copied, next - copied);
    const CEscape e = scan_c_escape(contents, next);
    if (e.length == 0) {
      out += '\\';
      copied = next + 1;
      continue;
    }
    if (e.universal)
      append_utf8(out, e.value);
    else
      out += static_cast<char>(e.value);
    copied = next + e.length;
  }
  out.append(contents, copied, std::string::npos);
  return out;
}

namespace {

size_type decoded_size(std::string_view contents) {
  size_type size = 0;
  size_type i = contents.find('\\');
  if (i == std::string_view::npos)
    return contents.size();
  size = i;
  for (; i < contents.size(); ++i) {
    const CEscape e = contents[i] == '\\' ? scan_c_escape(contents, i) : CEscape();
    if (e.length == 0) {
      ++size;
      continue;
    }
    if (!e.universal || e.value < 0x80)
      size += 1;
    else if (e.value < 0x800)
      size += 2;
    else if (e.value < 0x10000)
      size += 3;
    else
      size += 4;
    i += e.length - 1;
  }
  return size;
}

}  // namespace

std::string::size_type c_string_decoded_size(const std::string &contents) {
  return decoded_size(contents);
}

std::string c_string_printed(const std::string &contents) {
  std::string bytes = c_string_decode(contents);
  const size_type nul = bytes.find('\0');
  if (nul != std::string::npos)
    bytes.erase(nul);
  return bytes;
}

std::string c_char_array_initializer(const std::string &contents) {
  const std::string bytes = c_string_decode(contents);
  std::string out = "{";
  for (size_type i = 0; i < bytes.size(); ++i) {
    out += i % 16 == 0 ? "\n  " : " ";
    out += char_constant(static_cast<unsigned char>(bytes[i]));
    out += ',';
  }
  out += "\n  0}";
  return out;
}

bool fits_in_literal(std::string_view contents) {
  // No escape stands for more bytes than it is written with.
  return contents.size() <= C_LITERAL_LIMIT || decoded_size(contents) <= C_LITERAL_LIMIT;
}

std::string c_string_expression(const std::string &contents) {
  if (fits_in_literal(contents))
    return "\"" + contents + "\"";
  return "(const char []) " + c_char_array_initializer(contents);
}
