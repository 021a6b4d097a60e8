// The plan's flags decide which passages the generated source holds: a flag
// set where its passage is not used leaves an unused function (an error
// under -Werror), one left unset leaves a call without its function.
#include <gtest/gtest.h>

#include <string>

#include "gen/generation_plan.h"
#include "model/description.h"
#include "model_loading.h"

namespace {

// The plan's decisions gathered in one value that can be compared and printed. The member order is
// also the order of the braced lists in kCases and in the test. As seven members are bool, two
// swapped entries would still compile and check the wrong flag.
struct Flags {
  bool has_modes, handle_question_mark, strdup_needed, update_arg_used, check_required_options,
      has_hidden, has_details;
  // Sizes are text, ready to be written into a declaration. Empty means the array is not filled by
  // assignments and needs no size.
  std::string help_array_size, full_help_array_size;

  // Every member has to be listed here; one left out would let a wrong plan pass unnoticed.
  bool operator==(const Flags &o) const {
    return has_modes == o.has_modes && handle_question_mark == o.handle_question_mark &&
           strdup_needed == o.strdup_needed && update_arg_used == o.update_arg_used &&
           check_required_options == o.check_required_options && has_hidden == o.has_hidden &&
           has_details == o.has_details && help_array_size == o.help_array_size &&
           full_help_array_size == o.full_help_array_size;
  }
};

// googletest prints a failed comparison through this operator. It stands in the namespace of Flags
// so that it is found by argument-dependent lookup. The quotes make an empty size visible.
std::ostream &operator<<(std::ostream &out, const Flags &f) {
  return out << "modes " << f.has_modes << " ? " << f.handle_question_mark << " strdup "
             << f.strdup_needed << " update_arg " << f.update_arg_used << " required "
             << f.check_required_options << " hidden " << f.has_hidden << " details "
             << f.has_details << " sizes '" << f.help_array_size << "' '"
             << f.full_help_array_size << "'";
}

struct Case {
  const char *name;
  const char *qrl;
  // strict_hidden goes into the settings as it is, and unnamed makes the parser accept arguments
  // without an option. Neither can be seen in the description text.
  bool strict_hidden, unnamed;
  Flags expected;
};

// Each case turns on what its name says and keeps the rest plain. Sizes count the closing 0: with
// a hidden option in section S, the plain help holds the row of "shown" and the 0, giving 2. The
// full help holds that row, the section heading, its description, the hidden row and the 0, giving
// 5. In the strict case the hidden option's details add nothing, so no array is assigned and both
// sizes stay empty.
const Case kCases[] = {
    {"two modes in use: their conflicts are checked",
     "defmode \"a\"\ndefmode \"b\"\n"
     "modeoption \"x\" x \"d\" mode=\"a\" optional\nmodeoption \"y\" y \"d\" mode=\"b\" optional\n",
     false, false, {true, true, false, true, false, false, false, "", ""}},
    {"two modes defined, one in use: nothing to check",
     "defmode \"a\"\ndefmode \"b\"\nmodeoption \"x\" x \"d\" mode=\"a\" optional\n"
     "modeoption \"z\" z \"d\" mode=\"a\" optional\n",
     false, false, {false, true, false, true, false, false, false, "", ""}},
    {"a '?' option takes the place of the fixed case",
     "option \"query\" ? \"d\" optional\n", false, false,
     {false, false, false, true, false, false, false, "", ""}},
    {"a string copies, a flag does not",
     "option \"s\" s \"d\" string optional\n", false, false,
     {false, true, true, true, false, false, false, "", ""}},
    {"unnamed arguments are copied",
     "option \"f\" f \"d\" flag off\n", false, true,
     {false, true, true, true, false, false, false, "", ""}},
    {"a multiple option without argument only counts",
     "option \"v\" v \"d\" multiple optional\n", false, false,
     {false, true, false, false, true, false, false, "", ""}},
    {"a required group is checked",
     "defgroup \"g\" required\ngroupoption \"a\" a \"d\" group=\"g\"\n", false, false,
     {false, true, false, true, true, false, false, "", ""}},
    {"hidden and details: the shorter arrays are assigned",
     "option \"shown\" s \"d\" details=\"more\" optional\n"
     "section \"S\" sectiondesc=\"about\"\noption \"secret\" - \"d\" hidden optional\n",
     false, false, {false, true, false, true, false, true, true, "2", "5"}},
    {"strictly hidden: neither hidden rows nor their details",
     "option \"shown\" s \"d\" optional\n"
     "option \"secret\" - \"d\" hidden details=\"more\" optional\n",
     true, false, {false, true, false, true, false, false, false, "", ""}},
};

TEST(GenerationPlan, FlagsAreWhatTheGeneratedSourceNeeds) {
  for (const Case &c : kCases) {
    Settings settings;
    // Automatic help and version options would add rows to every help array and so change the
    // expected sizes.
    settings.no_help = true;
    settings.no_version = true;
    settings.strict_hidden = c.strict_hidden;
    if (c.unnamed)
      settings.unnamed_options = std::string("FILES");
    const std::unique_ptr<Description> description = load_model(c.qrl, settings);
    // The generator is built from a reference to the description and declared after it, so it is
    // destroyed first.
    const LoadedGenerator generator(*description, settings);
    const GenerationPlan &p = generator.plan;
    // Filled by position: the order here must follow the members of Flags.
    const Flags flags{p.has_modes,        p.handle_question_mark,   p.strdup_needed,
                      p.update_arg_used,  p.check_required_options, p.has_hidden,
                      p.has_details,      p.help_array_size,        p.full_help_array_size};
    // The whole set is compared at once, so a case also fails when a flag it is not about changes.
    // The loop then goes on with the remaining cases.
    EXPECT_EQ(flags, c.expected) << c.name;
  }
}

}  // namespace
