// Placing a computed section's lines: empty lines at its ends dropped,
// lines of blanks emptied, the first line indented when the section left
// that to its caller, the spacing its place needs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gen/section_lines.h"

namespace {

// The text written in pieces of `piece` characters.
std::string place(const std::string &text, unsigned column, Spacing spacing, std::size_t piece) {
  std::ostringstream out;
  SectionLines lines(out, column, spacing);
  for (std::size_t at = 0; at < text.size(); at += piece)
    lines.stream().write(text.data() + at, static_cast<std::streamsize>(text.substr(at, piece).size()));
  lines.finish();
  return out.str();
}

TEST(SectionLines, PlacesLinesWhateverPiecesTheyComeIn) {
  struct Case {
    const char *text;
    unsigned column;
    Spacing spacing;
    const char *expected;
  };
  const Case cases[] = {
      {"  a\n\n  b\n", 2, Spacing::tight, "  a\n\n  b\n"},
      {"a\nb", 2, Spacing::tight, "  a\nb\n"},
      {"\n  \n  a\n", 2, Spacing::tight, "  a\n"},
      {"  a\n\n \n", 2, Spacing::tight, "  a\n"},
      {"  a\n   \n\t\n  b\n", 2, Spacing::tight, "  a\n\n\n  b\n"},
      {"  a  \n", 2, Spacing::tight, "  a  \n"},
      {"  a\n", 2, Spacing::blank_before, "\n  a\n"},
      {"  a\n", 2, Spacing::blank_after, "  a\n\n"},
      {"\n \n", 2, Spacing::blank_before, ""},
      {"\n \n", 2, Spacing::blank_after, ""},
  };
  for (const Case &c : cases)
    for (std::size_t piece : {std::size_t(1), std::size_t(3), std::size_t(1000)})
      EXPECT_EQ(place(c.text, c.column, c.spacing, piece), c.expected) << c.text << " in " << piece;
}

TEST(SectionLines, LongSectionsKeepTheirEmptyLinesInside) {
  // More than the placer buffers at once, with runs of empty lines and
  // lines split across its blocks.
  std::string text, expected;
  for (int i = 0; i < 3000; ++i) {
    const std::string row = "    row(" + std::to_string(i) + ");\n";
    text += row;
    expected += row;
    if (i % 7 == 0) {
      text += "  \n\n";
      expected += "\n\n";
    }
  }
  // The empty lines after the last row are dropped.
  const std::string trailing = text + "\n \n";
  EXPECT_TRUE(place(trailing, 4, Spacing::tight, trailing.size()) == expected);
  EXPECT_TRUE(place(trailing, 4, Spacing::tight, 4093) == expected);
}

TEST(SectionLines, RestartsForTheNextSection) {
  std::ostringstream out;
  SectionLines lines(out, 2, Spacing::blank_after);
  lines.stream() << "a\n\n";
  lines.finish();
  lines.restart(out, 4, Spacing::blank_before);
  lines.stream() << "b";
  lines.finish();
  EXPECT_EQ(out.str(), "  a\n\n\n    b\n");
}

}  // namespace
