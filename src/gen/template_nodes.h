// A template as the engine walks it: its marks as a table of nodes, its
// fixed texts and the names of its variables and flags by slot. Read either
// at run time (template_reader.h) or at build time into C++ tables
// (src/skel_prep), so that the tool's own templates are ready at start.
#pragma once

#include <cstddef>
#include <cstring>

struct TemplateNode {
  enum Kind : unsigned char { TEXT, VALUE, CONDITION };
  unsigned char kind;
  bool starts_line;   // VALUE: only blanks stand before the mark
  bool negated;       // CONDITION: $if(!flag)
  int slot;           // VALUE, CONDITION: the name's slot
  unsigned column;    // VALUE: offset of the mark in its template line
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

class TemplateOutput;

struct TemplateTables {
  // Made at build time: writes the template, in place of walking nodes.
  void (*render)(TemplateOutput &out);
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

// A template of src/skels as made at build time.
struct PreparedTemplate {
  const char *name;  // the file's stem
  const char *text;  // the array skel_<name>
  const TemplateTables *tables;
};

// All of them, ended by an entry with a null name.
const PreparedTemplate *prepared_templates();

// The tables made at build time for a template text of src/skels (a skel_
// array), or null.
const TemplateTables *prepared_template(const char *text);
