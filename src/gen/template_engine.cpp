#include "gen/template_engine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>

struct CompiledTemplate::Node {
  enum Kind { TEXT, VALUE, CONDITION } kind;
  std::string text;  // TEXT: the fixed text; VALUE, CONDITION: the name
  unsigned column = 0;  // VALUE: offset of the mark in its template line
  bool starts_line = false;  // VALUE: only blanks stand before the mark
  bool negated = false;
  std::vector<Node> then_nodes;
  std::vector<Node> else_nodes;
};

namespace {

[[noreturn]] void template_bug(const char *template_name, const char *what, const std::string &detail) {
  std::fprintf(stderr, "quorrel: bug found in template %s: %s %s!!\n", template_name, what,
               detail.c_str());
  std::abort();
}

// Reads the marks of a template text into a tree of nodes.
class TemplateReader {
 public:
  TemplateReader(const char *name, const char *text) : name(name), text(text) {}

  std::vector<CompiledTemplate::Node> read() {
    std::vector<CompiledTemplate::Node> nodes;
    const char *stop = read_nodes(nodes);
    if (stop)
      template_bug(name, "unexpected", stop);
    return nodes;
  }

 private:
  using Node = CompiledTemplate::Node;

  const char *name;
  const char *text;
  std::size_t pos = 0;
  unsigned column = 0;  // literal characters since the last line feed
  bool blanks_only = true;  // nothing but blanks since the last line feed

  bool at_line_start() const { return pos == 0 || text[pos - 1] == '\n'; }

  void append_text(std::vector<Node> &nodes, const std::string &piece) {
    if (nodes.empty() || nodes.back().kind != Node::TEXT) {
      Node node;
      node.kind = Node::TEXT;
      nodes.push_back(node);
    }
    nodes.back().text += piece;
    for (char c : piece) {
      column = c == '\n' ? 0 : column + 1;
      blanks_only = c == '\n' || (blanks_only && c == ' ');
    }
  }

  std::string read_name(char close) {
    std::size_t end = pos;
    while (text[end] && text[end] != close && text[end] != '\n')
      ++end;
    if (text[end] != close)
      template_bug(name, "unterminated mark at", std::string(text + pos, end - pos));
    std::string result(text + pos, end - pos);
    pos = end + 1;
    return result;
  }

  // A directive alone on its line takes its line feed with it.
  void skip_line_feed_after_directive(bool started_line) {
    if (started_line && text[pos] == '\n')
      ++pos;
  }

