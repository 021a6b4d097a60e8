// Finding the first byte of a text that needs a closer look (one to escape,
// a line end): most texts have few, and are scanned sixteen bytes at a time
// where the processor allows it.
#pragma once

#include <cstddef>

#if defined(__SSE2__) && defined(__GNUC__)
#include <emmintrin.h>
#define QUORREL_BYTE_RUNS_SSE2 1
#endif

// The length of the run of bytes at the start of data[0, size) that are
// none of `Stops` and, with `High`, all below 0x80.
template <bool High, char... Stops>
std::size_t run_without(const char *data, std::size_t size) {
  std::size_t i = 0;
#ifdef QUORREL_BYTE_RUNS_SSE2
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(Stops)))), ...);
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (High)
      mask |= static_cast<unsigned>(_mm_movemask_epi8(bytes));
    if (mask)
      return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < size; ++i) {
    const unsigned char byte = static_cast<unsigned char>(data[i]);
    if ((High && byte >= 0x80) || ((byte == static_cast<unsigned char>(Stops)) || ...))
      return i;
  }
  return i;
}
