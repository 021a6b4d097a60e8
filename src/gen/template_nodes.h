// A template as read (template_reader.h): its marks as a table of nodes,
// its fixed texts and the names of its variables, flags and sections by
// slot. The build turns each template of src/skels into a C++ value type
// from it (src/skel_prep).
#pragma once

#include <cstddef>

struct TemplateNode {
  enum Kind : unsigned char { TEXT, VALUE, CONDITION, SECTION };
  // SECTION: written where its mark stands ($section), or placed as whole
  // lines with the spacing its mark names ($lines).
  enum Place : unsigned char { AT_MARK, TIGHT, BLANK_BEFORE, BLANK_AFTER };
  unsigned char kind;
  unsigned char place;  // SECTION
  bool starts_line;   // VALUE: only blanks stand before the mark
  bool negated;       // CONDITION: $if(!flag)
  int slot;           // VALUE, CONDITION, SECTION: the name's slot
  unsigned column;    // VALUE, SECTION: offset of the mark in its template line
  unsigned offset;    // TEXT: where its text starts in the fixed texts
  unsigned size;      // TEXT: its length
  unsigned line_feeds;  // TEXT: how many line feeds it holds
  unsigned else_at;   // CONDITION: first node of the $else passage
  unsigned end_at;    // CONDITION: first node after the $endif
};
