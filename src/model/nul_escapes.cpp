#include "model/nul_escapes.h"

#include "model/escape_digits.h"

std::string_view nul_escape(std::string_view text) {
  const std::string_view::size_type n = text.size();
  for (auto at = text.find('\\'); at != std::string_view::npos && at + 1 < n;
       at = text.find('\\', at)) {
    const char c = text[at + 1];
    auto end = at + 2;
    if (is_octal(c)) {
      // One to three octal digits.
      unsigned value = 0;
      for (end = at + 1; end < n && end < at + 4 && is_octal(text[end]); ++end)
        value = value * 8 + static_cast<unsigned>(text[end] - '0');
      if (value == 0)
        return text.substr(at, end - at);
    } else if (c == 'x') {
      // Every hex digit that follows; one above 0xFF is no escape.
      unsigned long value = 0;
      for (; end < n && hex_digit(text[end]) >= 0; ++end)
        if (value <= 0xFF)
          value = value * 16 + static_cast<unsigned long>(hex_digit(text[end]));
      if (end > at + 2 && value == 0)
        return text.substr(at, end - at);
    }
    // Any other escape, valid or not, holds no NUL; a backslash pair is
    // passed over whole, so that its second backslash starts nothing.
    at = end;
  }
  return std::string_view();
}

std::string nul_escape_report(const char *kind, const std::string &name) {
  const std::string_view escape = nul_escape(name);
  if (escape.empty())
    return std::string();
  return std::string(kind) + " '" + name + "' holds the NUL escape '" + std::string(escape) +
         "', where C would end it";
}

std::string option_nul_escape_report(const quorrel_option &opt) {
  struct Name {
    const char *kind;
    const std::optional<std::string> &text;
  };
  const Name names[] = {{"long name", opt.long_name},
                        {"group name", opt.group_name},
                        {"mode name", opt.mode_name},
                        {"dependon", opt.dependon}};
  for (const Name &name : names)
    if (name.text) {
      std::string report = nul_escape_report(name.kind, *name.text);
      if (!report.empty())
        return report;
    }
  if (opt.accepted_values)
    for (const std::string &value : *opt.accepted_values) {
      std::string report = nul_escape_report("value", value);
      if (!report.empty())
        return report;
    }
  return std::string();
}
