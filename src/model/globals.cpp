/*
 * Defines the global state that holds a description and the parser's progress through it, and the
 * function that resets it all so that another description can be read.
 */
#include "model/globals.h"

#include "model/completion_hints.h"

OptionList &quorrel_options = *new OptionList;
std::map<std::string, Group> quorrel_groups;
std::map<std::string, Mode> quorrel_modes;

std::optional<std::string> quorrel_package;
std::optional<std::string> quorrel_version;
std::optional<std::string> quorrel_purpose;
std::optional<std::string> quorrel_description;
std::optional<std::string> quorrel_usage;
std::optional<std::string> quorrel_versiontext;

shared_text current_section;
shared_text current_section_desc;
std::deque<std::string> quorrel_section_texts;
std::optional<std::string> current_text;
std::optional<std::string> current_args;

std::optional<std::string> quorrel_input_filename;
int quorrel_count_line = 1;

bool quorrel_package_given = false;
bool quorrel_version_given = false;
bool quorrel_purpose_given = false;
bool quorrel_description_given = false;
bool quorrel_usage_given = false;
bool quorrel_versiontext_given = false;
quorrel_option *current_option = nullptr;

// The pointer leads into the global string itself, so it is good only until the file name is
// reassigned or reset.
const char *quorrel_input_filename_ptr() {
  return quorrel_input_filename ? quorrel_input_filename->c_str() : nullptr;
}

void quorrel_free() {
  // The records go first because they point into the section texts and the file name, both
  // released further down.
  quorrel_options.clear();
  clear_completion_hints();
  quorrel_groups.clear();
  quorrel_modes.clear();
  // These two can point into the section texts as well, so they are reset before that deque is
  // cleared.
  current_section.reset();
  current_section_desc.reset();
  quorrel_section_texts.clear();
  for (std::optional<std::string> *text : {&quorrel_package, &quorrel_version, &quorrel_purpose, &quorrel_description,
                         &quorrel_usage, &quorrel_versiontext,
                         &current_text, &current_args,
                         &quorrel_input_filename})
    text->reset();
  quorrel_count_line = 1;
  quorrel_package_given = quorrel_version_given = quorrel_purpose_given = false;
  quorrel_description_given = quorrel_usage_given = quorrel_versiontext_given = false;
  current_option = nullptr;
}
