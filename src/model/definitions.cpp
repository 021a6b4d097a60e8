#include "model/definitions.h"

#include "model/globals.h"

namespace {

std::optional<std::string> copy_or_none(const char *text) {
  return text ? std::optional<std::string>(text) : std::nullopt;
}

// A copy of a section's text that the records can point to.
shared_text keep_section_text(const char *text) {
  if (!text)
    return shared_text();
  quorrel_section_texts.emplace_back(text);
  return shared_text(&quorrel_section_texts.back());
}

int define(std::optional<std::string> &target, const char *text) {
  target = std::string(text ? text : "");
  return 0;
}

}  // namespace

int quorrel_define_package(const char *text) { return define(quorrel_package, text); }
int quorrel_define_version(const char *text) { return define(quorrel_version, text); }
int quorrel_define_purpose(const char *text) { return define(quorrel_purpose, text); }
int quorrel_define_description(const char *text) { return define(quorrel_description, text); }
int quorrel_define_usage(const char *text) { return define(quorrel_usage, text); }
int quorrel_define_versiontext(const char *text) { return define(quorrel_versiontext, text); }

void quorrel_set_section(const char *name, const char *description) {
  current_section = keep_section_text(name);
  current_section_desc = keep_section_text(description);
}

void quorrel_set_text(const char *text) {
  if (!text)
    current_text.reset();
  else if (current_text)
    *current_text += text;
  else
    current_text = std::string(text);
}

void quorrel_set_args(const char *text) { current_args = copy_or_none(text); }

int quorrel_add_group(const char *name, const char *description, int required, int line) {
  Group group;
  group.desc = description ? description : "";
  group.required = required != 0;
  group.line = line;
  return quorrel_groups.emplace(name, group).second ? 0 : 1;
}

int quorrel_add_mode(const char *name, const char *description, int line) {
  Mode mode;
  mode.desc = description ? description : "";
  mode.line = line;
  return quorrel_modes.emplace(name, mode).second ? 0 : 1;
}

int quorrel_has_option(const std::string &long_name, char short_name) {
  return quorrel_options.has_option(long_name, short_name);
}

int quorrel_has_option(const quorrel_option &opt) {
  static const std::string no_name;
  return quorrel_has_option(opt.long_name ? *opt.long_name : no_name, opt.short_name);
}

int quorrel_add_option(std::unique_ptr<quorrel_option> &opt) {
  return quorrel_options.add_if_free(opt);
}

