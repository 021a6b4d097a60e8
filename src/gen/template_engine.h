// The syntax of the templates of src/skels, and the run-time engine that
// renders a template given as text.
//
// A template is fixed text with these marks:
//   $(name)        a text variable, written at the column where the mark
//                  stands in its template line
//   $section(name) a computed section, written where the mark stands and
//                  given that column
//   $lines(name), $lines(name, blank_before), $lines(name, blank_after)
//                  a computed section of whole lines, placed at the column
//                  of the mark, which stands alone on its line: the blanks
//                  before it give the column and the line feed after it goes
//                  with it. The section's empty lines at its ends are dropped
//                  and the spacing named added (section_lines.h); without
//                  one, none ("tight").
//   $if(flag) ... $else ... $endif, $if(!flag)
//                  passages written only when the flag holds; they nest. A
//                  directive alone on its line takes its line feed with it.
//   $t             a tab        $$  a dollar sign
//   $\ at the end of a line joins it to the next (drops the line feed)
// After every line feed of the fixed text the base indentation is written.
// A multi-line value whose mark opens its line (after blanks only) is
// indented to base + the mark's column; a value within running text (a
// description in a comment) only to the base.
//
// The build turns every template of src/skels into a C++ value type
// (src/skel_prep/prepare_fragments.cpp) that writes it. The engine below
// renders a template from its text instead, read at its first use; it knows
// variables, flags and sections bound by name ($(name) bound to a section),
// not the section marks above. Compiling a template gives every distinct
// name a slot; a rendering fills the slots from its bindings once and then
// writes the template with no name looked up per mark, collecting the text
// in blocks for the stream's buffer.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes a value at a column: every line after the first is indented by
// `indent` blanks, and a final line feed is not followed by blanks.
void generate_string(const std::string &value, std::ostream &out, unsigned indent);

class CompiledTemplate;
class TemplateOutput;
struct TemplateTables;

// What a template's marks refer to, for one rendering. The names are
// string literals and the values are referred to, not copied: a binding
// lives no longer than the expression or block that renders with it. Up to
// two dozen bindings are held without allocating.
class TemplateBindings {
 public:
  using Section = std::function<void(std::ostream &, unsigned)>;

  TemplateBindings &var(const char *name, const std::string &value) {
    add(Entry{name, &value, 0, VAR, false});
    return *this;
  }
  TemplateBindings &flag(const char *name, bool value) {
    add(Entry{name, nullptr, 0, FLAG, value});
    return *this;
  }
  // A computed section; when `text` is non-empty it is written instead.
  TemplateBindings &section(const char *name, Section writer, const std::string *text = nullptr);

 private:
  friend class CompiledTemplate;
  enum Kind : unsigned char { VAR, FLAG, SECTION };
  struct Entry {
    const char *name;
    const std::string *value;  // VAR: the value; SECTION: the stored text
    std::size_t section;       // SECTION: index in `sections`
    Kind kind;
    bool flag;
  };
  static constexpr std::size_t INLINE = 24;

  void add(const Entry &entry) {
    if (count < INLINE)
      inline_entries[count] = entry;
    else
      more.push_back(entry);
    ++count;
  }
  std::size_t size() const { return count; }
  const Entry &at(std::size_t i) const { return i < INLINE ? inline_entries[i] : more[i - INLINE]; }

  Entry inline_entries[INLINE];
  std::size_t count = 0;
  std::vector<Entry> more;
  std::vector<Section> sections;
};

class CompiledTemplate {
 public:
  // Reads the marks of the text once; a malformed mark, or a section mark,
  // is a bug in the tool and aborts with the template's name.
  CompiledTemplate(const char *name, const char *text);
  ~CompiledTemplate();
  CompiledTemplate(const CompiledTemplate &) = delete;
  CompiledTemplate &operator=(const CompiledTemplate &) = delete;

  // Writes the template. A mark with no binding aborts: a misspelt or
  // forgotten name never produces silently wrong code.
  void render(const TemplateBindings &bindings, std::ostream &out, unsigned indent) const;

 private:
  struct Owned;
  // The slot of each binding, by its position: a call site binds the same
  // names in the same order at every rendering, so the names are looked up
  // only the first time (and when a call site binds other names there).
  struct CachedSlot {
    const char *literal;  // the name as bound, a string literal
    int kind;
    int slot;  // -1: no mark of the template has the name
  };
  int slot_of(const TemplateBindings::Entry &entry, std::size_t position) const;
  // Writes the nodes from `begin` up to `end`.
  void walk(unsigned begin, unsigned end, TemplateOutput &out) const;

  const char *name;
  const TemplateTables *tables;
  std::unique_ptr<Owned> owned;  // the tables and what they point into
  // Grown to the most bindings a rendering had; empty entries match none.
  mutable std::unique_ptr<CachedSlot[]> cache;
  mutable std::size_t cached = 0;
};
