// A template as read (template_reader.h): its marks as a table of nodes,
// its fixed texts and the names of its variables, flags and sections by
// slot. The build turns each template of src/skels into a C++ value type
// from it (src/skel_prep); the engine walks the nodes of a template it is
// given as text.
#pragma once

#include <cstddef>
#include <cstring>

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

// A name and its slot, in an index sorted by hash, then name: a lookup
// compares numbers, and a name only once it is found.
struct TemplateName {
  const char *name;
  unsigned hash;  // template_name_hash(name)
  int slot;
};

// FNV-1a over the name's bytes.
inline unsigned template_name_hash(const char *name) {
  unsigned hash = 2166136261u;
  for (; *name; ++name)
    hash = (hash ^ static_cast<unsigned char>(*name)) * 16777619u;
  return hash;
}

inline bool template_name_before(const TemplateName &a, const TemplateName &b) {
  return a.hash != b.hash ? a.hash < b.hash : std::strcmp(a.name, b.name) < 0;
}

struct TemplateTables {
  const TemplateNode *nodes;  // in text order; a condition's passages follow it
  unsigned node_count;
  const char *texts;          // the fixed texts, one after the other
  const char *const *value_names;  // by slot
  unsigned value_count;
  const char *const *flag_names;   // by slot
  unsigned flag_count;
  const TemplateName *value_index;  // sorted by template_name_before
  const TemplateName *flag_index;
};
