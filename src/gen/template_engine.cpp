/*
 * Reads a template at run time and writes it with the values bound to its names. The constructor
 * turns the text into a flat array of nodes and builds sorted name indexes; render resolves each
 * binding to a slot through them, then walk goes over the nodes and hands texts and values to a
 * TemplateOutput. Resolved slots are cached between renders by binding position, so repeated
 * renders with the same bindings skip the name search.
 */
#include "gen/template_engine.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <streambuf>

#include "gen/template_nodes.h"
#include "gen/template_output.h"
#include "gen/template_reader.h"

namespace {

using Writer = TemplateWriter;
using Slots = TemplateSlots;

}  // namespace

// A missing buffer or a short write is recorded as badbit on the stream, not thrown or returned
// from here.
void generate_string(const std::string &value, std::ostream &out, unsigned indent) {
  std::streambuf *buffer = out.rdbuf();
  if (!buffer) {
    out.setstate(std::ios_base::badbit);
    return;
  }
  // Without an indent or a line feed there is nothing to insert, so the value goes out in one
  // call.
  if (indent == 0 || value.find('\n') == std::string::npos) {
    if (buffer->sputn(value.data(), static_cast<std::streamsize>(value.size())) !=
        static_cast<std::streamsize>(value.size()))
      out.setstate(std::ios_base::badbit);
    return;
  }
  Writer writer(*buffer, out);
  template_write_value(value, writer, indent);
}

// `line_feeds` may not exceed the line feeds in the text, as the memchr result is used unchecked.
// With indent 2, "a\nb" and a count of 1 give "a\n", two blanks, then "b". Blanks also follow a
// counted line feed that ends the text, so what comes next starts at the indent.
void TemplateOutput::indented_text(const char *start, std::size_t size, unsigned line_feeds) {
  const char *end = start + size;
  for (; line_feeds > 0; --line_feeds) {
    const char *nl = static_cast<const char *>(std::memchr(start, '\n', end - start));
    writer.put(start, nl + 1 - start);
    writer.blanks(indent);
    start = nl + 1;
  }
  writer.put(start, end - start);
}

void TemplateOutput::section(int slot, unsigned column) {
  const TemplateSlots::Value &value = slots.values[slot];
  if (!value.writer)
    template_bug(name, "unbound variable", tables.value_names[slot]);
  // An empty text counts as none, and the section's writer runs instead.
  if (value.text && !value.text->empty()) {
    template_write_value(*value.text, writer, column);
  } else {
    // The section writes to the stream itself, after what went before.
    writer.flush();
    (*value.writer)(writer.target(), column);
  }
}

void TemplateOutput::unbound_flag(int slot) const {
  template_bug(name, "unbound flag", tables.flag_names[slot]);
}

TemplateBindings &TemplateBindings::section(const char *name, Section writer, const std::string *text) {
  if (sections.empty())
    sections.reserve(INLINE);
  // Pushed before the entry is made, so its index is size() - 1. The entry keeps an index because
  // a growing vector moves its elements.
  sections.push_back(std::move(writer));
  add(Entry{name, text, sections.size() - 1, SECTION, false});
  return *this;
}

// A template as read and the tables that point into it.
struct CompiledTemplate::Owned {
  ReadTemplate read;
  std::vector<const char *> value_names;
  std::vector<const char *> flag_names;
  std::vector<TemplateName> value_index;
  std::vector<TemplateName> flag_index;
  // Holds raw pointers into the members above, so none of them may grow or be replaced once these
  // are set.
  TemplateTables tables;
};

namespace {

// `by_slot` keeps the order of the slots, for messages; `index` is sorted for the search. Both
// point into the strings of `names`, which must stay unchanged.
void index_names(const std::vector<std::string> &names, std::vector<const char *> &by_slot,
                 std::vector<TemplateName> &index) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    by_slot.push_back(names[i].c_str());
    index.push_back(TemplateName{names[i].c_str(), template_name_hash(names[i].c_str()),
                                 static_cast<int>(i)});
  }
  std::sort(index.begin(), index.end(), template_name_before);
}

// The slot of a name in an index, or -1.
int find_slot(const TemplateName *index, unsigned count, const char *name) {
  const unsigned hash = template_name_hash(name);
  const TemplateName *end = index + count;
  // Finds the first entry with this hash; the loop then settles equal hashes by comparing names.
  // For hashes 3, 7, 7, 9 and a search for 7, it tries the second and third entries and stops at
  // 9.
  const TemplateName *found = std::lower_bound(
      index, end, hash, [](const TemplateName &a, unsigned b) { return a.hash < b; });
  for (; found != end && found->hash == hash; ++found)
    if (std::strcmp(found->name, name) == 0)
      return found->slot;
  return -1;
}

}  // namespace

CompiledTemplate::CompiledTemplate(const char *name, const char *text) : name(name), owned(new Owned) {
  Owned &o = *owned;
  read_template(name, text, o.read);
  if (!o.read.section_names.empty())
    template_bug(name, "section mark for", o.read.section_names.front());
  index_names(o.read.value_names, o.value_names, o.value_index);
  index_names(o.read.flag_names, o.flag_names, o.flag_index);
  // Taken only after both indexes are filled, as adding to a vector can move its data.
  o.tables = TemplateTables{o.read.nodes.data(),
                            static_cast<unsigned>(o.read.nodes.size()),
                            o.read.texts.data(),
                            o.value_names.data(),
                            static_cast<unsigned>(o.value_names.size()),
                            o.flag_names.data(),
                            static_cast<unsigned>(o.flag_names.size()),
                            o.value_index.data(),
                            o.flag_index.data()};
  tables = &o.tables;
}

