#include "model_completion.h"

#include <utility>

#include "auto_options.h"
#include "model/identifier_checks.h"
#include "model/post_parse.h"

namespace {

// Free text still pending at the end of the file follows the last option.
void attach_pending_text(Description &d) {
  if (d.pending_text && !d.options.empty()) {
    d.options.back().text_after = std::make_unique<std::string>(std::move(*d.pending_text));
    d.pending_text.reset();
  }
}

}  // namespace

// The automatic options are added first: they lead the list, and whether
// each is added depends only on the names taken. Then one walk over the
// records sets required states, checks dependencies, names the variables
// and checks the identifiers.
bool complete_model(Description &description, const Settings &settings) {
  // The automatic options belong to no section.
  add_automatic_options(description, settings);

  attach_pending_text(description);

  IdentifierCheck identifiers(description.options.size());
  bool sound = true;
  for (const auto &record : description.options) {
    quorrel_option &opt = *record;
    if (!opt.automatic) {
      set_default_required_property(opt, settings.default_optional);
      if (!check_dependency(description, opt))
        sound = false;
    }
    set_var_name(opt);
    identifiers.check(opt);
  }
  // A dependency reported ends the run before the identifiers are.
  return sound && identifiers.finish(description);
}
