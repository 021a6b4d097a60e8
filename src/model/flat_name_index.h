// A hash table from names to small values, in one flat array (open
// addressing, linear probing). The names are viewed, not copied: each must
// stay where it is while it is in the table. Lookups of tens of thousands of
// names then cost a probe or two in memory that is already close, instead of
// a walk over separately allocated nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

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

template <typename Value>
class FlatNameIndex {
 public:
  // Room for `count` names without growing.
  void reserve(std::size_t count) {
    entries.reserve(count);
    std::size_t capacity = 16;
    while (capacity * 3 < count * 4 + 4)
      capacity *= 2;
    if (capacity > slots.size())
      rebuild(capacity);
  }

  // The hash of a name as the table keeps it: a caller that looks a name up
  // and then adds it computes it once.
  static std::uint32_t hash_of(std::string_view name) { return stored_hash(name); }

  // The value of the name, and whether it was added now (with `value`).
  std::pair<Value *, bool> emplace(std::string_view name, const Value &value) {
    return emplace(name, value, stored_hash(name));
  }
  std::pair<Value *, bool> emplace(std::string_view name, const Value &value,
                                   std::uint32_t hash) {
    if ((entries.size() + 1) * 4 > slots.size() * 3)
      rebuild(slots.empty() ? 16 : slots.size() * 2);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot &slot = slots[i];
      if (slot.hash == 0) {
        slot.hash = hash;
        slot.entry = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back(name, value);
        return {&entries.back().second, true};
      }
      if (slot.hash == hash && entries[slot.entry].first == name)
        return {&entries[slot.entry].second, false};
    }
  }

  // Asks the processor to bring in the slot where a lookup of `hash` starts,
  // so that a lookup issued a little later finds it in the cache.
  void prefetch(std::uint32_t hash) const {
    if (!slots.empty())
      __builtin_prefetch(&slots[hash & (slots.size() - 1)]);
  }

  const Value *find(std::string_view name) const { return find(name, stored_hash(name)); }
  const Value *find(std::string_view name, std::uint32_t hash) const {
    if (slots.empty())
      return nullptr;
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot &slot = slots[i];
      if (slot.hash == 0)
        return nullptr;
      if (slot.hash == hash && entries[slot.entry].first == name)
        return &entries[slot.entry].second;
    }
  }

  std::size_t size() const { return entries.size(); }

  void clear() {
    std::vector<Slot>().swap(slots);
    std::vector<std::pair<std::string_view, Value>>().swap(entries);
  }

 private:
  // Small, so that the probes of a lookup stay in few cache lines; the
  // names and values are kept apart, in the order they came.
  struct Slot {
    std::uint32_t hash = 0;  // 0: free
    std::uint32_t entry = 0;
  };

  // Never 0, which marks a free slot.
  static std::uint32_t stored_hash(std::string_view name) {
    const std::uint32_t hash = name_hash(name);
    return hash ? hash : 1;
  }

  void rebuild(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot &slot : old) {
      if (slot.hash == 0)
        continue;
      std::size_t i = slot.hash & mask;
      while (slots[i].hash != 0)
        i = (i + 1) & mask;
      slots[i] = slot;
    }
  }

  std::vector<Slot> slots;
  std::vector<std::pair<std::string_view, Value>> entries;
};
