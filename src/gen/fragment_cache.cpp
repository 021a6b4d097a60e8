#include "gen/fragment_cache.h"

#include "gen/block_sink.h"
#include "gen/short_copy.h"
#include "gen/template_output.h"

#include <cstring>
#include <ostream>
#include <sstream>
#include <streambuf>

namespace {

// The marker of value `i`: the engine writes it as it stands, with the
// indentation of the value's later lines after its line feed.
const char MARK = '\x01', MARK_END = '\x02';

std::string marker(std::size_t i) {
  return std::string{MARK, static_cast<char>('A' + i), '\n', MARK_END};
}

// Makes every line of blanks between two line feeds of `text` empty. The
// lines around a marker hold the marker; the first and last lines, which
// other text may continue, stay as they are.
void empty_blank_lines(std::string &text) {
  std::string::size_type to = 0, from = 0;
  const std::string::size_type size = text.size();
  while (from < size) {
    const char c = text[from];
    text[to++] = c;
    ++from;
    if (c != '\n')
      continue;
    std::string::size_type end = from;
    while (end < size && (text[end] == ' ' || text[end] == '\t'))
      ++end;
    if (end > from && end < size && text[end] == '\n')
      from = end;
  }
  text.resize(to);
}

}  // namespace

void FragmentCache::render_plain(std::initializer_list<Var> vars, std::initializer_list<Flag> flags,
                                 std::ostream &out, unsigned indent) const {
  TemplateBindings bindings;
  for (const Var &var : vars)
    bindings.var(var.name, *var.value);
  for (const Flag &flag : flags)
    bindings.flag(flag.name, flag.value);
  tpl.render(bindings, out, indent);
}

const FragmentCache::Shape &FragmentCache::shape_for(std::initializer_list<Var> vars,
                                                     std::initializer_list<Flag> flags,
                                                     unsigned long long key, unsigned indent,
                                                     bool emptied) {
  if (last < shapes.size() && shapes[last].flags == key && shapes[last].indent == indent &&
      shapes[last].emptied == emptied)
    return shapes[last];
  for (std::size_t i = 0; i < shapes.size(); ++i)
    if (shapes[i].flags == key && shapes[i].indent == indent && shapes[i].emptied == emptied) {
      last = i;
      return shapes[i];
    }

  std::vector<std::string> markers;
  for (std::size_t i = 0; i < vars.size(); ++i)
    markers.push_back(marker(i));
  std::ostringstream rendered;
  TemplateBindings bindings;
  for (std::size_t i = 0; i < vars.size(); ++i)
    bindings.var((vars.begin() + i)->name, markers[i]);
  for (const Flag &flag : flags)
    bindings.flag(flag.name, flag.value);
  tpl.render(bindings, rendered, indent);

  Shape shape{key, indent, emptied, true, std::string(), {}, {}, 0};
  std::string all = rendered.str();
  if (emptied)
    empty_blank_lines(all);
  std::size_t from = 0;
  while (shape.cut) {
    const std::size_t at = all.find(MARK, from);
    Piece piece{shape.text.size(), (at == std::string::npos ? all.size() : at) - from, -1, 0};
    shape.text.append(all, from, piece.size);
    if (at == std::string::npos) {
      shape.pieces.push_back(piece);
      break;
    }
    // MARK, the letter, a line feed, blanks, MARK_END.
    std::size_t end = at + 3;
    while (end < all.size() && all[end] == ' ')
      ++end;
    const int var = at + 1 < all.size() ? all[at + 1] - 'A' : -1;
    if (end >= all.size() || all[end] != MARK_END || all[at + 2] != '\n' || var < 0 ||
        static_cast<std::size_t>(var) >= markers.size()) {
      shape.cut = false;
      break;
    }
    piece.var = var;
    piece.indent = static_cast<unsigned>(end - (at + 3));
    ++shape.uses[var];
    if (piece.indent != 0)
      shape.indented |= 1u << var;
    shape.pieces.push_back(piece);
    from = end + 1;
  }
  shapes.push_back(std::move(shape));
  last = shapes.size() - 1;
  return shapes.back();
}

void FragmentCache::render(std::initializer_list<Var> vars, std::initializer_list<Flag> flags,
                           std::ostream &out, unsigned indent) {
  if (vars.size() > 26 || flags.size() > 64) {
    render_plain(vars, flags, out, indent);
    return;
  }
  unsigned long long key = 0;
  unsigned bit = 0;
  for (const Flag &flag : flags)
    key |= static_cast<unsigned long long>(flag.value) << bit++;
  std::streambuf *buffer = out.rdbuf();
  BlockSink *block = block_sink_of(buffer);
  const Shape &shape =
      shape_for(vars, flags, key, indent, block && block->empties_blank_lines());
  if (!shape.cut) {
    render_plain(vars, flags, out, indent);
    return;
  }
  if (!buffer) {
    out.setstate(std::ios_base::badbit);
    return;
  }
  // The fragment's size, and whether every value is written as it stands:
  // each is looked at once, however often it is used, and only when it is
  // written indented somewhere (a line feed in it is then followed by blanks).
  const Var *values = vars.begin();
  std::size_t total = shape.text.size();
  bool plain = true;
  for (std::size_t i = 0; i < vars.size(); ++i) {
    const std::string &value = *values[i].value;
    total += shape.uses[i] * value.size();
    if (plain && (shape.indented >> i & 1) && template_has_line_feed(value.data(), value.size()))
      plain = false;
  }
  const char *text = shape.text.data();
  // The fragment written straight into the room of a buffer that has one
  // for all of it.
  BlockSink *sink = plain ? block : nullptr;
  if (sink && sink->make_room(total)) {
    char *at = sink->room();
    for (const Piece &piece : shape.pieces) {
      copy_short(at, text + piece.offset, piece.size);
      at += piece.size;
      if (piece.var < 0)
        continue;
      const std::string &value = *values[piece.var].value;
      copy_short(at, value.data(), value.size());
      at += value.size();
    }
    sink->advance(total);
    return;
  }
  // Else the pieces are gathered and handed on together: one call of the
  // stream's buffer per fragment, not one per piece.
  char stage[4096];
  std::size_t used = 0;
  auto flush = [&] {
    if (used && buffer->sputn(stage, static_cast<std::streamsize>(used)) !=
                    static_cast<std::streamsize>(used))
      out.setstate(std::ios_base::badbit);
    used = 0;
  };
  auto add = [&](const char *data, std::size_t size) {
    if (used + size > sizeof stage) {
      flush();
      if (size > sizeof stage) {
        if (buffer->sputn(data, static_cast<std::streamsize>(size)) !=
            static_cast<std::streamsize>(size))
          out.setstate(std::ios_base::badbit);
        return;
      }
    }
    std::memcpy(stage + used, data, size);
    used += size;
  };
  for (const Piece &piece : shape.pieces) {
    add(text + piece.offset, piece.size);
    if (piece.var < 0)
      continue;
    const std::string &value = *values[piece.var].value;
    if (piece.indent == 0 || !template_has_line_feed(value.data(), value.size())) {
      add(value.data(), value.size());
    } else {
      flush();
      generate_string(value, out, piece.indent);
    }
  }
  flush();
}
