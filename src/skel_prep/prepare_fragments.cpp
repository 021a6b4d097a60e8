// Writes the templates of src/skels as C++ value types, at build time:
//   quorrel_prepare_fragments OUTPUT.h STEM=FILE.tpl...
// For each STEM, the struct STEM_fragment has a std::string_view member per
// variable, a bool member per flag and a TemplateSection member per
// computed section of the template, named as there, and write(out) writes
// the template's text with them: fixed text in pieces of known length, a
// call per line feed, per value and per section, the flags' passages as
// plain conditions. The text thus lives only in the template, and a call
// site that names a member the template lacks does not compile.
//
// The writer `out` follows the rules of template_reader.h; see LineText:
// text(data, size) writes text without line feeds, line_feed() ends a line
// (the base indentation follows with the next text), new_line(data, size)
// is line_feed() and text(data, size) in one step, and value(text, column,
// starts_line) writes a value whose mark stands at `column` of its
// line. A template with sections needs a writer that writes them
// (LineText): section(s, column) for a $section mark, section(s, column,
// spacing) for a $lines mark.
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
      "o", "Out", "write", "passage", "piece", "std", "TemplateSection", "Spacing", "bool",
      "char", "int", "long", "short", "unsigned", "signed", "float", "double", "void", "const",
      "static", "struct", "class", "enum", "union",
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

// Fixed text of more lines than this is written by a loop over its lines,
// shorter text line by line: the per-option templates, written thousands of
// times, are plain calls, and a file-level template's long passages stay
// short code.
const std::size_t MOST_LINES_WRITTEN_ONE_BY_ONE = 12;

void write_text(std::ostream &out, const std::string &text, const std::string &pad) {
  std::vector<std::string> lines;  // each ended by a line feed, then the rest
  std::size_t from = 0;
  for (std::size_t nl; (nl = text.find('\n', from)) != std::string::npos; from = nl + 1)
    lines.push_back(text.substr(from, nl - from));
  const std::string rest = text.substr(from);
  if (lines.size() > MOST_LINES_WRITTEN_ONE_BY_ONE) {
    out << pad << "{\n"
        << pad << "  static constexpr std::string_view passage[] = {";
    for (const std::string &line : lines)
      out << "\n" << pad << "      " << cpp_literal(line) << ",";
    out << "};\n"
        << pad << "  for (std::string_view piece : passage) {\n"
        << pad << "    if (!piece.empty())\n"
        << pad << "      o.text(piece.data(), piece.size());\n"
        << pad << "    o.line_feed();\n"
        << pad << "  }\n"
        << pad << "}\n";
  } else {
    // A line feed is written with the text of the line it opens.
    bool due = false;
    for (const std::string &line : lines) {
      if (!line.empty())
        out << pad << (due ? "o.new_line(" : "o.text(") << cpp_literal(line) << ", "
            << line.size() << ");\n";
      else if (due)
        out << pad << "o.line_feed();\n";
      due = true;
    }
    if (!rest.empty()) {
      out << pad << (due ? "o.new_line(" : "o.text(") << cpp_literal(rest) << ", " << rest.size()
          << ");\n";
      return;
    }
    if (due)
      out << pad << "o.line_feed();\n";
    return;
  }
  if (!rest.empty())
    out << pad << "o.text(" << cpp_literal(rest) << ", " << rest.size() << ");\n";
}

const char *spacing_of(const TemplateNode &node) {
  switch (node.place) {
    case TemplateNode::BLANK_BEFORE:
      return "Spacing::blank_before";
    case TemplateNode::BLANK_AFTER:
      return "Spacing::blank_after";
    default:
      return "Spacing::tight";
  }
}

// The statements of a fragment's write(): calls on the writer `o`, the
// values, flags and sections being the struct's members.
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
    [](std::ostream &out, const ReadTemplate &tpl, const TemplateNode &node,
       const std::string &pad) {
      // A section at a mark within running text has its later lines at the
      // base indentation, as a value there has.
      out << pad << "o.section(" << tpl.section_names[node.slot] << ", ";
      if (node.place != TemplateNode::AT_MARK)
        out << node.column << ", " << spacing_of(node);
      else
        out << (node.starts_line ? node.column : 0);
      out << ");\n";
    },
    [](const ReadTemplate &tpl, const TemplateNode &node) {
      return std::string("if (") + (node.negated ? "!" : "") + tpl.flag_names[node.slot] + ") {";
    }};

bool write_fragment(std::ostream &out, const std::string &stem, const ReadTemplate &tpl) {
  std::set<std::string> names;
  for (const std::vector<std::string> *kind : {&tpl.value_names, &tpl.flag_names, &tpl.section_names})
    for (const std::string &name : *kind)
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
  for (const std::string &name : tpl.section_names)
    out << "  TemplateSection " << name << ";\n";
  out << "\n  template <typename Out>\n  void write(Out &o) const {\n";
  write_steps(out, tpl, 0, static_cast<unsigned>(tpl.nodes.size()), 2, FRAGMENT_STEPS);
  out << "  }\n};\n";
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cerr << "usage: quorrel_prepare_fragments OUTPUT.h STEM=FILE.tpl...\n";
    return 1;
  }
  std::ostringstream fragments;
  bool sections = false, placed = false;
  const bool read = read_template_arguments(
      "quorrel_prepare_fragments", argc, argv,
      [&](const std::string &stem, const ReadTemplate &tpl) {
        for (const TemplateNode &node : tpl.nodes)
          if (node.kind == TemplateNode::SECTION) {
            sections = true;
            placed = placed || node.place != TemplateNode::AT_MARK;
          }
        return write_fragment(fragments, stem, tpl);
      });
  if (!read)
    return 1;
  std::ostringstream out;
  out << "// Generated from src/skels/*.tpl by src/skel_prep/prepare_fragments.cpp; edit the\n"
         "// templates instead.\n"
         "#pragma once\n\n"
         "#include <string_view>\n";
  if (sections)
    out << "\n#include \"gen/template_section.h\"\n";
  if (placed)
    out << "#include \"gen/line_text.h\"\n";
  out << fragments.str();
  if (!write_prepared_file("quorrel_prepare_fragments", argv[1], out.str()))
    return 1;
  return 0;
}
