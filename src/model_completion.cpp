#include "model_completion.h"

#include <cstddef>
#include <cstdint>
#include <string>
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

// One walk over the records does what separate passes did: required
// states, dependencies, variable names and the identifier check. The
// identifier check runs a few records behind the rest, so that the slot of
// its hash table that each name needs is fetched while the records between
// are worked on. The automatic options are added first: they lead the
// list, and whether each is added depends only on the names taken.
bool complete_model(const CompletionSettings &settings) {
  default_to_optional = settings.default_optional;

  // The automatic options belong to no section.
  current_section.reset();
  current_section_desc.reset();
  add_automatic_options(settings.automatic);

  attach_pending_text();

  constexpr std::size_t AHEAD = 8;
  std::uint32_t hashes[AHEAD];
  IdentifierCheck identifiers(quorrel_options.size());
  bool sound = true;
  std::string var_name;
  auto behind = quorrel_options.begin();
  std::size_t behind_index = 0;
  std::size_t index = 0;
  for (auto ahead = quorrel_options.begin(); ahead != quorrel_options.end(); ++ahead, ++index) {
    if (index >= AHEAD)
      identifiers.check(**behind++, hashes[behind_index++ % AHEAD]);
    quorrel_option &opt = **ahead;
    if (!opt.automatic) {
      set_default_required_property(opt);
      if (!check_dependency(opt))
        sound = false;
    }
    set_var_name(opt, var_name);
    hashes[index % AHEAD] = identifiers.look_ahead(var_name);
  }
  for (; behind != quorrel_options.end(); ++behind)
    identifiers.check(**behind, hashes[behind_index++ % AHEAD]);
  // A dependency reported ends the run before the identifiers are.
  return sound && identifiers.finish();
}
