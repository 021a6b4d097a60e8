// Slots of one size for many small objects of the model: taken from blocks
// with a free list, which costs less than a malloc each and has no per-block
// header. Per thread; blocks are never given back (they stay reachable
// through the slots in use and the free list). Under AddressSanitizer every
// slot is a plain allocation, so that its checks still see each object.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUORREL_PLAIN_SLOTS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORREL_PLAIN_SLOTS 1
#endif
#endif

template <std::size_t Size, std::size_t SlotsPerBlock>
class SlotPool {
  static_assert(Size >= sizeof(void *) && Size % alignof(void *) == 0,
                "a slot holds a free-list link and keeps the alignment of pointers");

 public:
  static void *take() {
#if defined(QUORREL_PLAIN_SLOTS)
    return ::operator new(Size);
#else
    State &s = state;
    if (void *slot = s.free_list) {
      s.free_list = *static_cast<void **>(slot);
      return slot;
    }
    if (s.next == s.end)
      new_block(s);
    void *slot = s.next;
    s.next += Size;
    return slot;
#endif
  }

  static void give(void *slot) noexcept {
#if defined(QUORREL_PLAIN_SLOTS)
    ::operator delete(slot);
#else
    State &s = state;
    *static_cast<void **>(slot) = s.free_list;
    s.free_list = slot;
#endif
  }

 private:
  struct State {
    void *free_list;
    char *next;
    char *end;
  };
  static inline thread_local State state = {nullptr, nullptr, nullptr};

  // A block starts at a cache line, so that a slot of a multiple of its
  // size fills whole lines.
  static void new_block(State &s) {
    char *block = static_cast<char *>(::operator new(Size * SlotsPerBlock, std::align_val_t(64)));
    s.next = block;
    s.end = block + Size * SlotsPerBlock;
  }
};
