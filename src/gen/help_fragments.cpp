/*
 * Writes one help row from a template that is compiled on the first call and reused afterwards.
 * The object's current strings and flags are bound anew on each call, so changing its fields
 * between calls changes the row.
 */
#include "gen/help_fragments.h"

#include "gen/template_engine.h"
#include "skels.h"

void print_help_string_gen_class::generate_print_help_string(std::ostream &stream,
                                                             unsigned indent) const {
  static const CompiledTemplate tpl("print_help_string", skel_print_help_string);
  tpl.render(TemplateBindings()
                 .var("helpstring", helpstring)
                 .var("target", target)
                 .var("target_index", target_index)
                 .var("source", source)
                 .var("source_index", source_index)
                 .flag("shared", shared)
                 .flag("last", last)
                 .flag("own_text", own_text),
             stream, indent);
}
