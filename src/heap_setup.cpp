#include "heap_setup.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define QUORREL_TUNED_HEAP 1
#endif

void prepare_heap_for_input(std::FILE *in) {
#if defined(QUORREL_TUNED_HEAP)
  constexpr long LARGE_INPUT = 256L << 10;
  constexpr int HEAP_STEP = 64 << 20;
  struct stat info;
  if (fstat(fileno(in), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < LARGE_INPUT)
    return;
  mallopt(M_TOP_PAD, HEAP_STEP);
#if defined(MADV_HUGEPAGE)
  // A block too small to be mapped apart makes the heap grow by the step;
  // the part of it past the block, in whole huge pages, gets the advice.
  // With another allocator (the sanitizers') the break does not move.
  char *const before = static_cast<char *>(sbrk(0));
  void *probe = std::malloc(120000);
  char *const after = static_cast<char *>(sbrk(0));
  if (probe && after - before >= HEAP_STEP) {
    const std::uintptr_t huge = std::uintptr_t{2} << 20;
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(probe) + huge - 1) & ~(huge - 1);
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(after) & ~(huge - 1);
    if (to > from)
      madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
  }
  std::free(probe);
#endif
#else
  (void)in;
#endif
}
