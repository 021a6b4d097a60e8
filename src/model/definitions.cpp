/*
 * Stores the parts of a description in the Description passed in. Package texts and tool options
 * overwrite what was there, groups and modes are added only under a new name, and options go to
 * the option list, which checks their names.
 */
#include "model/definitions.h"

namespace {

// A null text is stored as an empty string, so the target counts as set after the call.
int define(std::optional<std::string> &target, const char *text) {
  target = std::string(text ? text : "");
  return 0;
}

}  // namespace

int quorrel_define_package(Description &d, const char *text) { return define(d.package, text); }
int quorrel_define_version(Description &d, const char *text) { return define(d.version, text); }
int quorrel_define_purpose(Description &d, const char *text) { return define(d.purpose, text); }
int quorrel_define_description(Description &d, const char *text) {
  return define(d.description, text);
}
int quorrel_define_usage(Description &d, const char *text) { return define(d.usage, text); }
int quorrel_define_versiontext(Description &d, const char *text) {
  return define(d.versiontext, text);
}

shared_text quorrel_keep_section_text(Description &description, const char *text) {
  if (!text)
    return shared_text();
  // Appending to a deque leaves its existing strings in place, so pointers handed out earlier stay
  // valid; a vector could move them.
  description.section_texts.emplace_back(text);
  return shared_text(&description.section_texts.back());
}

void quorrel_set_args(Description &description, const char *text) {
  // Null unsets the value here, unlike the package texts, where it becomes an empty string.
  description.args = text ? std::optional<std::string>(text) : std::nullopt;
}

int quorrel_add_group(Description &description, const char *name, const char *desc, int required,
                      int line) {
  Group group;
  group.desc = desc ? desc : "";
  group.required = required != 0;
  group.line = line;
  // emplace leaves an existing entry alone, so after a duplicate the first group's description,
  // required flag and line still stand. The name, unlike the description, must not be null.
  return description.groups.emplace(name, group).second ? 0 : 1;
}

int quorrel_add_mode(Description &description, const char *name, const char *desc, int line) {
  Mode mode;
  mode.desc = desc ? desc : "";
  mode.line = line;
  return description.modes.emplace(name, mode).second ? 0 : 1;
}

int quorrel_has_option(const Description &description, const std::string &long_name,
                       char short_name) {
  return description.options.has_option(long_name, short_name);
}

int quorrel_has_option(const Description &description, const quorrel_option &opt) {
  return description.options.has_option(opt.long_name ? *opt.long_name : std::string(),
                                        opt.short_name);
}

int quorrel_add_option(Description &description, std::unique_ptr<quorrel_option> &opt) {
  return description.options.add_if_free(opt);
}
