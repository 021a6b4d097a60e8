/*
 * Renders the closing statements from the parser name and error flag, through a template compiled
 * once and reused.
 */
#include "gen/exit_failure_gen_class.h"

#include "gen/template_engine.h"
#include "skels.h"

void exit_failure_gen_class::generate_exit_failure(std::ostream &stream, unsigned indent) const {
  static const CompiledTemplate tpl("exit_failure", skel_exit_failure);
  tpl.render(TemplateBindings().var("parser_name", parser_name).flag("handle_error", handle_error),
             stream, indent);
}
