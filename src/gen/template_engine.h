// The one engine that writes every piece of generated text.
//
// A template is fixed text with these marks:
//   $(name)        a text variable or a computed section, written at the
//                  column where the mark stands in its template line
//   $if(flag) ... $else ... $endif, $if(!flag)
//                  passages written only when the flag holds; they nest. A
//                  directive alone on its line takes its line feed with it.
//   $t             a tab        $$  a dollar sign
//   $\ at the end of a line joins it to the next (drops the line feed)
// After every line feed of the fixed text the base indentation is written.
// A multi-line section, or a value whose mark opens its line (after blanks
// only), is indented to base + the mark's column; a value within running
// text (a description in a comment) only to the base.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Writes a value at a column: every line after the first is indented by
// `indent` blanks, and a final line feed is not followed by blanks.
void generate_string(const std::string &value, std::ostream &out, unsigned indent);

class CompiledTemplate;

// What a template's marks refer to, for one rendering.
class TemplateBindings {
 public:
  using Section = std::function<void(std::ostream &, unsigned)>;

  TemplateBindings &var(const char *name, const std::string &value);
  TemplateBindings &flag(const char *name, bool value);
  // A computed section; when `text` is non-empty it is written instead.
  TemplateBindings &section(const char *name, Section writer, const std::string *text = nullptr);

 private:
  friend class CompiledTemplate;
  struct SectionEntry {
    const char *name;
    Section writer;
    const std::string *text;
  };
  std::vector<std::pair<const char *, const std::string *>> vars;
  std::vector<std::pair<const char *, bool>> flags;
  std::vector<SectionEntry> sections;
};

class CompiledTemplate {
 public:
  // Reads the marks of the text once; a malformed mark is a bug in the tool
  // and aborts with the template's name.
  CompiledTemplate(const char *name, const char *text);
  ~CompiledTemplate();
  CompiledTemplate(const CompiledTemplate &) = delete;
  CompiledTemplate &operator=(const CompiledTemplate &) = delete;

  // Writes the template. A mark with no binding aborts: a misspelt or
  // forgotten name never produces silently wrong code.
  void render(const TemplateBindings &bindings, std::ostream &out, unsigned indent) const;

  struct Node;

 private:
  const char *name;
  std::vector<Node> nodes;
};
