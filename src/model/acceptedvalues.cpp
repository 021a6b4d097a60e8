/*
 * Extends a vector of strings with appending, a linear search and a quoted, comma-separated
 * listing.
 */
#include "model/acceptedvalues.h"

#include <algorithm>
#include <utility>

void AcceptedValues::insert(const std::string &value) { push_back(value); }

void AcceptedValues::insert(std::string &&value) { push_back(std::move(value)); }

bool AcceptedValues::contains(const std::string &value) const {
  return std::find(begin(), end(), value) != end();
}

std::string AcceptedValues::toString(bool escape) const {
  const char *quote = escape ? "\\\"" : "\"";
  std::string result;
  for (const_iterator it = begin(); it != end(); ++it) {
    // The separator precedes every value but the first, so an empty list gives an empty string.
    if (it != begin())
      result += ", ";
    result += quote;
    result += *it;
    result += quote;
  }
  return result;
}