// Defaulted here, where Owned is a complete type and can be deleted.
CompiledTemplate::~CompiledTemplate() = default;

// Variables and sections share one index, flags have their own. A name the template lacks is
// cached as -1 too, so it is searched for only once. `position` must lie within the cache, which
// render grows beforehand.
int CompiledTemplate::slot_of(const TemplateBindings::Entry &entry, std::size_t position) const {
  const int kind = entry.kind;
  const int slot = kind == TemplateBindings::FLAG
                       ? find_slot(tables->flag_index, tables->flag_count, entry.name)
                       : find_slot(tables->value_index, tables->value_count, entry.name);
  cache[position] = CachedSlot{entry.name, kind, slot};
  return slot;
}

void CompiledTemplate::render(const TemplateBindings &bindings, std::ostream &out, unsigned indent) const {
  std::streambuf *buffer = out.rdbuf();
  if (!buffer) {
    out.setstate(std::ios_base::badbit);
    return;
  }
  const std::size_t value_count = tables->value_count;
  const std::size_t flag_count = tables->flag_count;
  // The slots live on the stack for every template but the largest.
  constexpr std::size_t ON_STACK = 32;
  Slots::Value value_stack[ON_STACK];
  signed char flag_stack[ON_STACK];
  std::vector<Slots::Value> value_heap;
  std::vector<signed char> flag_heap;
  Slots slots{value_stack, flag_stack};
  // Exactly 32 values still fit on the stack; the 33rd moves them to the heap. Flags are decided
  // separately.
  if (value_count > ON_STACK) {
    value_heap.resize(value_count);
    slots.values = value_heap.data();
  }
  if (flag_count > ON_STACK) {
    flag_heap.resize(flag_count);
    slots.flags = flag_heap.data();
  }
  // Two null pointers mark an unbound value and -1 an unbound flag; the loop over the bindings
  // relies on both marks.
  std::fill(slots.values, slots.values + value_count, Slots::Value{nullptr, nullptr});
  std::fill(slots.flags, slots.flags + flag_count, static_cast<signed char>(-1));

  const std::size_t count = bindings.size();
  if (count > cached) {
    // Zeroed: a bound name is never null, so a new entry matches nothing.
    std::unique_ptr<CachedSlot[]> grown(new CachedSlot[count]());
    std::copy(cache.get(), cache.get() + cached, grown.get());
    cache = std::move(grown);
    cached = count;
  }
  // A variable outranks a section of the same name and the first of two
  // variables or sections counts; of two flags the last. Read from the
  // last binding back, each of these is the one written last or first.
  for (std::size_t i = count; i-- > 0;) {
    const TemplateBindings::Entry &entry = bindings.at(i);
    const CachedSlot &known = cache[i];
    // Names are compared by address, not by text, so a bound name should be a literal that keeps
    // its contents.
    const int slot = known.literal == entry.name && known.kind == entry.kind ? known.slot
                                                                             : slot_of(entry, i);
    if (slot < 0)
      continue;
    switch (entry.kind) {
      case TemplateBindings::FLAG:
        // The last binding is seen first and stays: for false followed by true, the slot is set to
        // 1 and the earlier false is skipped.
        if (slots.flags[slot] < 0)
          slots.flags[slot] = entry.flag ? 1 : 0;
        break;
      case TemplateBindings::VAR:
        // Overwrites whatever is there, so the variable bound first, seen last, wins.
        slots.values[slot] = Slots::Value{entry.value, nullptr};
        break;
      case TemplateBindings::SECTION: {
        Slots::Value &value = slots.values[slot];
        // Text without a writer means a variable holds the slot, and it is left alone. An empty
        // slot or one with a later section is replaced.
        if (value.writer || !value.text)
          value = Slots::Value{entry.value, &bindings.sections[entry.section]};
        break;
      }
    }
  }
  Writer writer(*buffer, out);
  TemplateOutput output(name, *tables, slots, writer, indent);
  walk(0, tables->node_count, output);
}

void CompiledTemplate::walk(unsigned begin, unsigned end, TemplateOutput &out) const {
  const TemplateNode *nodes = tables->nodes;
  for (unsigned i = begin; i < end; ++i) {
    const TemplateNode &node = nodes[i];
    switch (node.kind) {
      case TemplateNode::TEXT:
        out.text(tables->texts + node.offset, node.size, node.line_feeds);
        break;
      case TemplateNode::VALUE:
        out.value(node.slot, node.column, node.starts_line);
        break;
      case TemplateNode::CONDITION:
        // The nodes of the first branch run from i + 1 to else_at, those of the other from else_at
        // to end_at; equal bounds write nothing.
        if (out.flag(node.slot) != node.negated)
          walk(i + 1, node.else_at, out);
        else
          walk(node.else_at, node.end_at, out);
        // The loop's ++i then lands on end_at. For a condition at 4 with else_at 7 and end_at 9,
        // nodes 5 and 6 or 7 and 8 are walked, then 9 follows.
        i = node.end_at - 1;
        break;
      case TemplateNode::SECTION:  // refused when the template was read
        break;
    }
  }
}
