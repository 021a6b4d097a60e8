// Reads the tool's templates at build time and writes each as a C++
// function that makes the calls of a rendering (template_output.h), with
// the tables of its names (template_nodes.h), so that the tool parses none
// of them when it runs:
//   quorrel_prepare_templates OUTPUT.cpp STEM=FILE.tpl...
// Each STEM names the array skel_STEM that holds the template's text; the
// tables are found by that array's address. A malformed template stops the
// build with the message the tool would give.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "gen/template_reader.h"
#include "skel_prep/prep_files.h"

namespace {

void write_names(std::ostream &out, const std::string &array, const std::vector<std::string> &names) {
  if (names.empty())
    return;
  out << "const char *const " << array << "[] = {";
  for (const std::string &name : names)
    out << "\n    " << cpp_literal(name) << ",";
  out << "\n};\n";
}

void write_index(std::ostream &out, const std::string &array, const std::vector<std::string> &names) {
  if (names.empty())
    return;
  std::vector<TemplateName> index;
  for (std::size_t i = 0; i < names.size(); ++i)
    index.push_back(TemplateName{names[i].c_str(), template_name_hash(names[i].c_str()),
                                 static_cast<int>(i)});
  std::sort(index.begin(), index.end(), template_name_before);
  out << "const TemplateName " << array << "[] = {";
  for (const TemplateName &named : index)
    out << "\n    {" << cpp_literal(named.name) << ", " << named.hash << "u, " << named.slot << "},";
  out << "\n};\n";
}

// A name as a comment, when it is a plain identifier.
std::string comment(const std::string &name) {
  for (const char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
      return "";
  return "  // " + name;
}

// The statements of a rendering: calls on the TemplateOutput `o`.
const StepWriters RENDERING_STEPS = {
    [](std::ostream &out, const ReadTemplate &tpl, const TemplateNode &node,
       const std::string &pad) {
      out << pad << "o.text(" << cpp_literal(tpl.texts.substr(node.offset, node.size)) << ", "
          << node.size << ", " << node.line_feeds << ");\n";
    },
    [](std::ostream &out, const ReadTemplate &, const TemplateNode &node,
       const std::string &pad) {
      out << pad << "o.value(" << node.slot << ", " << node.column << ", "
          << (node.starts_line ? "true" : "false") << ");\n";
    },
    [](const ReadTemplate &tpl, const TemplateNode &node) {
      return std::string("if (") + (node.negated ? "!" : "") + "o.flag(" +
             std::to_string(node.slot) + ")) {" + comment(tpl.flag_names[node.slot]);
    }};

void write_tables(std::ostream &out, const std::string &stem, const ReadTemplate &tpl) {
  out << "\n// " << stem << ".tpl\n";
  out << "void render_" << stem << "(TemplateOutput &o) {\n";
  write_steps(out, tpl, 0, static_cast<unsigned>(tpl.nodes.size()), 1, RENDERING_STEPS);
  out << "}\n";
  write_names(out, "values_" + stem, tpl.value_names);
  write_names(out, "flags_" + stem, tpl.flag_names);
  write_index(out, "value_index_" + stem, tpl.value_names);
  write_index(out, "flag_index_" + stem, tpl.flag_names);
  const auto or_null = [&stem](bool present, const char *prefix) {
    return present ? prefix + stem : std::string("nullptr");
  };
  out << "const TemplateTables tables_" << stem << " = {\n    render_" << stem
      << ", nullptr, 0, nullptr,\n    " << or_null(!tpl.value_names.empty(), "values_") << ", "
      << tpl.value_names.size() << ", " << or_null(!tpl.flag_names.empty(), "flags_") << ", "
      << tpl.flag_names.size() << ",\n    " << or_null(!tpl.value_names.empty(), "value_index_")
      << ", " << or_null(!tpl.flag_names.empty(), "flag_index_") << "};\n";
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cerr << "usage: quorrel_prepare_templates OUTPUT.cpp STEM=FILE.tpl...\n";
    return 1;
  }
  std::ostringstream out;
  out << "// Generated from src/skels/*.tpl by src/skel_prep; edit the templates instead.\n"
         "#include \"gen/template_nodes.h\"\n"
         "#include \"gen/template_output.h\"\n"
         "#include \"skels.h\"\n\n"
         "namespace {\n";
  std::vector<std::string> stems;
  const bool read = read_template_arguments(
      "quorrel_prepare_templates", argc, argv,
      [&out, &stems](const std::string &stem, const ReadTemplate &tpl) {
        write_tables(out, stem, tpl);
        stems.push_back(stem);
        return true;
      });
  if (!read)
    return 1;
  out << "\nconst PreparedTemplate prepared[] = {";
  for (const std::string &stem : stems)
    out << "\n    {\"" << stem << "\", skel_" << stem << ", &tables_" << stem << "},";
  out << "\n    {nullptr, nullptr, nullptr},\n};\n\n}  // namespace\n\n"
         "const PreparedTemplate *prepared_templates() { return prepared; }\n\n"
         "const TemplateTables *prepared_template(const char *text) {\n"
         "  for (const PreparedTemplate *p = prepared; p->name; ++p)\n"
         "    if (p->text == text)\n"
         "      return p->tables;\n"
         "  return nullptr;\n"
         "}\n";
  if (!write_prepared_file("quorrel_prepare_templates", argv[1], out.str()))
    return 1;
  return 0;
}
