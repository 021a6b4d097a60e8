// A description as read from its file: the options, groups and modes, the
// package texts and what only the completion scripts read. The front end
// fills it, later stages take it as an argument.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "model/completion_hints.h"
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

// The records point into the texts of the groups, modes and sections: a
// Description stays where it was made.
struct Description {
  Description() = default;
  Description(const Description &) = delete;
  Description &operator=(const Description &) = delete;

  OptionList options;
  std::map<std::string, Group> groups;  // ordered by name
  std::map<std::string, Mode> modes;    // ordered by name

  std::optional<std::string> package;
  std::optional<std::string> version;
  std::optional<std::string> purpose;
  std::optional<std::string> description;
  std::optional<std::string> usage;
  std::optional<std::string> versiontext;

  // The names and descriptions of the sections, which the records point to.
  std::deque<std::string> section_texts;
  std::optional<std::string> args;  // the tool options written in the file
  // Free text of a file without option statements: it follows the last
  // automatic option.
  std::optional<std::string> pending_text;
  // The completevalues and completefiles properties, by record.
  std::unordered_map<const quorrel_option *, CompletionHint> completion_hints;

  std::optional<std::string> input_filename;  // unset when reading standard input
  // The file name as option records point to it (null for standard input).
  const char *input_filename_ptr() const {
    return input_filename ? input_filename->c_str() : nullptr;
  }
};
