#include "gen/literal_limits.h"

#include <cstdio>
#include <string>

#include "help/help_facts.h"
#include "gen/safe_text.h"
#include "model/description.h"

namespace {

const char *file_or_tool(const char *name) { return name ? name : "quorrel"; }

// The length of the text in a literal, or in a printf format.
unsigned long literal_length(const std::string &text, bool format) {
  return c_string_decoded_size(format ? c_format_safe(text) : c_string_safe(text));
}

// Reports the text when it is too long; true when it is not.
bool short_enough(const std::string *text, const char *what, bool format, unsigned long limit,
                  const char *file, int line) {
  if (!text)
    return true;
  // Escaping never makes a text longer once decoded, except that a format
  // doubles each '%': a text this short fits without being measured.
  if (text->size() <= (format ? limit / 2 : limit))
    return true;
  const unsigned long length = literal_length(*text, format);
  if (length <= limit)
    return true;
  if (line > 0)
    std::fprintf(stderr, "%s:%d: %s too long: %lu characters (at most %lu)\n", file_or_tool(file),
                 line, what, length, limit);
  else
    std::fprintf(stderr, "%s: %s too long: %lu characters (at most %lu)\n", file_or_tool(file),
                 what, length, limit);
  return false;
}

bool short_enough(const std::optional<std::string> &text, const char *what, bool format,
                  unsigned long limit, const char *file, int line) {
  return short_enough(text ? &*text : nullptr, what, format, limit, file, line);
}

bool short_enough(const std::unique_ptr<std::string> &text, const char *what, bool format,
                  unsigned long limit, const char *file, int line) {
  return short_enough(text.get(), what, format, limit, file, line);
}

}  // namespace

bool check_literal_lengths(const Description &description, const HelpFacts &help) {
  bool ok = true;
  const char *input = description.input_filename_ptr();
  const unsigned long literal = C_LITERAL_LIMIT;
  ok &= short_enough(description.package, "package name", false, literal, input, 0);
  ok &= short_enough(description.version, "version", false, literal, input, 0);
  for (const auto &record : description.options) {
    const quorrel_option &opt = *record;
    const char *file = opt.file_name;
    const int line = opt.line_number;
    ok &= short_enough(opt.long_name, "long name", true, NAME_TEXT_LIMIT, file, line);
    ok &= short_enough(opt.group_name, "group name", true, NAME_TEXT_LIMIT, file, line);
    ok &= short_enough(opt.dependon, "dependon", true, NAME_TEXT_LIMIT, file, line);
    ok &= short_enough(opt.default_value, "default value", false, literal, file, line);
    if (opt.accepted_values)
      for (const std::string &value : *opt.accepted_values)
        ok &= short_enough(value, "value", false, literal, file, line);
  }
  // Without a package name the usage is one literal spliced around the
  // package macro, and cannot be written in pieces.
  if (!description.package) {
    const unsigned long length =
        c_string_decoded_size(c_string_safe("Usage: " + help.usage));
    if (length > C_LITERAL_LIMIT) {
      std::fprintf(stderr,
                   "%s: usage line too long for a C string literal without a package name: %lu "
                   "characters (at most %lu)\n",
                   file_or_tool(input), length, static_cast<unsigned long>(C_LITERAL_LIMIT));
      ok = false;
    }
  }
  return ok;
}
