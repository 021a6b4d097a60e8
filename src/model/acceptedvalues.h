// The values an option accepts: kept in the order written (duplicates
// included) for the generated code and help.
#pragma once

#include <string>
#include <vector>

class AcceptedValues : public std::vector<std::string> {
 public:
  void insert(const std::string &value);
  void insert(std::string &&value);
  // Asked once per option (for its default): a walk over the values costs
  // less than keeping them in a set as well.
  bool contains(const std::string &value) const;
  // Each value in double quotes, joined by ", "; with escape, every double
  // quote gets a backslash so the text can sit inside a C string literal.
  std::string toString(bool escape = true) const;
};
