/*
 * Takes an option statement from an empty record to an entry in the description. begin_option puts
 * the record in the ReadState, its properties are set through building_option, and finish_option
 * moves it out, completes it, checks it and adds it to the list. Sections and free text read
 * between statements reach the options through the same state.
 */
#include "lang/option_builder.h"

#include <memory>
#include <utility>

#include "lang/yyerror.h"
#include "model/completion_hints.h"
#include "model/definitions.h"
#include "model/name_utils.h"
#include "model/option_checks.h"

namespace {

// The tool's --no-help (--no-version), or the same text in the args
// statement read so far.
AutomaticNamesFree automatic_names_free(const ReadState &state) {
  const std::optional<std::string> &args = state.description.args;
  AutomaticNamesFree names_free;
  names_free.help = state.context.no_help || string_contains(args, "--no-help");
  names_free.version = state.context.no_version || string_contains(args, "--no-version");
  return names_free;
}

}  // namespace

void begin_option(ReadState &state) {
  state.building = std::make_unique<quorrel_option>();
  forget_completion_hint(state.description, *state.building);
}

// Needs a begin_option before it: finish_option leaves building null, even when it rejects the
// option.
quorrel_option &building_option(ReadState &state) { return *state.building; }

bool finish_option(ReadState &state, int line, int kind, std::optional<std::string> long_name,
                   char short_name, std::optional<std::string> description) {
  Description &d = state.description;
  std::unique_ptr<quorrel_option> opt = std::move(state.building);
  opt->file_name = d.input_filename_ptr();
  opt->line_number = line;
  opt->long_name = std::move(long_name);
  // A '-' means no short name and is stored as 0, which the help code tests for.
  opt->short_name = short_name == '-' ? 0 : short_name;
  opt->description = std::move(description);
  opt->section = state.current_section;
  opt->section_desc = state.current_section_desc;
  if (state.current_text)
    opt->text_before = held_text(std::move(state.current_text));
  // Moving from an optional does not by itself empty it; still engaged, it would give the next
  // option a text_before too.
  state.current_text.reset();

  if (check_result(quorrel_check_option(d, *opt, kind == GROUP_OPTION, kind == MODE_OPTION,
                                        automatic_names_free(state)),
                   *opt))
    return false;
  // Taken before the add, because opt gives up the record on success.
  quorrel_option *added = opt.get();
  // On success the list owns the record; a refused record stays here.
  int status = quorrel_add_option(d, opt);
  if (status != 0) {
    check_result(status, *opt);
    return false;
  }
  // Text written after any option statement follows that option.
  state.current_option = added;
  return true;
}

void add_free_text(ReadState &state, const std::string &text) {
  // Texts in a row are joined without a separator: "a" then "b" after one option gives "ab".
  if (state.current_option) {
    std::unique_ptr<std::string> &after = state.current_option->text_after;
    if (after)
      *after += text;
    else
      after = std::make_unique<std::string>(text);
  } else if (state.current_text) {
    *state.current_text += text;
  } else {
    state.current_text = text;
  }
}

void set_section(ReadState &state, const char *name, const char *description) {
  state.current_section = quorrel_keep_section_text(state.description, name);
  state.current_section_desc = quorrel_keep_section_text(state.description, description);
}
