/*
 * Writes an option as two lines of text, with missing texts left empty.
 */
#include "model/option.h"

#include <ostream>

std::ostream &operator<<(std::ostream &out, const quorrel_option &opt) {
  out << "long: " << opt.long_name.value_or("") << ", short: " << opt.short_name << "\n"
      << "desc: " << opt.description.value_or("") << "\n";
  return out;
}
