#include "gen/template_engine.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string.h>  // memrchr
#include <ostream>
#include <streambuf>
#include <string_view>

struct CompiledTemplate::Node {
  enum Kind : unsigned char { TEXT, VALUE, CONDITION } kind;
  bool starts_line = false;  // VALUE: only blanks stand before the mark
  bool negated = false;      // CONDITION: $if(!flag)
  int slot = -1;             // VALUE, CONDITION: the name's slot
  unsigned column = 0;       // VALUE: offset of the mark in its template line
  std::size_t offset = 0;    // TEXT: where its text starts in `texts`
  std::size_t size = 0;      // TEXT: its length
  std::size_t else_at = 0;   // CONDITION: first node of the $else passage
  std::size_t end_at = 0;    // CONDITION: first node after the $endif
};

// What each slot holds for one rendering.
struct CompiledTemplate::Slots {
  struct Value {
    const std::string *text;                  // a variable's value or a section's stored text
    const TemplateBindings::Section *writer;  // a section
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

// Reads the marks of a template text into a list of nodes, giving every
// distinct name its slot.
class TemplateReader {
 public:
  using Node = CompiledTemplate::Node;

  TemplateReader(const char *name, const char *text, std::vector<Node> &nodes, std::string &texts,
                 std::vector<std::string> &value_names, std::vector<std::string> &flag_names)
      : name(name), text(text), nodes(nodes), texts(texts), value_names(value_names),
        flag_names(flag_names) {}

  void read() {
    texts.reserve(std::strlen(text));
    const char *stop = read_nodes();
    if (stop)
      template_bug(name, "unexpected", stop);
  }

 private:
  const char *name;
  const char *text;
  std::vector<Node> &nodes;
  std::string &texts;
  std::vector<std::string> &value_names;
  std::vector<std::string> &flag_names;
  std::size_t pos = 0;
  unsigned column = 0;  // literal characters since the last line feed
  bool blanks_only = true;  // nothing but blanks since the last line feed

  bool at_line_start() const { return pos == 0 || text[pos - 1] == '\n'; }

  // Adds to the fixed text that ends the passage being read, if it does.
  void append_text(std::size_t &open_text, const char *piece, std::size_t size) {
    if (open_text == SIZE_MAX) {
      Node node;
      node.kind = Node::TEXT;
      node.offset = texts.size();
      open_text = nodes.size();
      nodes.push_back(node);
    }
    texts.append(piece, size);
    nodes[open_text].size += size;
    // Only what follows the last line feed counts for the column.
    std::size_t from = 0;
    if (const void *nl = memrchr(piece, '\n', size)) {
      from = static_cast<std::size_t>(static_cast<const char *>(nl) - piece) + 1;
      column = 0;
      blanks_only = true;
    }
    column += static_cast<unsigned>(size - from);
    for (std::size_t i = from; blanks_only && i < size; ++i)
      blanks_only = piece[i] == ' ';
  }

  static int slot_for(std::vector<std::string> &names, const char *start, std::size_t size) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i].size() == size && std::memcmp(names[i].data(), start, size) == 0)
        return static_cast<int>(i);
    names.emplace_back(start, size);
    return static_cast<int>(names.size() - 1);
  }

  // The name up to `close`, as its slot among `names`.
  int read_name(char close, std::vector<std::string> &names, bool *negated = nullptr) {
    std::size_t end = pos;
    while (text[end] && text[end] != close && text[end] != '\n')
      ++end;
    if (text[end] != close)
      template_bug(name, "unterminated mark at", std::string(text + pos, end - pos));
    std::size_t start = pos;
    pos = end + 1;
    if (negated && start < end && text[start] == '!') {
      *negated = true;
      ++start;
    }
    return slot_for(names, text + start, end - start);
  }

  // A directive alone on its line takes its line feed with it.
  void skip_line_feed_after_directive(bool started_line) {
    if (started_line && text[pos] == '\n')
      ++pos;
  }

  // Reads nodes up to the end of the text or to an $else / $endif, which it
  // returns (null at the end).
  const char *read_nodes() {
    std::size_t open_text = SIZE_MAX;  // the passage's last node, when fixed text
    while (text[pos]) {
      if (text[pos] != '$') {
        const char *start = text + pos;
        const char *dollar = std::strchr(start, '$');
        const std::size_t size = dollar ? static_cast<std::size_t>(dollar - start) : std::strlen(start);
        append_text(open_text, start, size);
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
        node.slot = read_name(')', value_names);
        nodes.push_back(node);
        open_text = SIZE_MAX;
        blanks_only = false;
      } else if (std::strncmp(mark, "$if(", 4) == 0) {
        pos += 4;
        Node node;
        node.kind = Node::CONDITION;
        node.slot = read_name(')', flag_names, &node.negated);
        const std::size_t at = nodes.size();
        nodes.push_back(node);
        open_text = SIZE_MAX;
        skip_line_feed_after_directive(started_line);
        const char *stop = read_nodes();
        nodes[at].else_at = nodes.size();
        if (stop && std::strncmp(stop, "$else", 5) == 0)
          stop = read_nodes();
        if (!stop || std::strncmp(stop, "$endif", 6) != 0)
          template_bug(name, "missing $endif for", flag_names[nodes[at].slot]);
        nodes[at].end_at = nodes.size();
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
        append_text(open_text, "\t", 1);
      } else if (std::strncmp(mark, "$$", 2) == 0) {
        pos += 2;
        append_text(open_text, "$", 1);
      } else if (std::strncmp(mark, "$\\\n", 3) == 0) {
        pos += 3;
      } else {
        template_bug(name, "unknown mark at", std::string(mark, std::strcspn(mark, "\n")));
      }
    }
    return nullptr;
  }
};

