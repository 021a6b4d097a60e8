// A hash of a text, for tables that compare texts by their hashes first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

inline std::uint32_t name_hash(std::string_view name) {
  const char *p = name.data();
  std::size_t n = name.size();
  std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ n;
  while (n >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * 0xff51afd7ed558ccdULL;
    h ^= h >> 32;
    p += 8;
    n -= 8;
  }
  // The last n bytes as the low bytes of a word, read in at most two loads:
  // copying them one by one and reading the word back would stall the load
  // until the stores retire.
  std::uint64_t tail = 0;
  if (n >= 4) {
    std::uint32_t low, high;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + n - 4, 4);
    tail = low | (static_cast<std::uint64_t>(high) << (8 * (n - 4)));
  } else if (n) {
    const auto byte = [p](std::size_t i) {
      return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]));
    };
    tail = byte(0) | (byte(n / 2) << (8 * (n / 2))) | (byte(n - 1) << (8 * (n - 1)));
  }
  h = (h ^ tail) * 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 29;
  h *= 0x94d049bb133111ebULL;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h);
}
