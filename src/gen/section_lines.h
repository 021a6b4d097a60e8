// Places a computed section's text in the generated source as it is
// written: whole lines, every one ended by a line feed, the first indented
// to the section's column when the section left that to its caller, lines
// of blanks left empty, the empty lines it starts or ends with dropped, and
// the one empty line its place needs added.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "gen/block_sink.h"

// Where a section's empty lines go: the template writes none around the
// marks, so that a section that writes nothing leaves no trace.
enum class Spacing {
  tight,         // rows, bodies, cases: right between the lines around them
  blank_before,  // a block of statements after others: an empty line first
  blank_after,   // functions or definitions at file level: an empty line after
};

// Writers may also fill its room in place (BlockSink): once the section's
// first line is placed that room lies in the output file's block, so what
// they write there is not copied again on its way to the file.
class SectionLines : public BlockSink {
 public:
  // Writes the placed lines to `target`, whose state records a failed write.
  SectionLines(std::ostream &target, unsigned column, Spacing spacing);
  SectionLines(const SectionLines &) = delete;
  SectionLines &operator=(const SectionLines &) = delete;

  // The stream the section writes to.
  std::ostream &stream() { return out; }
  // Places the last line and the spacing after the section.
  void finish();
  // After finish: places the next section, to `target` (its stream is set
  // up once for all of them).
  void restart(std::ostream &target, unsigned column, Spacing spacing);

 private:
  int_type overflow(int_type c) override;
  int sync() override;
  std::streamsize xsputn(const char *data, std::streamsize size) override;
  // Places the text collected so far.
  void drain();
  void take(const char *data, std::size_t size);
  static const char *next_suspect(const char *data, const char *end);
  // Places a line of `size` characters followed by its line feed.
  void line(const char *data, std::size_t size);
  void open_line(const char *data, std::size_t size);
  void emit(const char *data, std::size_t size);
  bool enter_direct(const char *tail, std::size_t size);
  void leave_direct();

  std::ostream *target;
  std::streambuf *sink;
  unsigned column;
  Spacing spacing;
  bool written = false;    // a line holding more than blanks was placed
  unsigned pending = 0;    // empty lines placed only if more text follows
  std::string partial;     // the start of a line not yet ended
  BlockSink *block = nullptr;  // the target's block, when it can be written in place
  bool direct = false;         // the section writes into that block
  char *placed = nullptr;      // there: the end of the text placed
  const char *kept = nullptr;  // there: the start of what a fill left to look at again
  static constexpr std::size_t DIRECT_TAIL = 1 << 14;  // longest line start carried over
  static constexpr std::size_t DIRECT_ROOM = 1 << 13;  // least room to write into
  static constexpr std::size_t DIRECT_FILL = 1 << 16;  // most written before it is placed
  static constexpr std::streamsize DIRECT = 256;
  char buffer[4096];
  std::ostream out;
};
