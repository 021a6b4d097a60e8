/*
 * Supplies the pooled operator new and delete of option records and their extras, the shared empty
 * extras, and the debugging output of a record.
 */
#include "model/option.h"

#include "model/slot_pool.h"

#include <ostream>

namespace {

// Objects of T in slots of its size; another size (a derived class) goes
// to the global heap.
template <typename T>
struct Pooled {
  using Slots = SlotPool<sizeof(T), 256>;
  // Chooses by size alone, and give repeats the same test, so that a block returns to the place it
  // came from. Changing one without the other would mix pool and heap memory.
  static void *take(std::size_t size) {
    return size == sizeof(T) ? Slots::take() : ::operator new(size);
  }
  static void give(void *object, std::size_t size) noexcept {
    if (size == sizeof(T))
      Slots::give(object);
    else
      ::operator delete(object);
  }
};
static_assert(alignof(quorrel_option) <= alignof(void *), "slots keep the alignment of pointers");
static_assert(sizeof(void *) != 8 || sizeof(quorrel_option) == 128,
              "with 64-bit pointers a record fills two cache lines");

}  // namespace

std::ostream &operator<<(std::ostream &out, const quorrel_option &opt) {
  out << "long: " << opt.long_name.value_or("") << ", short: " << opt.short_name << "\n"
      << "desc: " << opt.description.value_or("") << "\n";
  return out;
}

void *quorrel_option::operator new(std::size_t size) { return Pooled<quorrel_option>::take(size); }

void quorrel_option::operator delete(void *record, std::size_t size) noexcept {
  Pooled<quorrel_option>::give(record, size);
}

// The accessors of a record without extras return references into this object, whose texts are all
// missing, so reading a rare text allocates nothing.
const option_extras quorrel_option::NO_EXTRAS;

void *option_extras::operator new(std::size_t size) { return Pooled<option_extras>::take(size); }

void option_extras::operator delete(void *extras, std::size_t size) noexcept {
  Pooled<option_extras>::give(extras, size);
}
