// Writes the small per-option templates of src/skels as C++ value types, at
// build time:
//   quorrel_prepare_fragments OUTPUT.h STEM=FILE.tpl...
// For each STEM, the struct STEM_fragment has a std::string_view member per
// variable and a bool member per flag of the template, named as there, and
// write(out) writes the template's text with them: fixed text in pieces of
// known length, a call per line feed and per value, the flags' passages as
// plain conditions. The text thus lives only in the template, and a call
// site that names a variable the template lacks does not compile.
//
// The writer `out` follows the engine's rules (template_engine.h); see
// LineText: text(data, size) writes text without line feeds, line_feed()
// ends a line (the base indentation follows with the next text),
// new_line(data, size) is line_feed() and text(data, size) in one step, and
// value(text, column, starts_line) writes a value whose mark stands at
// `column` of its line.
#include <cctype>
#include <cstdio>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gen/template_reader.h"
#include "skel_prep/prep_files.h"

namespace {

// A name that can stand as a member: an identifier, not a keyword the
// templates could plausibly use, not taken by the struct itself.
bool usable_name(const std::string &name) {
  static const std::set<std::string> taken = {
      "o", "Out", "write", "fragment_value_names", "fragment_values", "fragment_flag_names",
      "fragment_flags", "fragment_text", "bool", "char", "int", "long", "short", "unsigned",
      "signed", "float", "double", "void", "const", "static", "struct", "class", "enum", "union",
      "default", "case", "if", "else", "for", "while", "do", "return", "switch", "break",
      "continue", "goto", "auto", "register", "extern", "volatile", "inline", "new", "delete",
      "this", "template", "typename", "namespace", "using", "public", "private", "protected",
      "friend", "operator", "true", "false", "sizeof", "typedef", "virtual", "explicit",
      "mutable", "try", "catch", "throw"};
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])))
    return false;
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
      return false;
  return !taken.count(name);
}

void write_text(std::ostream &out, const std::string &text, const std::string &pad) {
  std::size_t from = 0;
  bool line_feed = false;  // one is due, not yet written
  while (from <= text.size()) {
    const std::size_t nl = text.find('\n', from);
    const std::size_t end = nl == std::string::npos ? text.size() : nl;
    if (end > from)
      out << pad << (line_feed ? "o.new_line(" : "o.text(")
          << cpp_literal(text.substr(from, end - from)) << ", " << end - from << ");\n";
    else if (line_feed)
      out << pad << "o.line_feed();\n";
    line_feed = false;
    if (nl == std::string::npos)
      break;
    line_feed = true;
    from = nl + 1;
  }
  if (line_feed)
    out << pad << "o.line_feed();\n";
}

// The statements of a fragment's write(): calls on the writer `o`, the
// values and flags being the struct's members.
const StepWriters FRAGMENT_STEPS = {
    [](std::ostream &out, const ReadTemplate &tpl, const TemplateNode &node,
       const std::string &pad) {
      write_text(out, tpl.texts.substr(node.offset, node.size), pad);
    },
    [](std::ostream &out, const ReadTemplate &tpl, const TemplateNode &node,
       const std::string &pad) {
      out << pad << "o.value(" << tpl.value_names[node.slot] << ", " << node.column << ", "
          << (node.starts_line ? "true" : "false") << ");\n";
    },
    [](const ReadTemplate &tpl, const TemplateNode &node) {
      return std::string("if (") + (node.negated ? "!" : "") + tpl.flag_names[node.slot] + ") {";
    }};

bool write_fragment(std::ostream &out, const std::string &stem, const ReadTemplate &tpl) {
  std::set<std::string> names;
  for (const std::string &name : tpl.value_names)
    if (!usable_name(name) || !names.insert(name).second) {
      std::cerr << "quorrel_prepare_fragments: " << stem << ": unusable name " << name << "\n";
      return false;
    }
  for (const std::string &name : tpl.flag_names)
    if (!usable_name(name) || !names.insert(name).second) {
      std::cerr << "quorrel_prepare_fragments: " << stem << ": unusable name " << name << "\n";
      return false;
    }
  out << "\n// " << stem << ".tpl\n"
      << "struct " << stem << "_fragment {\n";
  for (const std::string &name : tpl.value_names)
    out << "  std::string_view " << name << ";\n";
  for (const std::string &name : tpl.flag_names)
    out << "  bool " << name << " = false;\n";
  out << "\n  template <typename Out>\n  void write(Out &o) const {\n";
  write_steps(out, tpl, 0, static_cast<unsigned>(tpl.nodes.size()), 2, FRAGMENT_STEPS);
  out << "  }\n\n";
  // The members by name, for tests that render the template through the
  // engine with the same bindings.
  out << "  static constexpr const char *fragment_value_names[] = {";
  for (const std::string &name : tpl.value_names)
    out << cpp_literal(name) << ", ";
  out << "nullptr};\n"
      << "  static constexpr std::string_view " << stem << "_fragment::*fragment_values[] = {";
  for (const std::string &name : tpl.value_names)
    out << "&" << stem << "_fragment::" << name << ", ";
  out << "nullptr};\n"
      << "  static constexpr const char *fragment_flag_names[] = {";
  for (const std::string &name : tpl.flag_names)
    out << cpp_literal(name) << ", ";
  out << "nullptr};\n"
      << "  static constexpr bool " << stem << "_fragment::*fragment_flags[] = {";
  for (const std::string &name : tpl.flag_names)
    out << "&" << stem << "_fragment::" << name << ", ";
  out << "nullptr};\n"
      << "  static constexpr const char *fragment_text = skel_" << stem << ";\n"
      << "};\n";
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cerr << "usage: quorrel_prepare_fragments OUTPUT.h STEM=FILE.tpl...\n";
    return 1;
  }
  std::ostringstream out;
  out << "// Generated from src/skels/*.tpl by src/skel_prep/prepare_fragments.cpp; edit the\n"
         "// templates instead.\n"
         "#pragma once\n\n"
         "#include <string_view>\n\n"
         "#include \"skels.h\"\n";
  const bool read = read_template_arguments(
      "quorrel_prepare_fragments", argc, argv,
      [&out](const std::string &stem, const ReadTemplate &tpl) {
        return write_fragment(out, stem, tpl);
      });
  if (!read || !write_prepared_file("quorrel_prepare_fragments", argv[1], out.str()))
    return 1;
  return 0;
}
