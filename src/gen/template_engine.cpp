#include "gen/template_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <streambuf>

struct CompiledTemplate::Node {
  enum Kind { TEXT, VALUE, CONDITION } kind;
  std::string text;  // TEXT: the fixed text; VALUE, CONDITION: the name
  int slot = -1;  // VALUE, CONDITION: the name's slot
  unsigned column = 0;  // VALUE: offset of the mark in its template line
  bool starts_line = false;  // VALUE: only blanks stand before the mark
  bool negated = false;
  std::vector<Node> then_nodes;
  std::vector<Node> else_nodes;
};

// What each slot holds for one rendering.
struct CompiledTemplate::Slots {
  struct Value {
    const std::string *text = nullptr;        // a variable's value or a section's stored text
    const TemplateBindings::Section *writer = nullptr;  // a section
  };
  Value *values;
  signed char *flags;  // -1 unbound, else the value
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

  void append_text(std::vector<Node> &nodes, const char *piece, std::size_t size) {
    if (nodes.empty() || nodes.back().kind != Node::TEXT) {
      Node node;
      node.kind = Node::TEXT;
      nodes.push_back(node);
    }
    nodes.back().text.append(piece, size);
    // Only what follows the last line feed counts for the column.
    std::size_t from = 0;
    for (std::size_t i = size; i > 0; --i)
      if (piece[i - 1] == '\n') {
        column = 0;
        blanks_only = true;
        from = i;
        break;
      }
    for (std::size_t i = from; i < size; ++i) {
      ++column;
      blanks_only = blanks_only && piece[i] == ' ';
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
        const char *start = text + pos;
        const char *dollar = std::strchr(start, '$');
        const std::size_t size = dollar ? static_cast<std::size_t>(dollar - start) : std::strlen(start);
        append_text(nodes, start, size);
        pos += size;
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
        nodes.push_back(std::move(node));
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
        append_text(nodes, "\t", 1);
      } else if (std::strncmp(mark, "$$", 2) == 0) {
        pos += 2;
        append_text(nodes, "$", 1);
      } else if (std::strncmp(mark, "$\\\n", 3) == 0) {
        pos += 3;
      } else {
        template_bug(name, "unknown mark at", std::string(mark, std::strcspn(mark, "\n")));
      }
    }
    return nullptr;
  }
};

// Gives every distinct name of the tree its slot.
int slot_for(std::vector<std::string> &names, const std::string &name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name)
      return static_cast<int>(i);
  names.push_back(name);
  return static_cast<int>(names.size() - 1);
}

void assign_slots(std::vector<CompiledTemplate::Node> &list, std::vector<std::string> &values,
                  std::vector<std::string> &flags) {
  for (CompiledTemplate::Node &node : list) {
    if (node.kind == CompiledTemplate::Node::VALUE) {
      node.slot = slot_for(values, node.text);
    } else if (node.kind == CompiledTemplate::Node::CONDITION) {
      node.slot = slot_for(flags, node.text);
      assign_slots(node.then_nodes, values, flags);
      assign_slots(node.else_nodes, values, flags);
    }
  }
}

// Writes straight to the stream's buffer; a short write marks the stream bad.
inline void put(std::streambuf &out, const char *data, std::size_t size, std::ostream &stream) {
  if (size && out.sputn(data, static_cast<std::streamsize>(size)) != static_cast<std::streamsize>(size))
    stream.setstate(std::ios_base::badbit);
}

void put_blanks(std::streambuf &out, unsigned count, std::ostream &stream) {
  static const char blanks[] = "                                                                ";
  const unsigned chunk = sizeof blanks - 1;
  for (; count > chunk; count -= chunk)
    put(out, blanks, chunk, stream);
  put(out, blanks, count, stream);
}

// Writes fixed text, with the base indentation after each line feed.
void write_fixed(const std::string &text, std::streambuf &out, unsigned base, std::ostream &stream) {
  const char *start = text.data();
  const char *end = start + text.size();
  if (base == 0) {
    put(out, start, text.size(), stream);
    return;
  }
  while (const char *nl = static_cast<const char *>(std::memchr(start, '\n', end - start))) {
    put(out, start, nl + 1 - start, stream);
    put_blanks(out, base, stream);
    start = nl + 1;
  }
  put(out, start, end - start, stream);
}

// A value at a column: every line after the first indented, a final line
// feed not followed by blanks.
void write_value(const std::string &value, std::streambuf &out, unsigned indent, std::ostream &stream) {
  const char *start = value.data();
  const char *end = start + value.size();
  if (indent != 0)
    while (const char *nl = static_cast<const char *>(std::memchr(start, '\n', end - start))) {
      put(out, start, nl + 1 - start, stream);
      if (nl + 1 < end)
        put_blanks(out, indent, stream);
      start = nl + 1;
    }
  put(out, start, end - start, stream);
}

}  // namespace

