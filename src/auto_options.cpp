/*
 * Builds the help and version options and pushes them one at a time onto the front of a
 * description's option list, so they are added in the reverse of their final order. A name check
 * comes before each push, against the list as it then stands, and may drop the option or only its
 * letter.
 */
#include "auto_options.h"

#include <memory>

#include "model/definitions.h"
#include "model/option_checks.h"

namespace {

void add_front(Description &d, const char *long_name, char short_name, const char *description) {
  std::unique_ptr<quorrel_option> opt;
  // Fixed, valid values: this can only fail for lack of memory.
  quorrel_create_option(d, opt, long_name, short_name, description, ARG_NO, 0, 0, nullptr, nullptr,
                        nullptr, nullptr, nullptr, false, false);
  if (opt) {
    opt->automatic = true;
    d.options.push_front(std::move(opt));
  }
}

// An option with a proposed letter: none when the long name is taken,
// without the letter when only the letter is.
void add_with_letter(Description &d, const char *long_name, char letter, const char *description) {
  switch (quorrel_has_option(d, long_name, letter)) {
    case 0: add_front(d, long_name, letter, description); break;
    case 3: add_front(d, long_name, '-', description); break;
    default: break;
  }
}

// No letter is proposed here, so the check gets 0 and any other answer than "free" drops the
// option.
void add_if_free(Description &d, const char *long_name, const char *description) {
  if (quorrel_has_option(d, long_name, 0) == 0)
    add_front(d, long_name, '-', description);
}

}  // namespace

void add_automatic_options(Description &d, const Settings &settings) {
  // Both questions are asked before the first push, so the answers describe only the options
  // present on entry. Under strict_hidden, details that belong to hidden options alone do not
  // bring in detailed-help.
  const bool some_hidden = d.options.some_hidden();
  const bool some_details = settings.strict_hidden ? d.options.some_visible_details()
                                                   : d.options.some_details();

  if (!settings.no_version)
    add_with_letter(d, "version", 'V', "Print version and exit");
  if (!settings.no_help && !settings.strict_hidden && some_hidden)
    add_if_free(d, "full-help", "Print help, including hidden options, and exit");
  if (!settings.no_help && some_details)
    add_if_free(d, "detailed-help",
                "Print help, including all details and hidden options, and exit");
  if (!settings.no_help)
    add_with_letter(d, "help", 'h', "Print help and exit");
}
