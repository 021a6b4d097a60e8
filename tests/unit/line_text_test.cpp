// The file's writer placing a section of lines (a $lines mark) as the
// section writes its steps: empty lines at its ends dropped, lines of
// blanks emptied, the first line at the mark's column, its last line
// ended, the spacing its place asks for, no trace of a section that writes
// nothing; and the same text whether it is gathered or written in place
// into the output's block.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gen/block_sink.h"
#include "gen/line_text.h"
#include "gen/template_section.h"

namespace {

using Steps = std::function<void(LineText &)>;

void put(LineText &out, const std::string &text) { out.text(text.data(), text.size()); }

// The section written at a $lines mark at `column`, between two lines of
// fixed text of a file at base indentation `base`.
std::string placed(const Steps &steps, unsigned column, Spacing spacing, unsigned base = 0) {
  std::ostringstream out;
  LineText lines(out, base);
  lines.text("{", 1);
  lines.line_feed();
  lines.section(TemplateSection::of(steps), column, spacing);
  lines.text("}", 1);
  lines.finish();
  return out.str();
}

TEST(PlacedSection, EmptyLinesAndBlanksFollowTheRules) {
  struct Case {
    const char *name;
    Steps steps;
    unsigned column;
    Spacing spacing;
    const char *expected;
    bool from_base = true;  // its lines start at the base indentation
  };
  const Case cases[] = {
      {"lines at the column, empty lines inside kept",
       [](LineText &o) { put(o, "a"); o.line_feed(); o.line_feed(); put(o, "b"); o.line_feed(); },
       2, Spacing::tight, "{\n  a\n\n  b\n}"},
      {"empty lines and lines of blanks at the start dropped",
       [](LineText &o) { o.line_feed(); put(o, "  "); o.line_feed(); put(o, "\t"); o.line_feed(); put(o, "a"); o.line_feed(); },
       2, Spacing::tight, "{\n  a\n}"},
      {"empty lines and lines of blanks at the end dropped",
       [](LineText &o) { put(o, "a"); o.line_feed(); o.line_feed(); put(o, " "); o.line_feed(); put(o, "\t "); },
       2, Spacing::tight, "{\n  a\n}"},
      {"lines of blanks and tabs inside written empty",
       [](LineText &o) { put(o, "a"); o.line_feed(); put(o, "   "); o.line_feed(); put(o, "\t"); o.line_feed(); put(o, "b"); },
       2, Spacing::tight, "{\n  a\n\n\n  b\n}"},
      {"blanks before text on a line kept, after it too",
       [](LineText &o) { put(o, "  "); put(o, "\t"); put(o, "a  "); o.new_line("  ", 2); put(o, "b"); },
       2, Spacing::tight, "{\n    \ta  \n    b\n}"},
      {"the last line ended",
       [](LineText &o) { put(o, "a"); o.line_feed(); put(o, "b"); }, 4, Spacing::tight,
       "{\n    a\n    b\n}"},
      {"an empty line first",
       [](LineText &o) { o.line_feed(); put(o, "a"); o.line_feed(); }, 2, Spacing::blank_before,
       "{\n\n  a\n}"},
      {"an empty line after",
       [](LineText &o) { put(o, "a"); o.line_feed(); o.line_feed(); }, 2, Spacing::blank_after,
       "{\n  a\n\n}"},
      {"nothing: no trace",
       [](LineText &) {}, 2, Spacing::blank_before, "{\n}"},
      {"lines of blanks alone: no trace, no spacing",
       [](LineText &o) { o.line_feed(); put(o, " \t"); o.line_feed(); o.new_line("  ", 2); },
       2, Spacing::blank_after, "{\n}"},
      {"a value's lines at its column, its lines of blanks empty",
       [](LineText &o) { put(o, "f ("); o.value("a,\n  \n\nb);", 0, false); o.line_feed(); o.value("x\n y", 2, true); },
       2, Spacing::tight, "{\n  f (a,\n\n\n  b);\n  x\n     y\n}"},
      {"a value's last line feed ends its line, the text after starts the next",
       [](LineText &o) { o.value("\n\ncase 1;\n", 0, true); put(o, "break;"); o.line_feed(); },
       2, Spacing::tight, "{\n  case 1;\nbreak;\n}", false},
      {"a value of blanks alone is no text",
       [](LineText &o) { put(o, "a"); o.line_feed(); o.value("  ", 2, true); o.line_feed(); o.value(" \n\t", 2, true); },
       2, Spacing::tight, "{\n  a\n}"},
      {"a section of lines within another follows its rules",
       [](LineText &o) {
         put(o, "head"); o.line_feed(); o.line_feed();
         static const Steps inner = [](LineText &i) { i.line_feed(); put(i, "x"); i.line_feed(); i.line_feed(); };
         o.section(TemplateSection::of(inner), 2, Spacing::tight);
         put(o, "tail");
       },
       2, Spacing::blank_after, "{\n  head\n\n    x\n  tail\n\n}"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(placed(c.steps, c.column, c.spacing), c.expected) << c.name;
    if (!c.from_base)
      continue;
    // At a base indentation, the column is counted from it.
    std::string indented = c.expected;
    for (std::size_t at = indented.find('\n'); at != std::string::npos && at + 1 < indented.size();
         at = indented.find('\n', at + 1))
      if (indented[at + 1] != '\n')
        indented.insert(at + 1, "   ");
    EXPECT_EQ(placed(c.steps, c.column, c.spacing, 3), indented) << c.name << ", at 3";
  }
}

TEST(PlacedSection, TheWriterLeavesThePlacingAfterTheSection) {
  // Fixed text of the file keeps its lines of indentation and empty lines.
  std::ostringstream out;
  LineText lines(out, 2);
  const Steps steps = [](LineText &o) { put(o, "a"); };
  lines.line_feed();
  lines.line_feed();
  lines.section(TemplateSection::of(steps), 0, Spacing::tight);
  lines.line_feed();
  lines.text("b", 1);
  lines.finish();
  EXPECT_EQ(out.str(), "\n  \n  a\n  \n  b");
}

TEST(PlacedSectionDeathTest, SpacingWithinAPlacedSectionIsABug) {
  const Steps inner = [](LineText &o) { put(o, "x"); };
  const Steps outer = [&inner](LineText &o) {
    o.section(TemplateSection::of(inner), 0, Spacing::blank_after);
  };
  EXPECT_DEATH(placed(outer, 0, Spacing::tight), "bug found");
}

// An output with a block the writer fills in place, like a file's; small,
// so that sections fill it many times over.
class BlockText : public BlockSink {
 public:
  explicit BlockText(std::size_t size) : block(size) { setp(block.data(), block.data() + size); }
  std::string text() {
    sync();
    return written;
  }

 protected:
  int sync() override {
    written.append(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(block.data(), block.data() + block.size());
    return 0;
  }
  int_type overflow(int_type c) override {
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
      sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

 private:
  std::vector<char> block;
  std::string written;
};

// The rules applied to a whole text afterwards, line by line.
std::string placed_afterwards(const std::string &text, Spacing spacing) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(text.substr(from, nl - from));
  lines.push_back(text.substr(from));
  for (std::string &line : lines)
    if (line.find_first_not_of(" \t") == std::string::npos)
      line.clear();
  std::size_t first = 0, last = lines.size();
  while (first < last && lines[first].empty())
    ++first;
  while (last > first && lines[last - 1].empty())
    --last;
  if (first == last)
    return "";
  std::string placed = spacing == Spacing::blank_before ? "\n" : "";
  for (std::size_t i = first; i < last; ++i)
    placed += lines[i] + "\n";
  return spacing == Spacing::blank_after ? placed + "\n" : placed;
}

TEST(PlacedSection, LongSectionsArePlacedAsTheirWholeTextWouldBe) {
  // Sections longer than any buffer, with runs of empty lines and lines of
  // blanks, long lines, values with empty lines and long runs of blanks
  // held back; written as they come, gathered or in place into the
  // output's block, and placed afterwards from the text a writer outside a
  // section writes for them.
  const std::string large(70000, 'y');
  const std::string blanks(40000, ' ');
  const Steps rows = [&](LineText &o) {
    for (int i = 0; i < 3000; ++i) {
      const std::string row = "row(" + std::to_string(i) + ");";
      o.new_line(row.data(), row.size());
      if (i % 7 == 0) {
        o.line_feed();
        put(o, "  ");
        o.line_feed();
      }
      if (i % 97 == 0)
        o.value("first\n\nsecond\n", 6, true);
      if (i % 1000 == 0) {
        put(o, blanks);
        o.line_feed();
        put(o, blanks);
        put(o, large);
        o.line_feed();
      }
    }
    o.line_feed();
    o.line_feed();
  };
  std::ostringstream raw_rows;
  {
    LineText raw(raw_rows, 3);
    rows(raw);
    raw.finish();
  }
  std::string expected;
  for (Spacing spacing : {Spacing::tight, Spacing::blank_before, Spacing::blank_after})
    expected += placed_afterwards(raw_rows.str(), spacing) + " /* between */\n";
  expected += " ";  // the indentation due at the end

  auto write = [&](std::ostream &stream) {
    LineText lines(stream, 1);
    for (Spacing spacing : {Spacing::tight, Spacing::blank_before, Spacing::blank_after}) {
      lines.section(TemplateSection::of(rows), 2, spacing);
      lines.text("/* between */", 13);
      lines.line_feed();
    }
    lines.finish();
  };
  std::ostringstream plain;
  write(plain);
  EXPECT_TRUE(plain.str() == expected);
  for (std::size_t size : {std::size_t(300), std::size_t(1) << 15}) {
    BlockText block(size);
    std::ostream in_block(&block);
    write(in_block);
    in_block.flush();
    EXPECT_TRUE(block.text() == expected) << "block of " << size;
  }
}

}  // namespace
