// The zsh completion script: one _arguments spec per option name, with the
// options it excludes (itself unless it may repeat, the other members of its
// group, the options of other modes), its description and what its argument
// completes to. Specs are single-quoted words, their markup characters
// escaped; accepted values sit in arrays that compadd reads by name, so no
// value is ever parsed as shell code.
#include <algorithm>
#include <ostream>
#include <vector>

#include "docs/completion_facts.h"
#include "docs/completion_scripts.h"

namespace {

std::vector<std::string> names_of(const quorrel_option &opt) {
  std::vector<std::string> names;
  if (opt.short_name)
    names.push_back(std::string("-") + opt.short_name);
  names.push_back("--" + offered_long_name(opt));
  return names;
}

// _arguments compares the names of an exclusion list, and the words given,
// with the names as written in the specs: a name written with a backslash
// is not found there, and is not listed.
std::string exclusion_list(const quorrel_option &opt, const OptionExclusions &exclusions) {
  std::vector<std::string> names;
  if (!offered_again(opt))
    names = names_of(opt);
  for (const quorrel_option *other : exclusions.of(opt))
    for (const std::string &name : names_of(*other))
      names.push_back(name);
  std::string list;
  for (const std::string &name : names)
    if (zsh_option_name(name) == name)
      list += (list.empty() ? "" : " ") + name;
  return list.empty() ? "" : "(" + list + ")";
}

// ":message:action" for the argument; "::" when it may be left out.
std::string argument_spec(const quorrel_option &opt, const CompletionHint *hint,
                          const std::string &values_array,
                          const std::string &ending_variable) {
  const std::string message = zsh_spec_escaped(argument_name(opt));
  std::string action;
  switch (argument_offer(opt, hint)) {
    case ArgumentOffer::files: action = "_files"; break;
    case ArgumentOffer::directories: action = "_files -/"; break;
    case ArgumentOffer::values: action = "{compadd -a " + values_array + "}"; break;
    case ArgumentOffer::file_ending:
      action = "{_files -g \"*${(b)" + ending_variable + "}\"}";
      break;
    case ArgumentOffer::nothing: action = " "; break;
  }
  return (argument_use(opt) == ArgumentUse::optional ? "::" : ":") + message + ":" + action;
}

}  // namespace

std::string zsh_quoted(const std::string &text) { return bash_quoted(text); }

std::string zsh_option_name(const std::string &name) {
  constexpr std::string_view special = "\\:[]() \t";
  std::string out;
  const std::string::size_type end = std::min(name.find('\0'), name.size());
  for (std::string::size_type i = 0; i < end; ++i) {
    const char c = name[i];
    // A last '-', '+' or '=' would be read as the form of the argument.
    const bool form = i + 1 == end && (c == '-' || c == '+' || c == '=');
    if (form || special.find(c) != std::string::npos)
      out += '\\';
    out += c;
  }
  return out;
}

std::string zsh_spec_escaped(const std::string &text) {
  constexpr std::string_view special = "\\:[]()<>{}$`'\"|&;*?~#^!=,%";
  std::string out;
  for (char c : text) {
    if (c == '\0')
      break;
    if (c == ' ' || c == '\t' || special.find(c) != std::string::npos)
      out += '\\';
    out += c;
  }
  return out;
}

void write_zsh_completion(std::ostream &out, const CompletionTarget &target) {
  const std::string function = "_quorrel_complete_" + completion_function_stem(target.command);
  out << "#compdef " << target.command << "\n"
      << "# zsh completion for " << zsh_quoted(target.command)
      << ", written by quorrel from the program's option description.\n"
      << "# Install it as share/zsh/site-functions/_" << target.command
      << " (a directory in $fpath), or load it with 'source FILE' after compinit.\n\n";
  out << function << "() {\n";

  std::vector<std::string> specs;
  const OptionExclusions exclusions(target.options);
  int index = 0;
  for (const quorrel_option *opt : target.options) {
    ++index;
    const std::string values_array = "quorrel_values_" + std::to_string(index);
    const std::string ending_variable = "quorrel_ending_" + std::to_string(index);
    if (argument_offer(*opt, target.hint_of(*opt)) == ArgumentOffer::file_ending)
      out << "  local " << ending_variable << "="
          << zsh_quoted(offered_file_ending(target.hint_of(*opt))) << "\n";
    if (argument_offer(*opt, target.hint_of(*opt)) == ArgumentOffer::values) {
      out << "  local -a " << values_array << "=(";
      const std::vector<std::string> values = offered_values(*opt, target.hint_of(*opt));
      for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? " " : "") << zsh_quoted(values[i]);
      out << ")\n";
    }
    const std::string head = exclusion_list(*opt, exclusions) + (offered_again(*opt) ? "*" : "");
    const std::string description = "[" + zsh_spec_escaped(offered_description(*opt)) + "]";
    const ArgumentUse use = argument_use(*opt);
    const std::string argument =
        use == ArgumentUse::none
            ? ""
            : argument_spec(*opt, target.hint_of(*opt), values_array, ending_variable);
    if (opt->short_name) {
      const char *form = use == ArgumentUse::required ? "+" : use == ArgumentUse::optional ? "-" : "";
      specs.push_back(head + zsh_option_name(std::string("-") + opt->short_name) + form +
                      description + argument);
    }
    const char *form = use == ArgumentUse::required ? "=" : use == ArgumentUse::optional ? "=-" : "";
    specs.push_back(head + zsh_option_name("--" + offered_long_name(*opt)) + form + description + argument);
  }
  if (target.unnamed)
    specs.push_back("*:" + zsh_spec_escaped(*target.unnamed) + ":" +
                    (unnamed_offer(*target.unnamed) == ArgumentOffer::directories ? "_files -/"
                                                                                  : "_files"));

  out << "  local -a specs=(\n";
  for (const std::string &spec : specs)
    out << "    " << zsh_quoted(spec) << "\n";
  out << "  )\n"
      << "  _arguments -s -S : \"${specs[@]}\"\n"
      << "}\n\n"
      << "# Sourced, the file registers the function; autoloaded from $fpath, the\n"
      << "# file is the body of the function compinit calls, which completes.\n"
      << "if [[ ${zsh_eval_context[-1]} == file ]]; then\n"
      << "  compdef " << function << " " << zsh_quoted(target.command) << "\n"
      << "else\n"
      << "  " << function << " \"$@\"\n"
      << "fi\n";
}
