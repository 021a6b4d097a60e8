#include "model_completion.h"

#include <utility>

#include "model/globals.h"
#include "model/identifier_checks.h"
#include "model/post_parse.h"

namespace {

// Free text still pending at the end of the file follows the last option.
void attach_pending_text() {
  if (current_text && !quorrel_options.empty()) {
    quorrel_options.back().text_after = std::move(*current_text);
    current_text.reset();
  }
}

}  // namespace

bool complete_model(const CompletionSettings &settings) {
  default_to_optional = settings.default_optional;
  set_default_required_properties();
  if (!check_dependencies())
    return false;

  // The automatic options belong to no section.
  current_section.reset();
  current_section_desc.reset();
  add_automatic_options(settings.automatic);

  attach_pending_text();
  canonize_vars();
  return check_identifiers();
}
