// The fish completion script: one `complete` line per option. Option
// arguments fish expands again (the -a list, the -n condition) are quoted
// twice: each word for the expansion, then the whole as one word.
#include <algorithm>
#include <ostream>
#include <vector>

#include "docs/completion_facts.h"
#include "docs/completion_scripts.h"

namespace {

std::string not_given_condition(const std::string &unused, const quorrel_option &opt) {
  return unused + (argument_use(opt) == ArgumentUse::required ? " r " : " - ") +
         fish_quoted(opt.short_name ? std::string(1, opt.short_name) : "") + " " +
         fish_quoted(offered_long_name(opt));
}

// True while the word at the cursor is "--name=...": there the option's
// argument is completed, and an optional one offers no files unless it names files.
std::string attached_argument_condition(const quorrel_option &opt) {
  const std::string name = fish_quoted("--" + offered_long_name(opt));
  return "string match -q -- '*=*' (commandline -ct); and test (string split -m1 = -- (commandline -ct))[1] = " +
         name;
}

// Checks the words before the cursor for an option; written once per script.
const char *const unused_function = R"FISH(
# True unless an earlier word gave the option whose short letter (or '') and
# long name are the second and third arguments. When the first is r (the
# option requires an argument), the word just before the cursor does not
# count if it is the option itself, waiting for its argument.
function @FUNCTION@
    set -l short $argv[2]
    set -l long $argv[3]
    set -l words (commandline -opc)
    set -e words[1]
    if test "$argv[1]" = r; and set -q words[1]
        if test "$words[-1]" = "--$long"; or begin; test -n "$short"; and test "$words[-1]" = "-$short"; end
            set -e words[-1]
        end
    end
    for w in $words
        test "$w" = --; and break
        if test (string split -m1 = -- $w)[1] = "--$long"
            return 1
        end
        if test -n "$short"; and string match -q -- '-?*' $w; and not string match -q -- '--*' $w
            contains -- $short (string split '' -- (string sub -s 2 -- $w)); and return 1
        end
    end
    return 0
end
)FISH";

// Lists folders and the files whose names end in the first argument, for
// the argument typed so far (after "--name=", or after the short letter
// given as the second argument); written when an option offers such files.
const char *const files_function = R"FISH(
# Folders and the files whose names end in the first argument, for the
# argument at the cursor; the second argument is the option's short letter
# (or '').
function @FUNCTION@
    set -l token (commandline -ct | string unescape)
    set -l typed $token
    if string match -q -- '--*=*' $token
        set typed (string split -m1 = -- $token)[2]
    else if test -n "$argv[2]"; and string match -qr -- '^-[^-]' $token
        set typed (string replace -r -- '^-[^-]*?'(string escape --style=regex -- $argv[2]) '' $token)
    end
    for f in $typed*
        if test -d $f
            echo $f/
        else if string match -q -- "*$argv[1]" $f
            echo $f
        end
    end
end
)FISH";

std::string files_function_name(const std::string &command) {
  return "__quorrel_complete_" + completion_function_stem(command) + "_files";
}

std::string value_list(const quorrel_option &opt, const CompletionHint *hint) {
  std::string list;
  for (const std::string &value : offered_values(opt, hint))
    list += (list.empty() ? "" : " ") + fish_quoted(value);
  return list;
}

// What follows the option's names: how it takes its argument and what the
// argument completes to.
std::string argument_flags(const quorrel_option &opt, const CompletionHint *hint,
                           const std::string &files) {
  const ArgumentUse use = argument_use(opt);
  if (use == ArgumentUse::none)
    return "";
  const char *takes = use == ArgumentUse::required ? " -r" : "";
  switch (argument_offer(opt, hint)) {
    case ArgumentOffer::files: return std::string(takes) + " -F";
    case ArgumentOffer::directories:
      return std::string(takes) + " -f -a " + fish_quoted("(__fish_complete_directories)");
    case ArgumentOffer::values:
      return std::string(takes) + " -f -a " + fish_quoted(value_list(opt, hint));
    case ArgumentOffer::file_ending:
      return std::string(takes) + " -f -a " +
             fish_quoted("(" + files + " " + fish_quoted(offered_file_ending(hint)) + " " +
                         fish_quoted(opt.short_name ? std::string(1, opt.short_name) : "") + ")");
    case ArgumentOffer::nothing: break;
  }
  return std::string(takes) + " -f";
}

}  // namespace

std::string fish_quoted(const std::string &text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\0')
      break;
    if (c == '\\' || c == '\'')
      out += '\\';
    out += c;
  }
  return out + "'";
}

void write_fish_completion(std::ostream &out, const CompletionTarget &target) {
  const std::string command = fish_quoted(target.command);
  const std::string unused = "__quorrel_complete_" + completion_function_stem(target.command) + "_unused";
  out << "# fish completion for " << command
      << ", written by quorrel from the program's option description.\n"
      << "# Install it as share/fish/vendor_completions.d/" << target.command
      << ".fish, or load it with 'source FILE'.\n\n";
  std::string function = unused_function;
  function.replace(function.find("@FUNCTION@"), 10, unused);
  out << function.substr(1) << "\n";
  const std::string files = files_function_name(target.command);
  const std::vector<const quorrel_option *> options = target.options;
  if (std::any_of(options.begin(), options.end(), [&target](const quorrel_option *opt) {
        return argument_offer(*opt, target.hint_of(*opt)) == ArgumentOffer::file_ending;
      })) {
    std::string listing = files_function;
    listing.replace(listing.find("@FUNCTION@"), 10, files);
    out << listing.substr(1) << "\n";
  }
  out << "complete -c " << command << " -e\n";
  if (!target.unnamed)
    out << "complete -c " << command << " -f\n";
  else if (unnamed_offer(*target.unnamed) == ArgumentOffer::directories)
    out << "complete -c " << command << " -f -a " << fish_quoted("(__fish_complete_directories)")
        << "\n";

  for (const quorrel_option *opt : options) {
    out << "complete -c " << command;
    if (opt->short_name)
      out << " -s " << fish_quoted(std::string(1, opt->short_name));
    out << " -l " << fish_quoted(offered_long_name(*opt));
    out << " -d " << fish_quoted(offered_description(*opt));
    if (!offered_again(*opt))
      out << " -n " << fish_quoted(not_given_condition(unused, *opt));
    out << argument_flags(*opt, target.hint_of(*opt), files) << "\n";
    if (argument_use(*opt) == ArgumentUse::optional &&
        argument_offer(*opt, target.hint_of(*opt)) != ArgumentOffer::files &&
        argument_offer(*opt, target.hint_of(*opt)) != ArgumentOffer::file_ending)
      out << "complete -c " << command << " -n " << fish_quoted(attached_argument_condition(*opt))
          << " -f\n";
  }
}
