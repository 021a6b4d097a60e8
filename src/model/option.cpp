#include "model/option.h"

#include "model/slot_pool.h"

#include <ostream>

namespace {

using RecordSlots = SlotPool<sizeof(quorrel_option), 256>;
using ExtrasSlots = SlotPool<sizeof(option_extras), 256>;
static_assert(alignof(quorrel_option) <= alignof(void *), "slots keep the alignment of pointers");
static_assert(sizeof(void *) != 8 || sizeof(quorrel_option) == 128,
              "with 64-bit pointers a record fills two cache lines");

}  // namespace

std::ostream &operator<<(std::ostream &out, const quorrel_option &opt) {
  out << "long: " << opt.long_name.value_or("") << ", short: " << opt.short_name << "\n"
      << "desc: " << opt.description.value_or("") << "\n";
  return out;
}

void *quorrel_option::operator new(std::size_t size) {
  return size == sizeof(quorrel_option) ? RecordSlots::take() : ::operator new(size);
}

void quorrel_option::operator delete(void *record, std::size_t size) noexcept {
  if (size == sizeof(quorrel_option))
    RecordSlots::give(record);
  else
    ::operator delete(record);
}

const option_extras quorrel_option::NO_EXTRAS;

void *option_extras::operator new(std::size_t size) {
  return size == sizeof(option_extras) ? ExtrasSlots::take() : ::operator new(size);
}

void option_extras::operator delete(void *extras, std::size_t size) noexcept {
  if (size == sizeof(option_extras))
    ExtrasSlots::give(extras);
  else
    ::operator delete(extras);
}
