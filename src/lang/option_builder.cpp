#include "lang/option_builder.h"

#include <memory>
#include <utility>

#include "lang/yyerror.h"
#include "model/completion_hints.h"
#include "model/definitions.h"
#include "model/globals.h"
#include "model/name_utils.h"
#include "model/option_checks.h"

namespace {

std::unique_ptr<quorrel_option> building;

// The tool's --no-help (--no-version), or the same text in the args
// statement read so far.
AutomaticNamesFree automatic_names_free(const ParseContext &context) {
  AutomaticNamesFree names_free;
  names_free.help = context.no_help || string_contains(current_args, "--no-help");
  names_free.version = context.no_version || string_contains(current_args, "--no-version");
  return names_free;
}

}  // namespace

void begin_option() {
  building = std::make_unique<quorrel_option>();
  forget_completion_hint(*building);
}

quorrel_option &building_option() { return *building; }

bool finish_option(const ParseContext &context, int line, int kind,
                   std::optional<std::string> long_name, char short_name,
                   std::optional<std::string> description) {
  std::unique_ptr<quorrel_option> opt = std::move(building);
  opt->file_name = quorrel_input_filename_ptr();
  opt->line_number = line;
  opt->long_name = std::move(long_name);
  opt->short_name = short_name == '-' ? 0 : short_name;
  opt->description = std::move(description);

  if (check_result(quorrel_check_option(*opt, kind == GROUP_OPTION, kind == MODE_OPTION,
                                        automatic_names_free(context)),
                   *opt))
    return false;
  quorrel_option *added = opt.get();
  // On success the list owns the record; a refused record stays here.
  int status = quorrel_add_option(opt);
  if (status != 0) {
    check_result(status, *opt);
    return false;
  }
  // Text written after any option statement follows that option.
  current_option = added;
  return true;
}

void add_free_text(const std::string &text) {
  if (current_option) {
    std::unique_ptr<std::string> &after = current_option->text_after;
    if (after)
      *after += text;
    else
      after = std::make_unique<std::string>(text);
  } else {
    quorrel_set_text(text.c_str());
  }
}

void reset_option_builder() { building.reset(); }
