#include "gen/section_lines.h"

#include <cstring>

#include "gen/byte_runs.h"

namespace {

const char BLANKS[] = "                                                                ";
const char LINE_FEEDS[] = "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n";

// Whether the line from `data` to `end` holds only blanks and tabs.
bool blank(const char *data, const char *end) {
  // Code lines end in something else: most lines are told by their end.
  if (data < end && end[-1] != ' ' && end[-1] != '\t')
    return false;
  while (data < end && (*data == ' ' || *data == '\t'))
    ++data;
  return data == end;
}

}  // namespace

SectionLines::SectionLines(std::ostream &target, unsigned column, Spacing spacing)
    : target(&target), sink(target.rdbuf()), column(column), spacing(spacing), out(this) {
  blank_lines_emptied = true;
  setp(buffer, buffer + sizeof buffer);
  if (!sink)
    target.setstate(std::ios_base::badbit);
  block = dynamic_cast<BlockSink *>(sink);
}

void SectionLines::restart(std::ostream &next, unsigned next_column, Spacing next_spacing) {
  target = &next;
  sink = next.rdbuf();
  column = next_column;
  spacing = next_spacing;
  written = false;
  pending = 0;
  partial.clear();
  direct = false;
  out.clear();
  setp(buffer, buffer + sizeof buffer);
  if (!sink)
    next.setstate(std::ios_base::badbit);
  block = dynamic_cast<BlockSink *>(sink);
}

void SectionLines::emit(const char *data, std::size_t size) {
  if (direct) {
    // Placed where it was written, or moved down over what was left out.
    if (data != placed)
      std::memmove(placed, data, size);
    placed += size;
    return;
  }
  if (size && sink &&
      sink->sputn(data, static_cast<std::streamsize>(size)) != static_cast<std::streamsize>(size))
    target->setstate(std::ios_base::badbit);
}

// Before a line with text: the empty line or indentation the first one
// needs, else the empty lines held back. `data` holds the line.
void SectionLines::open_line(const char *data, std::size_t size) {
  if (!written) {
    if (spacing == Spacing::blank_before)
      emit("\n", 1);
    // A section that leaves its first line's indentation to the caller.
    std::size_t lead = 0;
    while (lead < size && lead < column && data[lead] == ' ')
      ++lead;
    if (lead < column)
      for (unsigned left = column; left > 0;) {
        const unsigned chunk = left < sizeof BLANKS - 1 ? left : sizeof BLANKS - 1;
        emit(BLANKS, chunk);
        left -= chunk;
      }
    written = true;
  }
  while (pending > 0) {
    const unsigned chunk = pending < sizeof LINE_FEEDS - 1 ? pending : sizeof LINE_FEEDS - 1;
    emit(LINE_FEEDS, chunk);
    pending -= chunk;
  }
}

// `data` holds the line and its line feed.
void SectionLines::line(const char *data, std::size_t size) {
  if (blank(data, data + size)) {
    if (written)
      ++pending;
    return;
  }
  open_line(data, size);
  emit(data, size + 1);
}

// The first line feed of data[0, size) that ends a line needing a closer
// look: one at `data` (an empty line, as `data` starts a line) or one after
// a blank, a tab or a line feed. `end` when there is none. Every other line
// holds text and is passed on as it is.
const char *SectionLines::next_suspect(const char *data, const char *end) {
  if (data == end || *data == '\n')
    return data;
  const char *at = data + 1;
#ifdef QUORREL_BYTE_RUNS_SSE2
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i space = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  for (; end - at >= 16; at += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    const unsigned ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
    if (!ends)
      continue;
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at - 1));
    const __m128i open = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(before, space), _mm_cmpeq_epi8(before, tab)),
                                      _mm_cmpeq_epi8(before, lf));
    if (const unsigned hits = ends & static_cast<unsigned>(_mm_movemask_epi8(open)))
      return at + __builtin_ctz(hits);
  }
#endif
  for (; at < end; ++at)
    if (*at == '\n' && (at[-1] == ' ' || at[-1] == '\t' || at[-1] == '\n'))
      return at;
  return end;
}

