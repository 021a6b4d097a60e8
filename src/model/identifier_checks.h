// The C identifiers the generated code makes of the description's names:
// each must be one (no leading digit), and no two definitions may make the
// same one.
#pragma once

#include <cstddef>
#include <memory>

struct Description;
struct quorrel_option;

// Reports, with the file and line of the later definition and naming both,
// every option, group or mode whose identifier another one already has, and
// every enum option value whose enumeration constant is taken; also every
// option, group or mode whose identifier begins with a digit. Fed one option
// at a time, in list order, once the automatic options are added and the
// option has its variable name: check for each option; then finish for the
// groups and modes and the reports, true when there was nothing to report.
// `options`: how many options will be checked.
class IdentifierCheck {
 public:
  explicit IdentifierCheck(std::size_t options);
  ~IdentifierCheck();
  void check(const quorrel_option &opt);
  bool finish(const Description &description);

 private:
  struct Namespaces;
  std::unique_ptr<Namespaces> namespaces;
};
