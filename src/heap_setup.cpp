#include "heap_setup.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define QUORREL_TUNED_HEAP 1
#endif

#include <sys/stat.h>

long input_file_size(std::FILE *in) {
  struct stat info;
  if (fstat(fileno(in), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<unsigned long long>(info.st_size) > static_cast<unsigned long long>(LONG_MAX))
    return 0;
  return static_cast<long>(info.st_size);
}

void prepare_heap_for_input(long input_size) {
#if defined(QUORREL_TUNED_HEAP)
  constexpr long LARGE_INPUT = 256L << 10;
  constexpr int HEAP_STEP = 64 << 20;
  // Memory freed at the top of the heap stays until the run ends, soon
  // after: giving it back would take a call, and its pages would fault
  // again when it is used once more.
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  // A short run grows the heap once more at most.
  mallopt(M_TOP_PAD, 1 << 20);
  if (input_size < LARGE_INPUT)
    return;
  mallopt(M_TOP_PAD, HEAP_STEP);
#if defined(MADV_HUGEPAGE)
  // Blocks too small to be mapped apart, until the heap grows by the step;
  // the new part, in whole huge pages, gets the advice. With another
  // allocator (the sanitizers') the break does not move.
  char *const before = static_cast<char *>(sbrk(0));
  void *blocks[16];
  int count = 0;
  while (count < 16) {
    void *block = std::malloc(64 << 10);
    if (!block)
      break;
    *static_cast<volatile char *>(block) = 0;  // used, so it is allocated
    blocks[count++] = block;
    if (static_cast<char *>(sbrk(0)) != before)
      break;
  }
  char *const after = static_cast<char *>(sbrk(0));
  while (count > 0)
    std::free(blocks[--count]);
  if (after - before >= HEAP_STEP) {
    const std::uintptr_t huge = std::uintptr_t{2} << 20;
    const std::uintptr_t low = reinterpret_cast<std::uintptr_t>(before);
    const std::uintptr_t high = reinterpret_cast<std::uintptr_t>(after);
    const std::uintptr_t from = (low + huge - 1) & ~(huge - 1);
    const std::uintptr_t to = high & ~(huge - 1);
    if (to > from)
      madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    // The model takes about nine bytes of heap for each byte of the
    // description (41 MB for the 4.4 MB of 40,000 options): its pages are
    // made ready in one call rather than one fault at a time.
    const std::uintptr_t page = 4096;
    const std::uintptr_t first = (low + page - 1) & ~(page - 1);
    std::uintptr_t length = (static_cast<std::uintptr_t>(input_size) * 9) & ~(page - 1);
    if (length > (high & ~(page - 1)) - first)
      length = (high & ~(page - 1)) - first;
    madvise(reinterpret_cast<void *>(first), length, MADV_POPULATE_WRITE);
#endif
  }
#endif
#else
  (void)input_size;
#endif
}
