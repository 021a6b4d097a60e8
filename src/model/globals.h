// The process-wide model of one run: the options, groups and modes of the
// description, its package texts, and the state the parser keeps between
// statements.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "model/option.h"
#include "model/option_list.h"

struct Group {
  std::string desc;
  bool required = false;
  int line = 0;  // of its defgroup statement
};

struct Mode {
  std::string desc;
  int line = 0;  // of its defmode statement
};

// Never destroyed: a run ends without releasing its records one by one
// (quorrel_free releases them for callers that read several descriptions).
extern OptionList &quorrel_options;
extern std::map<std::string, Group> quorrel_groups;  // ordered by name
extern std::map<std::string, Mode> quorrel_modes;    // ordered by name

extern std::optional<std::string> quorrel_package;
extern std::optional<std::string> quorrel_version;
extern std::optional<std::string> quorrel_purpose;
extern std::optional<std::string> quorrel_description;
extern std::optional<std::string> quorrel_usage;
extern std::optional<std::string> quorrel_versiontext;

extern shared_text current_section;
extern shared_text current_section_desc;
// The names and descriptions of the sections, which the records point to.
extern std::deque<std::string> quorrel_section_texts;
extern std::optional<std::string> current_text;  // free text waiting for the next option
extern std::optional<std::string> current_args;  // the tool options written in the file

extern std::optional<std::string> quorrel_input_filename;  // unset when reading standard input
extern int quorrel_count_line;

// The parser's memory of what it has seen.
extern bool quorrel_package_given;
extern bool quorrel_version_given;
extern bool quorrel_purpose_given;
extern bool quorrel_description_given;
extern bool quorrel_usage_given;
extern bool quorrel_versiontext_given;
extern quorrel_option *current_option;

// The file name as option records point to it (null for standard input).
const char *quorrel_input_filename_ptr();

// Releases the model and returns every global to its initial value.
void quorrel_free();
