/*
 * Turns a template's text into a flat node table, one string of all fixed text, and name lists
 * whose positions are the slots. `read_template` hands the text to a reader that makes a single
 * forward pass; `read_nodes` copies plain runs, dispatches on each mark, and calls itself for the
 * passages of a condition. The passes share the position, the column and the blanks-only state, so
 * every branch must leave these right for the next mark. Malformed input ends in `template_bug`,
 * which prints the template's name and aborts.
 */
#include "gen/template_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string.h>  // memrchr

void template_bug(const char *template_name, const char *what, const std::string &detail) {
  std::fprintf(stderr, "quorrel: bug found in template %s: %s %s!!\n", template_name, what,
               detail.c_str());
  std::abort();
}

namespace {

class TemplateReader {
 public:
  using Node = TemplateNode;

  TemplateReader(const char *name, const char *text, ReadTemplate &into)
      : name(name), text(text), nodes(into.nodes), texts(into.texts),
        value_names(into.value_names), flag_names(into.flag_names),
        section_names(into.section_names) {}

  void read() {
    // Marks only shrink the text, so the fixed texts never outgrow this reservation.
    texts.reserve(std::strlen(text));
    const char *stop = read_nodes();
    // An $else or $endif that comes back to the outermost call belongs to no $if.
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
  std::vector<std::string> &section_names;
  std::size_t pos = 0;
  unsigned column = 0;  // literal characters since the last line feed
  bool blanks_only = true;  // nothing but blanks since the last line feed

  // Looks at the source text, not at `column`, so blanks before a directive make this false.
  bool at_line_start() const { return pos == 0 || text[pos - 1] == '\n'; }

  static Node node_of(unsigned char kind) {
    Node node{};
    node.kind = kind;
    node.slot = -1;
    return node;
  }

  // Adds to the fixed text that ends the passage being read, if it does.
  void append_text(std::size_t &open_text, const char *piece, std::size_t size) {
    // SIZE_MAX means that no text node is open. Otherwise the open one is the last node, so its
    // text can grow at the end of `texts` and stay contiguous.
    if (open_text == SIZE_MAX) {
      Node node = node_of(Node::TEXT);
      node.offset = static_cast<unsigned>(texts.size());
      open_text = nodes.size();
      nodes.push_back(node);
    }
    texts.append(piece, size);
    nodes[open_text].size += static_cast<unsigned>(size);
    for (std::size_t i = 0; i < size; ++i)
      nodes[open_text].line_feeds += piece[i] == '\n';
    // Only what follows the last line feed counts for the column.
    std::size_t from = 0;
    // For the piece "ab\n  " the count restarts after the line feed and gives column 2, still
    // blanks only. A piece without a line feed adds to the column reached so far.
    if (const void *nl = memrchr(piece, '\n', size)) {
      from = static_cast<std::size_t>(static_cast<const char *>(nl) - piece) + 1;
      column = 0;
      blanks_only = true;
    }
    column += static_cast<unsigned>(size - from);
    for (std::size_t i = from; blanks_only && i < size; ++i)
      blanks_only = piece[i] == ' ';
  }

  // A name gets its slot at its first appearance and later marks with the same name share it;
  // values, flags and sections are numbered separately.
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
    // The scan also stops at a line feed or the final NUL, so a mark cannot span lines.
    if (text[end] != close)
      template_bug(name, "unterminated mark at", std::string(text + pos, end - pos));
    std::size_t start = pos;
    pos = end + 1;
    // The exclamation mark is left out of the name, so $if(x) and $if(!x) test the same slot.
    if (negated && start < end && text[start] == '!') {
      *negated = true;
      ++start;
    }
    return slot_for(names, text + start, end - start);
  }

