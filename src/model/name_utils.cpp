#include "model/name_utils.h"

#include <array>
#include <cctype>
#include <cstddef>

namespace {

// Each byte as it stands in a C identifier: letters and digits of the "C"
// locale (which the tool keeps) and '_' as they are, any other byte '_'.
// Built at compile time, so it is ready for callers during start-up.
constexpr std::array<char, 256> make_identifier_bytes() {
  std::array<char, 256> of{};
  for (int c = 0; c < 256; ++c) {
    const bool kept =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    // Bytes from 128 up become '_' too, so a two-byte UTF-8 letter turns into two underscores.
    of[static_cast<std::size_t>(c)] = kept ? static_cast<char>(c) : '_';
  }
  return of;
}
constexpr std::array<char, 256> identifier_bytes = make_identifier_bytes();

}  // namespace

std::string c_identifier(std::string text) {
  for (char &c : text)
    c = identifier_bytes[static_cast<unsigned char>(c)];
  return text;
}

std::string canonize_names(const std::string &name) { return c_identifier(name); }

std::string canonize_name(const std::string &name) { return c_identifier(name); }

std::string canonize_var(const std::string &long_name) { return c_identifier(long_name); }

// Signs are spelled out before the conversion; otherwise "-1" and "+1" would both become "_1"
// instead of "MINUS_1" and "PLUS_1".
std::string canonize_enum(const std::string &value) {
  std::string result;
  for (char c : value) {
    if (c == '-')
      result += "MINUS_";
    else if (c == '+')
      result += "PLUS_";
    else
      result += c;
  }
  return c_identifier(result);
}

// For example, "level" and "-1" give "level_arg_MINUS_1". The variable name is used as it is, so
// it must be converted already.
std::string enum_constant(const std::string &var_name, const std::string &value) {
  return var_name + "_arg_" + canonize_enum(value);
}

std::string to_upper(const std::string &text) {
  std::string result(text);
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char &c : result)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string strip_path(const std::string &path) {
  std::string::size_type cut = path.rfind('/');
  // A backslash counts as a separator only when there is no slash: "a/b\c" gives "b\c". A path
  // ending in its separator gives an empty string.
  if (cut == std::string::npos)
    cut = path.rfind('\\');
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool string_contains(const std::optional<std::string> &text, const char *pattern) {
  return text && text->find(pattern) != std::string::npos;
}