void generate_string(const std::string &value, std::ostream &out, unsigned indent) {
  if (std::streambuf *buffer = out.rdbuf())
    write_value(value, *buffer, indent, out);
  else
    out.setstate(std::ios_base::badbit);
}

TemplateBindings &TemplateBindings::section(const char *name, Section writer, const std::string *text) {
  sections.push_back(std::move(writer));
  add(Entry{name, text, sections.size() - 1, SECTION, false});
  return *this;
}

CompiledTemplate::CompiledTemplate(const char *name, const char *text)
    : name(name), nodes(TemplateReader(name, text).read()) {
  assign_slots(nodes, value_names, flag_names);
}

CompiledTemplate::~CompiledTemplate() = default;

int CompiledTemplate::slot_of(const TemplateBindings::Entry &entry, std::size_t position) const {
  const int kind = entry.kind == TemplateBindings::FLAG ? 1 : 0;
  if (position < cache.size()) {
    const CachedSlot &cached = cache[position];
    if (cached.kind == kind && std::strcmp(cached.name.c_str(), entry.name) == 0)
      return cached.slot;
  } else {
    cache.resize(position + 1, CachedSlot{std::string(), -1, -1});
  }
  const std::vector<std::string> &names = kind ? flag_names : value_names;
  int slot = -1;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == entry.name) {
      slot = static_cast<int>(i);
      break;
    }
  cache[position] = CachedSlot{entry.name, kind, slot};
  return slot;
}

void CompiledTemplate::render(const TemplateBindings &bindings, std::ostream &out, unsigned indent) const {
  std::streambuf *buffer = out.rdbuf();
  if (!buffer) {
    out.setstate(std::ios_base::badbit);
    return;
  }
  // The slots live on the stack for every template but the largest.
  constexpr std::size_t ON_STACK = 32;
  Slots::Value value_stack[ON_STACK];
  signed char flag_stack[ON_STACK];
  std::vector<Slots::Value> value_heap;
  std::vector<signed char> flag_heap;
  Slots slots{value_stack, flag_stack};
  if (value_names.size() > ON_STACK) {
    value_heap.resize(value_names.size());
    slots.values = value_heap.data();
  }
  if (flag_names.size() > ON_STACK) {
    flag_heap.resize(flag_names.size());
    slots.flags = flag_heap.data();
  }
  std::fill(slots.values, slots.values + value_names.size(), Slots::Value());
  std::fill(slots.flags, slots.flags + flag_names.size(), static_cast<signed char>(-1));

  // A variable outranks a section of the same name and the first of two
  // variables counts; of two flags the last.
  char taken_stack[ON_STACK] = {};
  std::vector<char> taken_heap;
  char *taken = taken_stack;
  if (value_names.size() > ON_STACK) {
    taken_heap.resize(value_names.size());
    taken = taken_heap.data();
  }
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const TemplateBindings::Entry &entry = bindings.at(i);
    const int slot = slot_of(entry, i);
    if (slot < 0)
      continue;
    const std::size_t s = static_cast<std::size_t>(slot);
    switch (entry.kind) {
      case TemplateBindings::FLAG:
        slots.flags[s] = entry.flag ? 1 : 0;
        break;
      case TemplateBindings::VAR:
        if (!taken[s]) {
          slots.values[s] = Slots::Value{entry.value, nullptr};
          taken[s] = 1;
        }
        break;
      case TemplateBindings::SECTION:
        if (!slots.values[s].text && !slots.values[s].writer)
          slots.values[s] = Slots::Value{entry.value, &bindings.sections[entry.section]};
        break;
    }
  }
  write(nodes, slots, *buffer, indent, out);
}

void CompiledTemplate::write(const std::vector<Node> &list, const Slots &slots, std::streambuf &out,
                             unsigned indent, std::ostream &stream) const {
  for (const Node &node : list) {
    switch (node.kind) {
      case Node::TEXT:
        write_fixed(node.text, out, indent, stream);
        break;
      case Node::VALUE: {
        const unsigned column = indent + node.column;
        const Slots::Value &value = slots.values[node.slot];
        if (value.writer) {
          if (value.text && !value.text->empty())
            write_value(*value.text, out, column, stream);
          else
            (*value.writer)(stream, column);
        } else if (value.text) {
          // A value that opens its line (stored code) is indented to its
          // column; one within running text only to the base.
          write_value(*value.text, out, node.starts_line ? column : indent, stream);
        } else {
          template_bug(name, "unbound variable", node.text);
        }
        break;
      }
      case Node::CONDITION: {
        const signed char value = slots.flags[node.slot];
        if (value < 0)
          template_bug(name, "unbound flag", node.text);
        write((value != 0) != node.negated ? node.then_nodes : node.else_nodes, slots, out, indent,
              stream);
        break;
      }
    }
  }
}
