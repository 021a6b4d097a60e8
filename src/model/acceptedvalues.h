// The values an option accepts: kept in the order written (duplicates
// included) for the generated code and help, and as a set for lookups.
#pragma once

#include <set>
#include <string>
#include <vector>

class AcceptedValues : public std::vector<std::string> {
 public:
  void insert(const std::string &value);
  bool contains(const std::string &value) const;
  // Each value in double quotes, joined by ", "; with escape, every double
  // quote gets a backslash so the text can sit inside a C string literal.
  std::string toString(bool escape = true) const;

 private:
  std::set<std::string> value_set;
};