  // Reads nodes up to the end of the text or to an $else / $endif, which it
  // returns (null at the end).
  const char *read_nodes(std::vector<Node> &nodes) {
    while (text[pos]) {
      if (text[pos] != '$') {
        std::size_t end = pos;
        while (text[end] && text[end] != '$')
          ++end;
        append_text(nodes, std::string(text + pos, end - pos));
        pos = end;
        continue;
      }
      bool started_line = at_line_start();
      const char *mark = text + pos;
      if (std::strncmp(mark, "$(", 2) == 0) {
        pos += 2;
        Node node;
        node.kind = Node::VALUE;
        node.column = column;
        node.starts_line = blanks_only;
        node.text = read_name(')');
        nodes.push_back(node);
        blanks_only = false;
      } else if (std::strncmp(mark, "$if(", 4) == 0) {
        pos += 4;
        Node node;
        node.kind = Node::CONDITION;
        node.text = read_name(')');
        if (!node.text.empty() && node.text[0] == '!') {
          node.negated = true;
          node.text.erase(0, 1);
        }
        skip_line_feed_after_directive(started_line);
        const char *stop = read_nodes(node.then_nodes);
        if (stop && std::strncmp(stop, "$else", 5) == 0)
          stop = read_nodes(node.else_nodes);
        if (!stop || std::strncmp(stop, "$endif", 6) != 0)
          template_bug(name, "missing $endif for", node.text);
        nodes.push_back(std::move(node));
      } else if (std::strncmp(mark, "$endif", 6) == 0) {
        pos += 6;
        skip_line_feed_after_directive(started_line);
        return mark;
      } else if (std::strncmp(mark, "$else", 5) == 0) {
        pos += 5;
        skip_line_feed_after_directive(started_line);
        return mark;
      } else if (std::strncmp(mark, "$t", 2) == 0) {
        pos += 2;
        append_text(nodes, "\t");
      } else if (std::strncmp(mark, "$$", 2) == 0) {
        pos += 2;
        append_text(nodes, "$");
      } else if (std::strncmp(mark, "$\\\n", 3) == 0) {
        pos += 3;
      } else {
        template_bug(name, "unknown mark at", std::string(mark, std::strcspn(mark, "\n")));
      }
    }
    return nullptr;
  }
};

// Writes fixed text, with the base indentation after each line feed.
void write_fixed(const std::string &text, std::ostream &out, const std::string &base) {
  std::string::size_type start = 0;
  for (std::string::size_type nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
    out.write(text.data() + start, static_cast<std::streamsize>(nl + 1 - start));
    out << base;
  }
  out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

}  // namespace

void generate_string(const std::string &value, std::ostream &out, unsigned indent) {
  if (indent == 0 || value.find('\n') == std::string::npos) {
    out << value;
    return;
  }
  const std::string blanks(indent, ' ');
  std::string::size_type start = 0;
  for (std::string::size_type nl; (nl = value.find('\n', start)) != std::string::npos; start = nl + 1) {
    out.write(value.data() + start, static_cast<std::streamsize>(nl + 1 - start));
    if (nl + 1 < value.size())
      out << blanks;
  }
  out.write(value.data() + start, static_cast<std::streamsize>(value.size() - start));
}

TemplateBindings &TemplateBindings::var(const char *name, const std::string &value) {
  vars.emplace_back(name, &value);
  return *this;
}

TemplateBindings &TemplateBindings::flag(const char *name, bool value) {
  flags.emplace_back(name, value);
  return *this;
}

TemplateBindings &TemplateBindings::section(const char *name, Section writer, const std::string *text) {
  sections.push_back(SectionEntry{name, std::move(writer), text});
  return *this;
}

CompiledTemplate::CompiledTemplate(const char *name, const char *text)
    : name(name), nodes(TemplateReader(name, text).read()) {}

CompiledTemplate::~CompiledTemplate() = default;

void CompiledTemplate::render(const TemplateBindings &bindings, std::ostream &out, unsigned indent) const {
  const std::string base(indent, ' ');
  std::function<void(const std::vector<Node> &)> write = [&](const std::vector<Node> &list) {
    for (const Node &node : list) {
      switch (node.kind) {
        case Node::TEXT:
          write_fixed(node.text, out, base);
          break;
        case Node::VALUE: {
          const unsigned column = indent + node.column;
          bool bound = false;
          for (const auto &v : bindings.vars)
            if (node.text == v.first) {
              // A value that opens its line (stored code) is indented to its
              // column; one within running text only to the base.
              generate_string(*v.second, out, node.starts_line ? column : indent);
              bound = true;
              break;
            }
          if (!bound)
            for (const auto &s : bindings.sections)
              if (node.text == s.name) {
                if (s.text && !s.text->empty())
                  generate_string(*s.text, out, column);
                else
                  s.writer(out, column);
                bound = true;
                break;
              }
          if (!bound)
            template_bug(name, "unbound variable", node.text);
          break;
        }
        case Node::CONDITION: {
          const bool *value = nullptr;
          for (const auto &f : bindings.flags)
            if (node.text == f.first)
              value = &f.second;
          if (!value)
            template_bug(name, "unbound flag", node.text);
          write(*value != node.negated ? node.then_nodes : node.else_nodes);
          break;
        }
      }
    }
  };
  write(nodes);
}
