#include "model/option.h"

#include <cstdlib>
#include <ostream>

std::ostream &operator<<(std::ostream &out, const quorrel_option &opt) {
  out << "long: " << opt.long_name.value_or("") << ", short: " << opt.short_name << "\n"
      << "desc: " << opt.description.value_or("") << "\n";
  return out;
}

void *opt_text_new_block() {
  // Blocks stay reachable through the slots in use or on the free list.
  constexpr std::size_t SLOTS = 2048;
  char *block = static_cast<char *>(std::malloc(SLOTS * sizeof(std::string)));
  if (!block)
    throw std::bad_alloc();
  opt_text_slots.next = block + sizeof(std::string);
  opt_text_slots.end = block + SLOTS * sizeof(std::string);
  return block;
}
