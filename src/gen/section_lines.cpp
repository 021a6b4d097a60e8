#include "gen/section_lines.h"

#include <cstring>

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
  setp(buffer, buffer + sizeof buffer);
  if (!sink)
    target.setstate(std::ios_base::badbit);
}

void SectionLines::restart(std::ostream &next, unsigned next_column, Spacing next_spacing) {
  target = &next;
  sink = next.rdbuf();
  column = next_column;
  spacing = next_spacing;
  written = false;
  pending = 0;
  partial.clear();
  out.clear();
  setp(buffer, buffer + sizeof buffer);
  if (!sink)
    next.setstate(std::ios_base::badbit);
}

void SectionLines::emit(const char *data, std::size_t size) {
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

void SectionLines::take(const char *data, std::size_t size) {
  const char *end = data + size;
  // Lines with text are passed on together, from `run` up to `data`; an
  // empty line ends the run, and is placed only if text follows.
  const char *run = nullptr;
  while (data < end) {
    const char *nl = static_cast<const char *>(std::memchr(data, '\n', end - data));
    if (!nl) {
      if (run)
        emit(run, data - run);
      partial.append(data, end - data);
      return;
    }
    if (!partial.empty()) {
      partial.append(data, nl + 1 - data);
      line(partial.data(), partial.size() - 1);
      partial.clear();
    } else if (blank(data, nl)) {
      if (run) {
        emit(run, data - run);
        run = nullptr;
      }
      if (written)
        ++pending;
    } else {
      if (!written || pending > 0) {
        if (run) {
          emit(run, data - run);
          run = nullptr;
        }
        open_line(data, nl - data);
      }
      if (!run)
        run = data;
    }
    data = nl + 1;
  }
  if (run)
    emit(run, data - run);
}

void SectionLines::drain() {
  take(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer, buffer + sizeof buffer);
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
  if (size <= epptr() - pptr()) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
  } else {
    drain();
    take(data, static_cast<std::size_t>(size));
  }
  return size;
}

void SectionLines::finish() {
  drain();
  if (!partial.empty()) {
    partial += '\n';
    line(partial.data(), partial.size() - 1);
    partial.clear();
  }
  if (written && spacing == Spacing::blank_after)
    emit("\n", 1);
}
