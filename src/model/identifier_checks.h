// The C identifiers the generated code makes of the description's names:
// each must be one (no leading digit), and no two definitions may make the
// same one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

struct quorrel_option;

// Reports, with the file and line of the later definition and naming both,
// every option, group or mode whose identifier another one already has, and
// every enum option value whose enumeration constant is taken; also every
// option, group or mode whose identifier begins with a digit. Fed one option
// at a time, in list order, once the automatic options are added, by a
// caller that walks the options anyway: look_ahead for the variable name of
// an option a few places ahead, check for each option with the hash
// look_ahead gave; then finish for the groups and modes and the reports,
// true when there was nothing to report.
class IdentifierCheck {
 public:
  explicit IdentifierCheck(std::size_t options);
  ~IdentifierCheck();
  std::uint32_t look_ahead(std::string_view var_name) const;
  void check(const quorrel_option &opt, std::uint32_t hash);
  bool finish();

 private:
  struct Namespaces;
  std::unique_ptr<Namespaces> namespaces;
};
