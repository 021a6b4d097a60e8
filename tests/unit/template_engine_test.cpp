// The template engine: fixed text, variables, flags, sections, indentation.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen/template_engine.h"

namespace {

// Checks a template engine by rendering small templates and comparing the exact output, including
// trailing spaces. Most tests build bindings of variables, flags and sections, then pass them
// through this helper, which compiles the text, renders it into a string stream and returns the
// result. Compiling and rendering are separate steps, so a malformed template can abort before any
// binding is looked up.
std::string render(const char *text, const TemplateBindings &bindings, unsigned indent = 0) {
  CompiledTemplate tpl("test", text);
  std::ostringstream out;
  tpl.render(bindings, out, indent);
  return out.str();
}

TEST(GenerateString, IndentsEveryLineAfterTheFirst) {
  struct Case {
    const char *value;
    unsigned indent;
    const char *expected;
  };
  // Indentation follows a line feed only when more text comes after it: "a\nb\n" with 4 ends in a
  // bare line feed. An empty line in the middle still gets its spaces, as "\n\nx" shows.
  const Case cases[] = {
      {"a\nb\n", 4, "a\n    b\n"},
      {"a\nb\n", 0, "a\nb\n"},
      {"one line", 7, "one line"},
      {"\n\nx", 2, "\n  \n  x"},
      {"", 3, ""},
  };
  for (const Case &c : cases) {
    std::ostringstream out;
    generate_string(c.value, out, c.indent);
    EXPECT_EQ(out.str(), c.expected) << c.value;
  }
}

TEST(Template, FixedTextGetsTheBaseIndentationAfterEachLineFeed) {
  // Unlike generate_string, fixed text is indented after its last line feed too, so the output
  // ends in three spaces.
  EXPECT_EQ(render("a\nb\n", TemplateBindings(), 3), "a\n   b\n   ");
  // $t gives a tab, $$ one dollar sign, and $ with a backslash before a line feed removes that
  // line feed.
  EXPECT_EQ(render("tab$tdollar$$ joined $\\\nline", TemplateBindings()), "tab\tdollar$ joined line");
}

TEST(Template, MultiLineValueIsIndentedToItsColumn) {
  std::string code = "first;\nsecond;";
  std::string name = "x";
  TemplateBindings b;
  b.var("code", code).var("name", name);
  // The value stands alone on its line, so its second line starts at base 2 plus the template's 2
  // spaces, column 4.
  EXPECT_EQ(render("{\n  $(code)\n}\n$(name)=$(name)\n", b, 2),
            "{\n    first;\n    second;\n  }\n  x=x\n  ");
  // Within running text a value's further lines get the base indentation.
  EXPECT_EQ(render("  /* $(code) */", b, 2), "  /* first;\n  second; */");
}

TEST(Template, FlagsNestWithAlternatives) {
  // A mark alone on its line vanishes with its line feed, while inline marks leave the spaces
  // around them.
  const char *text =
      "begin\n"
      "$if(a)\n"
      "A\n"
      "$if(!b)\n"
      "A-not-B\n"
      "$else\n"
      "A-and-B\n"
      "$endif\n"
      "$else\n"
      "not-A\n"
      "$endif\n"
      "inline $if(b)[b]$else[no b]$endif end\n";
  struct Case {
    bool a, b;
    const char *expected;
  };
  // With a false, the nested block is skipped whole, so its $else must not be taken for the outer
  // one.
  const Case cases[] = {
      {true, false, "begin\nA\nA-not-B\ninline [no b] end\n"},
      {true, true, "begin\nA\nA-and-B\ninline [b] end\n"},
      {false, true, "begin\nnot-A\ninline [b] end\n"},
  };
  for (const Case &c : cases) {
    TemplateBindings b;
    b.flag("a", c.a).flag("b", c.b);
    EXPECT_EQ(render(text, b), c.expected) << c.a << c.b;
  }
}

TEST(Template, SectionsAreCalledWithTheirColumnUnlessTheirTextIsSet) {
  unsigned seen = 99;
  auto writer = [&seen](std::ostream &out, unsigned indent) {
    seen = indent;
    // A section indents its own further lines; the engine adds nothing to them.
    out << "row1\n" << std::string(indent, ' ') << "row2";
  };
  EXPECT_EQ(render("switch {\n    $(cases)\n}", TemplateBindings().section("cases", writer), 2),
            "switch {\n      row1\n      row2\n  }");
  // Base 2 plus the 4 spaces before the mark.
  EXPECT_EQ(seen, 6u);

  std::string text = "fixed\ntext";
  seen = 99;
  EXPECT_EQ(render("  $(cases)", TemplateBindings().section("cases", writer, &text)),
            "  fixed\n  text");
  EXPECT_EQ(seen, 99u) << "a set text replaces the section";
}

TEST(Template, BindingsOfOneNameFollowTheirRanking) {
  // A variable outranks a section of its name, the first of two variables
  // or sections counts, of two flags the last.
  std::string first = "first", second = "second";
  auto section = [](const char *text) {
    return [text](std::ostream &out, unsigned) { out << text; };
  };
  EXPECT_EQ(render("$(v)", TemplateBindings().var("v", first).var("v", second)), "first");
  // The variable wins though bound later, so kind counts before order.
  EXPECT_EQ(render("$(v)", TemplateBindings().section("v", section("s")).var("v", second)), "second");
  EXPECT_EQ(render("$(v)", TemplateBindings().var("v", first).section("v", section("s"))), "first");
  EXPECT_EQ(render("$(v)", TemplateBindings().section("v", section("s1")).section("v", section("s2"))),
            "s1");
  EXPECT_EQ(render("$if(f)on$else-off$endif", TemplateBindings().flag("f", true).flag("f", false)),
            "-off");
  EXPECT_EQ(render("$if(f)on$else-off$endif", TemplateBindings().flag("f", false).flag("f", true)),
            "on");
}

TEST(TemplateDeathTest, UnboundOrMalformedMarksAbort) {
  EXPECT_DEATH(render("x $(missing) y", TemplateBindings()), "unbound variable missing");
  EXPECT_DEATH(render("$if(f)x$endif", TemplateBindings()), "unbound flag f");
  EXPECT_DEATH(render("$if(f) never closed", TemplateBindings().flag("f", true)), "missing \\$endif");
  EXPECT_DEATH(CompiledTemplate("bad", "$(open"), "unterminated mark");
  EXPECT_DEATH(CompiledTemplate("bad", "$unknown"), "unknown mark");
  EXPECT_DEATH(CompiledTemplate("bad", "$section(rows)"), "section mark for rows");
}

}  // namespace
