#include "model/acceptedvalues.h"

void AcceptedValues::insert(const std::string &value) {
  push_back(value);
  value_set.insert(value);
}

bool AcceptedValues::contains(const std::string &value) const {
  return value_set.count(value) != 0;
}

std::string AcceptedValues::toString(bool escape) const {
  const char *quote = escape ? "\\\"" : "\"";
  std::string result;
  for (const_iterator it = begin(); it != end(); ++it) {
    if (it != begin())
      result += ", ";
    result += quote;
    result += *it;
    result += quote;
  }
  return result;
}