// Writes straight to the stream's buffer; a short write marks the stream bad.
inline void put(std::streambuf &out, const char *data, std::size_t size, std::ostream &stream) {
  // A short piece goes character by character into the buffer, without a
  // call through the buffer's table for each piece.
  if (size <= 8) {
    for (std::size_t i = 0; i < size; ++i)
      if (std::streambuf::traits_type::eq_int_type(out.sputc(data[i]),
                                                   std::streambuf::traits_type::eof())) {
        stream.setstate(std::ios_base::badbit);
        return;
      }
    return;
  }
  if (out.sputn(data, static_cast<std::streamsize>(size)) != static_cast<std::streamsize>(size))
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
void write_fixed(const char *start, std::size_t size, std::streambuf &out, unsigned base,
                 std::ostream &stream) {
  const char *end = start + size;
  if (base == 0) {
    put(out, start, size, stream);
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
    : name(name) {
  TemplateReader(name, text, nodes, texts, value_names, flag_names).read();
  for (std::size_t i = 0; i < value_names.size(); ++i)
    value_index.emplace_back(value_names[i], static_cast<int>(i));
  for (std::size_t i = 0; i < flag_names.size(); ++i)
    flag_index.emplace_back(flag_names[i], static_cast<int>(i));
  std::sort(value_index.begin(), value_index.end());
  std::sort(flag_index.begin(), flag_index.end());
}

CompiledTemplate::~CompiledTemplate() = default;

int CompiledTemplate::slot_of(const TemplateBindings::Entry &entry, std::size_t position) const {
  const int kind = entry.kind == TemplateBindings::FLAG ? 1 : 0;
  if (position < cache.size()) {
    const CachedSlot &cached = cache[position];
    // The same literal is the same name.
    if (cached.kind == kind &&
        (cached.literal == entry.name || std::strcmp(cached.name.c_str(), entry.name) == 0))
      return cached.slot;
  } else {
    cache.resize(position + 1, CachedSlot{nullptr, std::string(), -1, -1});
  }
  const std::vector<Named> &index = kind ? flag_index : value_index;
  const std::string_view wanted(entry.name);
  const auto found = std::lower_bound(index.begin(), index.end(), wanted,
                                      [](const Named &a, std::string_view b) { return a.first < b; });
  const int slot = found != index.end() && found->first == wanted ? found->second : -1;
  cache[position] = CachedSlot{entry.name, entry.name, kind, slot};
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
  std::fill(slots.values, slots.values + value_names.size(), Slots::Value{nullptr, nullptr});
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
  if (cache.size() < bindings.size())
    cache.resize(bindings.size(), CachedSlot{nullptr, std::string(), -1, -1});
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const TemplateBindings::Entry &entry = bindings.at(i);
    const int kind = entry.kind == TemplateBindings::FLAG ? 1 : 0;
    const int slot = i < cache.size() && cache[i].literal == entry.name && cache[i].kind == kind
                         ? cache[i].slot
                         : slot_of(entry, i);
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
  write(0, nodes.size(), slots, *buffer, indent, out);
}

void CompiledTemplate::write(std::size_t begin, std::size_t end, const Slots &slots,
                             std::streambuf &out, unsigned indent, std::ostream &stream) const {
  for (std::size_t i = begin; i < end; ++i) {
    const Node &node = nodes[i];
    switch (node.kind) {
      case Node::TEXT:
        write_fixed(texts.data() + node.offset, node.size, out, indent, stream);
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
          template_bug(name, "unbound variable", value_names[node.slot]);
        }
        break;
      }
      case Node::CONDITION: {
        const signed char value = slots.flags[node.slot];
        if (value < 0)
          template_bug(name, "unbound flag", flag_names[node.slot]);
        if ((value != 0) != node.negated)
          write(i + 1, node.else_at, slots, out, indent, stream);
        else
          write(node.else_at, node.end_at, slots, out, indent, stream);
        i = node.end_at - 1;
        break;
      }
    }
  }
}
