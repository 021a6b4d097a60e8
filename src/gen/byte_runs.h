// Finding the next byte of a text that needs a closer look (one to escape,
// a line end): most texts have few, and are scanned sixteen bytes at a time
// where the processor allows it.
//
// A speed device, kept because a figure of bench/speed_bench.sh fails
// without it: generating 10,000 options costs 3.6 times cp of their bytes
// with the sixteen-byte scans and 3.8 to 4.1 without them (at most 4).
#pragma once

#include <cstddef>

#if defined(__SSE2__) && defined(__GNUC__)
#include <emmintrin.h>
#define QUORREL_BYTE_RUNS_SSE2 1
#endif

// Which bytes are stops, for the bytes looked at one by one.
template <bool High, char... Stops>
struct StopBytes {
  bool of[256];
  constexpr StopBytes() : of() {
    for (int byte = 0; byte < 256; ++byte)
      of[byte] = (High && byte >= 0x80) || ((byte == static_cast<unsigned char>(Stops)) || ...);
  }
};
template <bool High, char... Stops>
inline constexpr StopBytes<High, Stops...> STOP_BYTES{};

#ifdef QUORREL_BYTE_RUNS_SSE2
// Bit i set when data[i] is a stop.
template <bool High, char... Stops>
unsigned stops_in_16(const char *data) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
  __m128i hits = _mm_setzero_si128();
  ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(Stops)))), ...);
  unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
  if (High)
    mask |= static_cast<unsigned>(_mm_movemask_epi8(bytes));
  return mask;
}
#endif

// The position of the first byte of data[from, size) that is one of
// `Stops` or, with `High`, not below 0x80; `size` when there is none.
template <bool High, char... Stops>
std::size_t next_stop(const char *data, std::size_t from, std::size_t size) {
  std::size_t i = from;
#ifdef QUORREL_BYTE_RUNS_SSE2
  for (; i + 16 <= size; i += 16)
    if (const unsigned mask = stops_in_16<High, Stops...>(data + i))
      return i + static_cast<std::size_t>(__builtin_ctz(mask));
  // The last sixteen bytes of the text, of which those before `i` were
  // looked at already.
  if (i < size && size >= 16) {
    const std::size_t seen = i - (size - 16);
    const unsigned mask = stops_in_16<High, Stops...>(data + size - 16) >> seen;
    return mask ? i + static_cast<std::size_t>(__builtin_ctz(mask)) : size;
  }
#endif
  while (i < size && !STOP_BYTES<High, Stops...>.of[static_cast<unsigned char>(data[i])])
    ++i;
  return i;
}
