// Copying the short pieces generated code is made of (names, the fixed
// text between two values): most are a few bytes, copied here with a few
// loads and stores instead of a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies `size` bytes from `from` to `to`; the two do not overlap.
[[gnu::always_inline]] inline void copy_short(char *to, const char *from, std::size_t size) {
  if (size <= 16) {
    if (size >= 8) {
      std::uint64_t head, tail;
      std::memcpy(&head, from, 8);
      std::memcpy(&tail, from + size - 8, 8);
      std::memcpy(to, &head, 8);
      std::memcpy(to + size - 8, &tail, 8);
    } else if (size >= 4) {
      std::uint32_t head, tail;
      std::memcpy(&head, from, 4);
      std::memcpy(&tail, from + size - 4, 4);
      std::memcpy(to, &head, 4);
      std::memcpy(to + size - 4, &tail, 4);
    } else if (size != 0) {
      const char first = from[0], middle = from[size / 2], last = from[size - 1];
      to[0] = first;
      to[size / 2] = middle;
      to[size - 1] = last;
    }
  } else if (size <= 32) {
    char head[16], tail[16];
    std::memcpy(head, from, 16);
    std::memcpy(tail, from + size - 16, 16);
    std::memcpy(to, head, 16);
    std::memcpy(to + size - 16, tail, 16);
  } else {
    std::memcpy(to, from, size);
  }
}
