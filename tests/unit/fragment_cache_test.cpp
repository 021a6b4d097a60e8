// A template rendered through the cache of its shapes writes what the engine
// writes, also on later renderings with other values and other flags.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen/fragment_cache.h"
#include "gen/section_lines.h"
#include "gen/template_engine.h"
#include "skels.h"

namespace {

// Renders the same template with the same values by CompiledTemplate and by FragmentCache and
// demands equal bytes, so the engine serves as the reference and no expected text is written down.
// The caches live across several renderings, because a stored shape proves itself only when it is
// used again with other values. The last test sends both outputs through SectionLines, where the
// cache may treat blank lines differently on the way but must end with the same section.
struct Values {
  std::string code, name;
  bool a, b;
};

std::string engine(const char *text, const Values &v, unsigned indent) {
  // Compiled anew on each call, so nothing from an earlier rendering can reach the reference text.
  CompiledTemplate tpl("test", text);
  std::ostringstream out;
  tpl.render(TemplateBindings().var("code", v.code).var("name", v.name).flag("a", v.a).flag("b", v.b),
             out, indent);
  return out.str();
}

std::string cached(FragmentCache &cache, const Values &v, unsigned indent) {
  std::ostringstream out;
  // The cache is given the addresses of the texts, which the caller's Values keeps alive during
  // the call. Names and flags must match those bound in engine.
  cache.render({{"code", &v.code}, {"name", &v.name}}, {{"a", v.a}, {"b", v.b}}, out, indent);
  return out.str();
}

TEST(FragmentCache, WritesWhatTheEngineWrites) {
  const char *texts[] = {
      // a value that opens its line, one in running text, one at a column
      "{\n  $(code)\n  /* $(name) */ x = $(code);\n}\n",
      // conditions, alternatives, tabs, dollars, joined lines
      "$if(a)\ncase '$(name)':$t$(code)\n$else\n$(name)$$ $\\\n$endif\n$if(!b)\n  $(code)\n$endif\nend",
      // values only, nothing after the last
      "$(code)$(name)",
      "",
  };
  // The rows cover the four combinations of a and b; the fifth repeats the flags of the first with
  // other texts, so a shape meets new values. The literal after \x01 is split because the A would
  // otherwise be read as another hexadecimal digit.
  const Values values[] = {
      {"first;\nsecond;", "x", true, false},
      {"one", "multi\nline\n", false, true},
      {"", "", true, true},
      {"\n\nx\n", "\x01" "A\n\x02", false, false},  // marker-like bytes in a value
      {"a;\n  b;", "y", true, false},
  };
  for (const char *text : texts) {
    // One cache serves 2 rounds, 2 indents and 5 values, 20 renderings in all. The second round
    // repeats the first when the shapes have already been seen; a cache made inside the loops
    // would test first renderings only.
    FragmentCache cache("test", text);
    for (int round = 0; round < 2; ++round)
      for (unsigned indent : {0u, 5u})
        for (const Values &v : values)
          EXPECT_EQ(cached(cache, v, indent), engine(text, v, indent))
              << "template: " << text << "\nvalue: " << v.code << "\nindent: " << indent;
  }
}

TEST(FragmentCache, OptionCaseWithMultiLineTexts) {
  // These are named variables because the cache takes their addresses. Two of them span lines, to
  // test how continuation lines are indented at 8.
  const std::string type = "ARG_STRING", dflt = "\"x\"", final_code = "a;\nb;\nreturn 0;",
                    prefix = "else ", group = "grp", long_name = "opt", comment = "one\ntwo",
                    var = "opt", values = "0", letter = "o";
  // The flag switches has_short_option and in_group together and in_mode the other way, so the two
  // passes take different branches of the template.
  for (bool flag : {false, true}) {
    std::ostringstream want, got;
    CompiledTemplate tpl("generic_option", skel_generic_option);
    tpl.render(TemplateBindings()
                   .var("type_constant", type)
                   .var("default_text", dflt)
                   .var("final_instructions", final_code)
                   .var("else_prefix", prefix)
                   .var("group_or_mode", group)
                   .var("long_option", long_name)
                   .var("option_comment", comment)
                   .var("option_var_name", var)
                   .var("possible_values", values)
                   .var("short_option", letter)
                   .flag("has_short_option", flag)
                   .flag("multiple", false)
                   .flag("in_group", flag)
                   .flag("in_mode", !flag)
                   .flag("has_arg", true)
                   .flag("is_flag", false)
                   .flag("question_mark", false)
                   .flag("has_final_instructions", true),
               want, 8);
    // Static, so the cache filled in the first pass is used again in the second, with the flags
    // changed.
    static FragmentCache cache("generic_option", skel_generic_option);
    cache.render({{"type_constant", &type},
                  {"default_text", &dflt},
                  {"final_instructions", &final_code},
                  {"else_prefix", &prefix},
                  {"group_or_mode", &group},
                  {"long_option", &long_name},
                  {"option_comment", &comment},
                  {"option_var_name", &var},
                  {"possible_values", &values},
                  {"short_option", &letter}},
                 {{"has_short_option", flag},
                  {"multiple", false},
                  {"in_group", flag},
                  {"in_mode", !flag},
                  {"has_arg", true},
                  {"is_flag", false},
                  {"question_mark", false},
                  {"has_final_instructions", true}},
                 got, 8);
    EXPECT_EQ(got.str(), want.str());
  }
}

// Into a section's placer, the cache writes lines of blanks of the fixed
// text as empty lines; placed, the section is the engine's, byte for byte.
TEST(FragmentCache, PlacedInASectionAsTheEngineWrites) {
  // Lines of blanks stand at the start, in the middle and at the end here, one of them without a
  // line feed, and one text line has trailing blanks.
  const char *texts[] = {
      "{\n\n  $(code)\n   \n\t\n  x = $(name);  \n\n}\n",
      "  \n$if(a)\n\n$(code)\n  \n$endif\n$(name)\n   ",
      "$(code)\n\n$(name)\n",
  };
  // Here the blank lines come from the values instead, from an empty text, from blanks alone and
  // from a bare line feed.
  const Values values[] = {
      {"first;\n\nsecond;", "x", true, false},
      {"", "  ", false, true},
      {"  \n", "\n", true, true},
  };
  for (const char *text : texts) {
    FragmentCache cache("test", text);
    CompiledTemplate tpl("test", text);
    for (unsigned indent : {0u, 4u}) {
      std::ostringstream want, got;
      // Both placers get equal arguments and a stream of their own, so a difference can come only
      // from what was written into them.
      SectionLines by_engine(want, 2, Spacing::blank_before);
      SectionLines by_cache(got, 2, Spacing::blank_before);
      // Nine renderings go into one section, so the joins between them are compared as well.
      for (int round = 0; round < 3; ++round)
        for (const Values &v : values) {
          tpl.render(TemplateBindings().var("code", v.code).var("name", v.name).flag("a", v.a).flag("b", v.b),
                     by_engine.stream(), indent);
          cache.render({{"code", &v.code}, {"name", &v.name}}, {{"a", v.a}, {"b", v.b}},
                       by_cache.stream(), indent);
        }
      // Both sections are finished before their texts are read, which brings the end of the
      // section into the comparison.
      by_engine.finish();
      by_cache.finish();
      EXPECT_EQ(got.str(), want.str()) << "template: " << text << "\nindent: " << indent;
    }
  }
}

}  // namespace
