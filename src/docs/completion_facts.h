// What the completion scripts offer for a description, read from the help
// facts. Every writer asks these; none
// looks at the option records' fields for itself.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "help/help_facts.h"
#include "model/completion_hints.h"
#include "model/option.h"

// How an option takes its argument on the command line.
enum class ArgumentUse {
  none,      // no argument
  required,  // attached or the next word
  optional,  // only attached: -xVALUE, --name=VALUE
};

// What a completion offers for an argument.
enum class ArgumentOffer {
  nothing,      // a number: any text the user types
  files,
  directories,  // the type text names a directory
  values,       // exactly the accepted values (or the completevalues words)
  file_ending,  // folders and the files whose names end in offered_file_ending
};

// The options a completion offers: the option lines of the help without
// hidden options, in help order, less those whose long name holds a control
// character (it cannot be typed as one word).
std::vector<const quorrel_option *> offered_options(const HelpFacts &help);
// The long name as the program compares it (escapes decoded, as the help
// prints it), without the dashes.
std::string offered_long_name(const quorrel_option &opt);
ArgumentUse argument_use(const quorrel_option &opt);
// `hint`: the option's completevalues and completefiles, null without.
ArgumentOffer argument_offer(const quorrel_option &opt, const CompletionHint *hint);
// What the help calls the argument (the type text), on one line as for the
// description.
std::string argument_name(const quorrel_option &opt);
// Offered again after it was given: the option may occur several times.
bool offered_again(const quorrel_option &opt);
// The accepted values as the program compares them (escapes decoded), in the
// order written, duplicates dropped; a value holding a control character
// (a line break, a tab) cannot be typed as one word and is left out. With
// completevalues, its words instead (completevalues decides over
// completefiles and values).
std::vector<std::string> offered_values(const quorrel_option &opt, const CompletionHint *hint);
// The completefiles text, escapes decoded (for ArgumentOffer::file_ending).
std::string offered_file_ending(const CompletionHint *hint);
// The description as the help prints it, on one line: every run of blanks
// and control characters becomes one blank.
std::string offered_description(const quorrel_option &opt);
// The options that cannot be given together with this one: the other
// members of its group, and every option of another mode (of the offered
// `options` only), in help order.
std::vector<const quorrel_option *> excluded_options(
    const std::vector<const quorrel_option *> &options, const quorrel_option &opt);

// excluded_options for every offered option, from one pass over them: the
// groups' members and the modes' options are listed once, so that a script
// of many groups or modes is written in time linear in what it lists.
class OptionExclusions {
 public:
  // `options`: the offered ones, in help order.
  explicit OptionExclusions(std::vector<const quorrel_option *> options);
  std::vector<const quorrel_option *> of(const quorrel_option &opt) const;

 private:
  std::vector<const quorrel_option *> options_;  // offered, in help order
  std::unordered_map<const quorrel_option *, std::size_t> position_;
  std::unordered_map<std::string, std::vector<std::size_t>> group_members_;
  // For each mode, the positions of the options of every other mode.
  std::unordered_map<std::string, std::vector<std::size_t>> other_modes_;
};

// What is offered for the arguments without option names, when the program
// accepts them (`unnamed` is their name in the usage line, e.g. "FILES").
ArgumentOffer unnamed_offer(const std::string &unnamed);
// True when a type text names a directory: it holds "dir" in any case
// (DIR, directory, OUTDIR).
bool names_directory(const std::string &type_text);

// The command a completion is registered for: the package name with every
// character other than an ASCII letter, digit, '.', '_', '+' or '-' (a blank,
// a slash, a quote, any byte of a non-ASCII character) replaced by '_', and
// a leading '-' as well; an empty name becomes "_".
std::string completion_command_name(const std::string &package);
// The part of the shell function names that stands for the command: the
// command name with '.', '+' and '-' also replaced by '_'. Functions are
// named "_quorrel_complete_<this>" so that none replaces a shell's own.
std::string completion_function_stem(const std::string &command);
