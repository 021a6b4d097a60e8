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
  std::uint64_t tail = 0;
  if (n)
    std::memcpy(&tail, p, n);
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
    std::size_t capacity = 16;
    while (capacity * 3 < count * 4 + 4)
      capacity *= 2;
    if (capacity > slots.size())
      rebuild(capacity);
  }

  // The value of the name, and whether it was added now (with `value`).
  std::pair<Value *, bool> emplace(std::string_view name, const Value &value) {
    if ((count + 1) * 4 > slots.size() * 3)
      rebuild(slots.empty() ? 16 : slots.size() * 2);
    const std::uint32_t hash = stored_hash(name);
    std::size_t i = hash & (slots.size() - 1);
    for (;; i = (i + 1) & (slots.size() - 1)) {
      Slot &slot = slots[i];
      if (slot.hash == 0) {
        slot.hash = hash;
        slot.name = name;
        slot.value = value;
        ++count;
        return {&slot.value, true};
      }
      if (slot.hash == hash && slot.name == name)
        return {&slot.value, false};
    }
  }

  const Value *find(std::string_view name) const {
    if (slots.empty())
      return nullptr;
    const std::uint32_t hash = stored_hash(name);
    for (std::size_t i = hash & (slots.size() - 1);; i = (i + 1) & (slots.size() - 1)) {
      const Slot &slot = slots[i];
      if (slot.hash == 0)
        return nullptr;
      if (slot.hash == hash && slot.name == name)
        return &slot.value;
    }
  }

  std::size_t size() const { return count; }

  void clear() {
    std::vector<Slot>().swap(slots);
    count = 0;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;  // 0: free
    std::string_view name;
    Value value{};
  };

  // Never 0, which marks a free slot.
  static std::uint32_t stored_hash(std::string_view name) {
    const std::uint32_t hash = name_hash(name);
    return hash ? hash : 1;
  }

  void rebuild(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots);
    for (Slot &slot : old) {
      if (slot.hash == 0)
        continue;
      std::size_t i = slot.hash & (slots.size() - 1);
      while (slots[i].hash != 0)
        i = (i + 1) & (slots.size() - 1);
      slots[i] = std::move(slot);
    }
  }

  std::vector<Slot> slots;
  std::size_t count = 0;
};