void SectionLines::take(const char *data, std::size_t size) {
  const char *end = data + size;
  // Lines with text are passed on together, from `run` up to `data`. Empty
  // lines within a run stay in it, as they are placed unchanged when text
  // follows; `held` marks those that end it so far. A line of blanks ends
  // the run, and is placed as an empty line only if text follows.
  const char *run = nullptr;
  const char *held = nullptr;
  while (data < end) {
    if (run) {
      const char *suspect = next_suspect(data, end);
      // The lines before the one holding `suspect` hold text.
      const char *before = static_cast<const char *>(memrchr(data, '\n', suspect - data));
      if (before) {
        held = nullptr;
        data = before + 1;
      }
      if (suspect == end)
        break;
      if (suspect == data) {
        if (!held)
          held = data;
      } else if (blank(data, suspect)) {
        emit(run, (held ? held : data) - run);
        pending += static_cast<unsigned>(held ? data - held : 0) + 1;
        run = held = nullptr;
      } else {
        held = nullptr;
      }
      data = suspect + 1;
      continue;
    }
    const char *nl = static_cast<const char *>(std::memchr(data, '\n', end - data));
    if (!nl)
      break;
    if (!partial.empty()) {
      partial.append(data, nl + 1 - data);
      line(partial.data(), partial.size() - 1);
      partial.clear();
    } else if (blank(data, nl)) {
      if (written)
        ++pending;
    } else {
      open_line(data, nl - data);
      run = data;
    }
    data = nl + 1;
  }
  if (direct) {
    // The empty lines that end the run and the line not yet ended stay
    // where they are, for the next fill of the block to look at again.
    const char *keep = run && held ? held : data;
    if (run)
      emit(run, keep - run);
    kept = keep;
    return;
  }
  if (run) {
    if (held) {
      emit(run, held - run);
      pending += static_cast<unsigned>(data - held);
    } else {
      emit(run, data - run);
    }
  }
  if (data < end)
    partial.append(data, end - data);
}

// Lets the section write straight into the output's block: once its first
// line is placed and no empty lines are held back, the text is placed where
// it was written, and moved only where lines are left out. `tail` holds the
// start of a line not yet ended. False when the output has no such block or
// no room for it.
bool SectionLines::enter_direct(const char *tail, std::size_t size) {
  if (!block || !written || pending != 0 || size > DIRECT_TAIL)
    return false;
  if (!block->make_room(size + DIRECT_ROOM)) {
    target->setstate(std::ios_base::badbit);
    return false;
  }
  char *room = block->room();
  if (size && tail != room)
    std::memmove(room, tail, size);
  // A fill is placed while it is still in the cache; one byte stays free
  // for the line feed that ends the last line.
  char *fill_end = block->room_end() - 1;
  if (static_cast<std::size_t>(fill_end - room) > size + DIRECT_FILL)
    fill_end = room + size + DIRECT_FILL;
  setp(room, fill_end);
  pbump(static_cast<int>(size));
  placed = room;
  direct = true;
  return true;
}

// Back to the section's own buffer: what the block holds beyond the placed
// text (empty lines, the start of a line) is taken as if newly written.
void SectionLines::leave_direct() {
  const char *rest = pbase();
  const std::size_t size = static_cast<std::size_t>(pptr() - rest);
  direct = false;
  setp(buffer, buffer + sizeof buffer);
  take(rest, size);
}

void SectionLines::drain() {
  if (direct) {
    take(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    block->advance(static_cast<std::size_t>(placed - block->room()));
    const char *tail = kept;
    const std::size_t size = static_cast<std::size_t>(pptr() - kept);
    direct = false;
    if (!enter_direct(tail, size)) {
      setp(buffer, buffer + sizeof buffer);
      take(tail, size);
    }
    return;
  }
  take(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer, buffer + sizeof buffer);
  if (enter_direct(partial.data(), partial.size()))
    partial.clear();
}

// Places what is complete, making room for a writer that fills it in place.
int SectionLines::sync() {
  drain();
  return 0;
}

SectionLines::int_type SectionLines::overflow(int_type c) {
  drain();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize SectionLines::xsputn(const char *data, std::streamsize size) {
  // Small pieces are collected; larger ones (a fragment's lines) are
  // placed from where they are, without a copy here. Writing straight into
  // the output's block, every piece that fits is copied there.
  if ((direct || size < DIRECT) && size <= epptr() - pptr()) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
  }
  drain();
  if (direct) {
    if (size <= epptr() - pptr()) {
      std::memcpy(pptr(), data, static_cast<std::size_t>(size));
      pbump(static_cast<int>(size));
      return size;
    }
    leave_direct();
  }
  take(data, static_cast<std::size_t>(size));
  return size;
}

void SectionLines::finish() {
  if (direct) {
    // The last line ended, everything placed; what is held after it (empty
    // lines) is left out.
    if (pptr() != pbase() && pptr()[-1] != '\n') {
      *pptr() = '\n';
      pbump(1);
    }
    take(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    block->advance(static_cast<std::size_t>(placed - block->room()));
    direct = false;
    setp(buffer, buffer + sizeof buffer);
  } else {
    take(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buffer, buffer + sizeof buffer);
  }
  if (!partial.empty()) {
    partial += '\n';
    line(partial.data(), partial.size() - 1);
    partial.clear();
  }
  if (written && spacing == Spacing::blank_after)
    emit("\n", 1);
}