  // $lines(name) or $lines(name, spacing): a section placed as whole lines
  // at the column of the mark, which stands alone on its line. The blanks
  // before it give the column and are no text, and the line feed after it
  // goes with it.
  Node read_lines_mark(std::size_t open_text) {
    Node node = node_of(Node::SECTION);
    std::size_t end = pos;
    while (text[end] && text[end] != ')' && text[end] != '\n')
      ++end;
    if (text[end] != ')')
      template_bug(name, "unterminated mark at", std::string(text + pos, end - pos));
    std::string inside(text + pos, end - pos);
    pos = end + 1;
    node.place = Node::TIGHT;
    const std::size_t comma = inside.find(',');
    if (comma != std::string::npos) {
      std::string spacing = inside.substr(comma + 1);
      // Blanks after the comma are skipped; if nothing else follows, the spacing becomes empty and
      // is refused as unknown.
      spacing.erase(0, spacing.find_first_not_of(' '));
      if (spacing == "blank_before")
        node.place = Node::BLANK_BEFORE;
      else if (spacing == "blank_after")
        node.place = Node::BLANK_AFTER;
      else if (spacing != "tight")
        template_bug(name, "unknown spacing", spacing);
      inside.erase(comma);
    }
    // The blanks before the mark must all lie in the open text node, because they are cut from it
    // next. Blanks split off by another mark or a directive therefore abort.
    if (!blanks_only || (column > 0 && (open_text == SIZE_MAX || nodes[open_text].size < column)) ||
        (text[pos] && text[pos] != '\n'))
      template_bug(name, "$lines mark not alone on its line:", inside);
    // In "a;\n    $lines(x)" the column is 4, so the text node shrinks from 7 characters to 3.
    // `texts` shrinks with it, since the next node takes its offset from the end of `texts`. A
    // node that held only the blanks is removed; its line feed count needs no change, as the
    // blanks follow the last one.
    if (column > 0) {
      texts.resize(texts.size() - column);
      nodes[open_text].size -= column;
      if (nodes[open_text].size == 0)
        nodes.pop_back();
    }
    node.column = column;
    node.slot = slot_for(section_names, inside.data(), inside.size());
    if (text[pos] == '\n')
      ++pos;
    column = 0;
    blanks_only = true;
    return node;
  }

  // A directive alone on its line takes its line feed with it.
  void skip_line_feed_after_directive(bool started_line) {
    // The caller notes `started_line` before it moves past the mark, as the test looks at the
    // character before `pos`.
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
        Node node = node_of(Node::VALUE);
        // Marks do not advance the column: in "$(a) $(b)" the second stands at column 1.
        node.column = column;
        node.starts_line = blanks_only;
        node.slot = read_name(')', value_names);
        nodes.push_back(node);
        // Text after the mark must open a new node to keep the order, and a later mark on this
        // line no longer opens it.
        open_text = SIZE_MAX;
        blanks_only = false;
      } else if (std::strncmp(mark, "$section(", 9) == 0) {
        pos += 9;
        Node node = node_of(Node::SECTION);
        node.place = Node::AT_MARK;
        node.column = column;
        node.starts_line = blanks_only;
        node.slot = read_name(')', section_names);
        nodes.push_back(node);
        open_text = SIZE_MAX;
        blanks_only = false;
      } else if (std::strncmp(mark, "$lines(", 7) == 0) {
        pos += 7;
        const Node node = read_lines_mark(open_text);
        nodes.push_back(node);
        open_text = SIZE_MAX;
      } else if (std::strncmp(mark, "$if(", 4) == 0) {
        pos += 4;
        Node node = node_of(Node::CONDITION);
        node.slot = read_name(')', flag_names, &node.negated);
        // Kept as an index, because the nested reads append to `nodes` and may move its storage.
        const std::size_t at = nodes.size();
        nodes.push_back(node);
        open_text = SIZE_MAX;
        skip_line_feed_after_directive(started_line);
        const char *stop = read_nodes();
        // With the condition at node 3 and one node in each passage, `else_at` is 5 and `end_at`
        // is 6. Without an $else both are 5, which leaves the second passage empty.
        nodes[at].else_at = static_cast<unsigned>(nodes.size());
        if (stop && std::strncmp(stop, "$else", 5) == 0)
          stop = read_nodes();
        // A second $else also ends up here and aborts.
        if (!stop || std::strncmp(stop, "$endif", 6) != 0)
          template_bug(name, "missing $endif for", flag_names[nodes[at].slot]);
        nodes[at].end_at = static_cast<unsigned>(nodes.size());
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
        // Column and blanks-only state carry on, as the next source line continues this one.
        pos += 3;
      } else {
        template_bug(name, "unknown mark at", std::string(mark, std::strcspn(mark, "\n")));
      }
    }
    return nullptr;
  }
};

}  // namespace

void read_template(const char *name, const char *text, ReadTemplate &into) {
  TemplateReader(name, text, into).read();
}
