// Templates as value types: the build's tool turns the test templates of
// tests/unit/templates into structs (test_fragments.h) as it turns those of
// src/skels, and what they write follows the rules of template_reader.h:
// flags that nest, $t, $$, joined lines, values indented at their column,
// long passages, sections at their mark and sections of whole lines with
// their spacing. A LineText writes lines lazily indented.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gen/line_text.h"
#include "gen/template_reader.h"
#include "test_fragments.h"

namespace {

template <typename Fragment>
std::string written(const Fragment &fragment, unsigned indent) {
  std::ostringstream out;
  LineText text(out, indent);
  fragment.write(text);
  text.finish();
  return out.str();
}

TEST(TemplateValueType, FlagsNestWithAlternativesAndMarksStandForText) {
  struct Case {
    bool a, b;
    const char *expected;
  };
  const Case cases[] = {
      {true, false, "begin\t$\nA\nA-not-B\ninline [no b] end, joined line\n"},
      {true, true, "begin\t$\nA\nA-and-B\ninline [b] end, joined line\n"},
      {false, true, "begin\t$\nnot-A\ninline [b] end, joined line\n"},
      {false, false, "begin\t$\nnot-A\ninline [no b] end, joined line\n"},
  };
  for (const Case &c : cases) {
    flags_test_fragment fragment;
    fragment.a = c.a;
    fragment.b = c.b;
    EXPECT_EQ(written(fragment, 0), c.expected) << c.a << c.b;
  }
  // The base indentation after every line feed, the last one's too.
  flags_test_fragment fragment;
  fragment.a = true;
  EXPECT_EQ(written(fragment, 2), "begin\t$\n  A\n  A-not-B\n  inline [no b] end, joined line\n  ");
}

TEST(TemplateValueType, ValuesAreIndentedAtTheirColumn) {
  values_test_fragment fragment;
  fragment.code = "first;\nsecond;";
  fragment.name = "x";
  // A value opening its line: its later lines at base + the mark's column;
  // within running text only at the base.
  const std::string expected = "{\n    first;\n    second;\n  }\n    /* first;\n  second; */ x=x\n  ";
  EXPECT_EQ(written(fragment, 2), expected);
  std::ostringstream out;
  LineText lines(out, 2, LineText::FRAGMENT_BUFFER);
  fragment.write(lines);
  lines.finish();
  EXPECT_EQ(out.str(), expected);
  // Lines of a value are indented even when empty, as fixed text's are.
  fragment.code = "a\n\nb";
  EXPECT_EQ(written(fragment, 0), "{\n  a\n  \n  b\n}\n  /* a\n\nb */ x=x\n");
}

TEST(TemplateValueType, LongPassagesWriteTheirLinesAsShortOnes) {
  passage_test_fragment fragment;
  fragment.name = "X";
  for (unsigned indent : {0u, 2u}) {
    const std::string blanks(indent, ' ');
    std::string expected = "start of a long passage\n";
    for (int i = 1; i <= 7; ++i)
      expected += blanks + "  line " + std::to_string(i) + "\n" + blanks + "\n";
    expected += blanks + "end X";
    for (std::size_t buffer : {LineText::FRAGMENT_BUFFER, LineText::SECTION_BUFFER}) {
      std::ostringstream out;
      LineText lines(out, indent, buffer);
      fragment.write(lines);
      lines.finish();
      EXPECT_EQ(out.str(), expected) << "indent " << indent << ", buffer " << buffer;
    }
  }
}

// Sections that write known lines.
struct Sections {
  std::string inner_text = "z;";

  static void put(LineText &out, const std::string &text) { out.text(text.data(), text.size()); }
  void members(LineText &out) {
    put(out, "int a;");
    out.line_feed();
    put(out, "int b;");
  }
  void counters(LineText &out) {
    put(out, "  int n;");
    out.line_feed();
  }
  // Ends in empty lines.
  void body(LineText &out) {
    put(out, "x = 1;");
    out.line_feed();
    out.line_feed();
    put(out, "y = 2;");
    out.line_feed();
    out.line_feed();
  }
  void inner(LineText &out) { put(out, inner_text); }
  void functions(LineText &out) {
    put(out, "int g;");
    out.line_feed();
  }

