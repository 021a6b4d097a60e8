// Completion scripts for the described program, one writer per shell. Each
// reads what to offer from completion_facts and quotes every name and text
// with its shell's one escaping function, so that no text of the
// description is ever run by the shell.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "help/help_facts.h"
#include "model/description.h"
#include "model/option.h"
#include "settings.h"
#include "standard_output.h"

struct CompletionTarget {
  std::string command;                 // completion_command_name of the package
  std::optional<std::string> unnamed;  // set when arguments without names are accepted
  std::vector<const quorrel_option *> options;  // offered_options of the help facts
  const Description *description = nullptr;     // its completion hints; none when null

  const CompletionHint *hint_of(const quorrel_option &opt) const {
    return description ? completion_hint_of(*description, opt) : nullptr;
  }
};

// The shells there are writers for, as --show-completion names them; false
// for any other name.
bool completion_shell_known(const std::string &shell);
// Writes the script for a known shell.
void write_completion(std::ostream &out, const std::string &shell, const CompletionTarget &target);
// The --show-completion mode: the script for the model's package on
// standard output.
void show_completion(StandardOutput &out, const Description &description, const std::string &shell,
                     const Settings &settings, const HelpFacts &help);

void write_bash_completion(std::ostream &out, const CompletionTarget &target);
void write_zsh_completion(std::ostream &out, const CompletionTarget &target);
void write_fish_completion(std::ostream &out, const CompletionTarget &target);

// One word for bash: the text between single quotes, each quote written '\''.
std::string bash_quoted(const std::string &text);
// One word for zsh: as for bash (zsh reads single quotes the same way).
// Text that zsh parses again (an _arguments spec, a value list) is first
// made literal with zsh_spec_escaped.
std::string zsh_quoted(const std::string &text);
// A text inside an _arguments spec (a description, a message): a backslash
// before every character that _arguments reads as markup (':', '[', ']',
// '(', ')', '\', blanks) or that could be, '$', '`', quotes and more.
std::string zsh_spec_escaped(const std::string &text);
// An option name in an _arguments spec: a backslash only before the
// characters that would end the name (':', '[', ']', '(', ')', '\',
// blanks) and before a last '-', '+' or '=' (read as the argument's form
// otherwise); _arguments matches the rest as written.
std::string zsh_option_name(const std::string &name);
// One word for fish: the text between single quotes, with '\' and '''
// preceded by a backslash.
std::string fish_quoted(const std::string &text);
// Texts are cut at a NUL character, where the C program's copy ends too.
