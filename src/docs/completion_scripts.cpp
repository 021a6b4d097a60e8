/*
 * Chooses the shell's script writer by name and, for --show-completion, gathers the command name,
 * hints and offered options that the writer needs.
 */
#include "docs/completion_scripts.h"

#include <sstream>

#include "docs/completion_facts.h"
#include "standard_output.h"

bool completion_shell_known(const std::string &shell) {
  return shell == "bash" || shell == "zsh" || shell == "fish";
}

// Every name but bash and zsh gets the fish script, so the name must have passed
// completion_shell_known.
void write_completion(std::ostream &out, const std::string &shell, const CompletionTarget &target) {
  if (shell == "bash")
    write_bash_completion(out, target);
  else if (shell == "zsh")
    write_zsh_completion(out, target);
  else
    write_fish_completion(out, target);
}

void show_completion(StandardOutput &out, const Description &description, const std::string &shell,
                     const Settings &settings, const HelpFacts &help) {
  CompletionTarget target;
  target.command = completion_command_name(description.package ? *description.package : "");
  target.description = &description;
  target.unnamed = settings.unnamed_options;
  target.options = offered_options(help);
  // The writers need a std::ostream, so the script is built in memory and handed over whole.
  std::ostringstream script;
  write_completion(script, shell, target);
  out.write(script.str());
}