  sections_test_fragment fragment() {
    sections_test_fragment f;
    f.members = TemplateSection::of<&Sections::members>(*this);
    f.counters = TemplateSection::of<&Sections::counters>(*this);
    f.body = TemplateSection::of<&Sections::body>(*this);
    f.inner = TemplateSection::of<&Sections::inner>(*this);
    f.functions = TemplateSection::of<&Sections::functions>(*this);
    return f;
  }
};

TEST(TemplateValueType, SectionsAreWrittenAtTheirMarkOrPlacedAsLines) {
  Sections sections;
  EXPECT_EQ(written(sections.fragment(), 0),
            "struct s {\n"
            "  int a;\n"
            "  int b;\n"
            "  int n;\n"
            "} ;\n"
            "void f (void)\n"
            "{\n"
            "  x = 1;\n"
            "\n"
            "  y = 2;\n"
            "\n"
            "    z;\n"
            "int g;\n"
            "\n"
            "  x = 1;\n"
            "\n"
            "  y = 2;\n"
            "}\n");

  // A section that writes nothing leaves no trace, its spacing neither.
  sections.inner_text.clear();
  const std::string without_inner = written(sections.fragment(), 0);
  EXPECT_NE(without_inner.find("  y = 2;\nint g;\n"), std::string::npos) << without_inner;

  // At a base indentation every section stands at base + its column, and
  // the text after a section of lines starts at the base.
  const std::string indented = written(sections.fragment(), 3);
  EXPECT_NE(indented.find("{\n     int a;\n     int b;\n     int n;\n   } ;\n"),
            std::string::npos)
      << indented;
  EXPECT_EQ(indented.substr(indented.size() - 20), "     y = 2;\n   }\n   ") << indented;
}

TEST(TemplateValueType, FunctionObjectsServeAsSections) {
  Sections sections;
  sections_test_fragment fragment = sections.fragment();
  const auto members = [](LineText &out) { out.text("char c;", 7); };
  fragment.members = TemplateSection::of(members);
  EXPECT_EQ(written(fragment, 0).substr(0, 20), "struct s {\n  char c;");
}

TEST(TemplateValueTypeDeathTest, AnUnsetSectionAborts) {
  Sections sections;
  sections_test_fragment fragment = sections.fragment();
  fragment.inner = TemplateSection();
  EXPECT_DEATH(written(fragment, 0), "bug found");
}

TEST(TemplateReaderDeathTest, MalformedMarksAbort) {
  const auto read = [](const char *text) {
    ReadTemplate into;
    read_template("bad", text, into);
  };
  EXPECT_DEATH(read("x $lines(body)\n"), "not alone on its line");
  EXPECT_DEATH(read("  $lines(body) x\n"), "not alone on its line");
  EXPECT_DEATH(read("$lines(body, wide)\n"), "unknown spacing wide");
  EXPECT_DEATH(read("$section(body\n"), "unterminated mark");
  EXPECT_DEATH(read("$(open"), "unterminated mark");
  EXPECT_DEATH(read("$unknown"), "unknown mark");
  EXPECT_DEATH(read("$if(f) never closed"), "missing \\$endif");
}

// Lines after a line feed start at the indentation only once text follows:
// a value spanning the buffer keeps its indentation.
TEST(LineText, IndentsLazily) {
  std::ostringstream out;
  LineText lines(out, 3, LineText::FRAGMENT_BUFFER);
  const std::string value = std::string(600, 'x') + "\n" + std::string(600, 'y');
  lines.line_feed();
  lines.value(value, 5, true);
  lines.line_feed();
  lines.text("z", 1);
  lines.line_feed();
  lines.finish();
  EXPECT_EQ(out.str(), "\n   " + std::string(600, 'x') + "\n" + std::string(8, ' ') +
                           std::string(600, 'y') + "\n   z\n   ");
}

}  // namespace
