/*
 * Turns template files into the pieces of generated C++ source. Each STEM=FILE argument is read
 * whole, parsed and handed to the caller's callback, which can walk the nodes with write_steps.
 * The walk handles nesting and order itself and leaves the wording of each statement to the
 * caller's StepWriters. The finished text is written last, through a temporary file.
 */
#include "skel_prep/prep_files.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

bool read_template_arguments(
    const char *tool, int argc, char **argv,
    const std::function<bool(const std::string &stem, const ReadTemplate &)> &take) {
  for (int i = 2; i < argc; ++i) {
    // The first equals sign splits the argument, so the file's path may contain others.
    const char *eq = std::strchr(argv[i], '=');
    if (!eq) {
      std::cerr << tool << ": expected STEM=FILE, got " << argv[i] << "\n";
      return false;
    }
    const std::string stem(argv[i], static_cast<std::size_t>(eq - argv[i]));
    std::ifstream in(eq + 1, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A failed open shows here; an empty file sets the fail bit on text instead, and so passes as
    // an empty template.
    if (!in) {
      std::cerr << tool << ": cannot read " << (eq + 1) << "\n";
      return false;
    }
    ReadTemplate tpl;
    read_template(stem.c_str(), text.str().c_str(), tpl);
    if (!take(stem, tpl))
      return false;
  }
  return true;
}

std::string cpp_literal(const std::string &text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n\"";
      // Opens another piece only if text follows: "a\n" stays one literal, without an empty one
      // after it.
      if (i + 1 < text.size())
        out += "\n    \"";
      else
        return out;
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c >= 0x7f || c == '?') {
      // Three octal digits: the escape never runs into a following digit.
      char escape[8];
      // A question mark becomes \077, so two in a row cannot begin a trigraph.
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void write_steps(std::ostream &out, const ReadTemplate &tpl, unsigned begin, unsigned end,
                 unsigned depth, const StepWriters &writers) {
  const std::string pad(2 * depth, ' ');
  for (unsigned i = begin; i < end; ++i) {
    const TemplateNode &node = tpl.nodes[i];
    switch (node.kind) {
      case TemplateNode::TEXT:
        writers.text(out, tpl, node, pad);
        break;
      case TemplateNode::VALUE:
        writers.value(out, tpl, node, pad);
        break;
      case TemplateNode::SECTION:
        writers.section(out, tpl, node, pad);
        break;
      case TemplateNode::CONDITION:
        out << pad << writers.condition(tpl, node) << "\n";
        write_steps(out, tpl, i + 1, node.else_at, depth + 1, writers);
        if (node.else_at < node.end_at) {
          out << pad << "} else {\n";
          write_steps(out, tpl, node.else_at, node.end_at, depth + 1, writers);
        }
        out << pad << "}\n";
        // The recursion has written the nodes up to end_at. With a condition at 2, else_at 5 and
        // end_at 7, nodes 3-4 and 5-6 are done, i becomes 6 and the loop goes on at 7.
        i = node.end_at - 1;
        break;
    }
  }
}

bool write_prepared_file(const char *tool, const std::string &output, const std::string &text) {
  const std::string temporary = output + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    // Flushing brings out write errors while they can still be reported; the block then closes the
    // file before the rename.
    if (!file.flush()) {
      std::cerr << tool << ": cannot write " << temporary << "\n";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::cerr << tool << ": cannot write " << output << "\n";
    return false;
  }
  return true;
}
