#include "gen/custom_getopt_gen_class.h"

#include "gen/template_engine.h"
#include "skels.h"

void custom_getopt_gen_gen_class::generate_custom_getopt_gen(std::ostream &stream,
                                                             unsigned indent) const {
  static const CompiledTemplate tpl("custom_getopt_gen", skel_custom_getopt_gen);
  tpl.render(TemplateBindings().flag("short_optstring", short_optstring), stream, indent);
}
