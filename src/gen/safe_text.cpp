#include "gen/safe_text.h"

std::string c_string_safe(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    char c = text[i];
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
    } else if (c == '?' && !out.empty() && out.back() == '?') {
      out += "\\?";
    } else {
      out += c;
    }
  }
  return out;
}

std::string c_comment_safe(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (std::string::size_type i = 0; i < text.size(); ++i) {
    out += text[i];
    if (i + 1 < text.size() && ((text[i] == '*' && text[i + 1] == '/') ||
                                (text[i] == '/' && text[i + 1] == '*') ||
                                (text[i] == '?' && text[i + 1] == '?')))
      out += '\\';
  }
  return out;
}

std::string c_format_safe(const std::string &text) {
  std::string out;
  for (char c : c_string_safe(text)) {
    out += c;
    if (c == '%')
      out += '%';
  }
  return out;
}
