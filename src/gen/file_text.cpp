#include "gen/file_text.h"

void FileText::section(const TemplateSection &section, unsigned column) {
  // After the text before it, with the indentation due there.
  lines.finish();
  section.write(out, indent + column);
}

void FileText::section(const TemplateSection &section, unsigned column, Spacing spacing) {
  // The section indents its first line itself: the indentation due at the
  // mark's line is left out, and due again after the section's last line.
  lines.finish_trimmed();
  column += indent;
  if (placed)
    placed->restart(out, column, spacing);
  else
    placed.emplace(out, column, spacing);
  section.write(placed->stream(), column);
  placed->finish();
  lines.blanks();
}
