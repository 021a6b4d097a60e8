/*
 * Finds backslash escapes that stand for a NUL byte and words the message about them. The option's
 * names and then its accepted values are scanned one at a time, the first hit ends the walk, and
 * an empty result at each level means nothing was found.
 */
#include "model/nul_escapes.h"

#include "text/c_escapes.h"

// The result is a view into the caller's characters, so it must not outlive them;
// nul_escape_report copies it into its message.
std::string_view nul_escape(std::string_view text) {
  // In a\\0, with two backslashes, the search stops at offset 1, passes the pair and resumes at 3,
  // so the 0 is not taken for an escape.
  for (auto at = text.find('\\'); at != std::string_view::npos;) {
    const CEscape e = scan_c_escape(text, at);
    if (e.length != 0 && !e.universal && e.value == 0)
      return text.substr(at, e.length);
    // A backslash that starts no escape stands for itself; an escape (a
    // backslash pair among them) is passed over whole.
    at = text.find('\\', at + (e.length != 0 ? e.length : 1));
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
    const std::string *text;  // null: not given
  };
  const Name names[] = {{"long name", opt.long_name ? &*opt.long_name : nullptr},
                        {"group name", opt.group_name.get()},
                        {"mode name", opt.mode_name.get()},
                        {"dependon", opt.dependon.get()}};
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
