// Placing a computed section's lines: empty lines at its ends dropped,
// lines of blanks emptied, the first line indented when the section left
// that to its caller, the spacing its place needs.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "gen/block_sink.h"
#include "gen/line_text.h"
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

// An output with a block the placer writes into in place, like a file's;
// small, so that sections fill it many times over.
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

TEST(SectionLines, WritingIntoTheOutputsBlockPlacesTheSame) {
  // Sections of all kinds, one after another, written in pieces of many
  // sizes, a character at a time and into the placer's room, into a plain
  // stream and into a block.
  std::string rows;
  for (int i = 0; i < 4000; ++i) {
    rows += "    row(" + std::to_string(i) + ");\n";
    if (i % 7 == 0)
      rows += i % 2 ? "  \n\n" : "\n\n\n";
    if (i % 11 == 0)
      rows += "    tail  \n";
  }
  const std::string long_line = "  " + std::string(70000, 'x') + "\n";
  const std::string texts[] = {
      rows,
      rows + "\n \n",
      rows + "\n\n\n",
      "\n\n" + rows + "  unended",
      rows + long_line + rows,
      long_line + "\n\n\n" + long_line,
      std::string(20000, ' ') + "\n" + rows + std::string(30000, '\n') + rows + std::string(20000, ' '),
      "  a\n   \n\t\n  b\n",
      "\n \n",
  };
  const Spacing spacings[] = {Spacing::tight, Spacing::blank_before, Spacing::blank_after};
  for (std::size_t piece : {std::size_t(1), std::size_t(17), std::size_t(300), std::size_t(5000),
                            std::size_t(200000)}) {
    std::ostringstream plain;
    BlockText block(1 << 15);
    std::ostream in_block(&block);
    SectionLines to_plain(plain, 0, Spacing::tight);
    SectionLines to_block(in_block, 0, Spacing::tight);
    unsigned n = 0;
    for (const std::string &text : texts)
      for (Spacing spacing : spacings) {
        const unsigned column = n++ % 3 * 2;
        for (SectionLines *lines : {&to_plain, &to_block}) {
          lines->restart(lines == &to_plain ? static_cast<std::ostream &>(plain) : in_block, column,
                         spacing);
          for (std::size_t at = 0; at < text.size(); at += piece) {
            const std::string part = text.substr(at, piece);
            if (part.size() == 1) {
              lines->stream().put(part[0]);
            } else if (at / piece % 2 && lines->make_room(part.size())) {
              // Filled in place, as a writer that builds its text there.
              std::memcpy(lines->room(), part.data(), part.size());
              lines->advance(part.size());
            } else {
              lines->stream().write(part.data(), static_cast<std::streamsize>(part.size()));
            }
          }
          lines->finish();
        }
        // Text around the sections, written to the output itself.
        plain << "/* between */\n";
        in_block << "/* between */\n";
      }
    in_block.flush();
    EXPECT_TRUE(block.text() == plain.str()) << "in pieces of " << piece;
    EXPECT_TRUE(in_block.good());
  }
}

TEST(SectionLines, LineTextFillingTheRoomInPlaceWritesTheSame) {
  // Lines written through a LineText straight into a block's room, small
  // and large pieces, values with line feeds, long runs of blanks: the same
  // text as into a plain stream, also with text written around it.
  auto write = [](std::ostream &out) {
    LineText lines(out, 3);
    lines.blanks();
    const std::string large(70000, 'y');
    for (int i = 0; i < 3000; ++i) {
      lines << "x = " << std::to_string(i) << ';';
      lines.line_feed();
      if (i % 97 == 0) {
        lines.value("first\nsecond\n", 6);
        lines.line_feed();
      }
      if (i % 1000 == 0) {
        lines << large;
        lines.line_feed();
      }
    }
    lines.finish_trimmed();
    out << "/* after */\n";
    lines << "again";
    lines.finish();
  };
  std::ostringstream plain;
  write(plain);
  for (std::size_t size : {std::size_t(300), std::size_t(1) << 15}) {
    BlockText block(size);
    std::ostream in_block(&block);
    write(in_block);
    in_block.flush();
    EXPECT_TRUE(block.text() == plain.str()) << "block of " << size;
    std::ostringstream placed;
    SectionLines lines(placed, 0, Spacing::tight);
    write(lines.stream());
    lines.finish();
    BlockText section_block(size);
    std::ostream section_out(&section_block);
    SectionLines in_place(section_out, 0, Spacing::tight);
    write(in_place.stream());
    in_place.finish();
    section_out.flush();
    EXPECT_TRUE(section_block.text() == placed.str()) << "block of " << size;
  }
}

}  // namespace
