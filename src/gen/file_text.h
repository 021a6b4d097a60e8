// The writer of the file-level templates' value types (the source, the
// header, the included getopt_long, the closing statements of the parse
// functions): a LineText over the output stream, with the computed
// sections those templates hold. A section written where its mark stands
// follows what went before in the stream; a section of whole lines is
// placed through SectionLines, set up once for all of them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "gen/line_text.h"
#include "gen/section_lines.h"
#include "gen/template_section.h"

class FileText {
 public:
  FileText(std::ostream &out, unsigned indent) : out(out), indent(indent), lines(out, indent) {}
  FileText(const FileText &) = delete;
  FileText &operator=(const FileText &) = delete;

  // The steps of a value type (skel_fragments.h), as LineText has them.
  void text(const char *data, std::size_t size) { lines.text(data, size); }
  void line_feed() { lines.line_feed(); }
  void new_line(const char *data, std::size_t size) { lines.new_line(data, size); }
  void value(std::string_view text, unsigned column, bool starts_line) {
    lines.value(text, column, starts_line);
  }
  // A $section mark at `column` of its template line.
  void section(const TemplateSection &section, unsigned column);
  // A $lines mark at `column`, placed with `spacing`.
  void section(const TemplateSection &section, unsigned column, Spacing spacing);

  // Hands over the rest.
  void finish() { lines.finish(); }

 private:
  std::ostream &out;
  unsigned indent;
  LineText lines;
  std::optional<SectionLines> placed;
};
