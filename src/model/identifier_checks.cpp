#include "model/identifier_checks.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/yyerror.h"
#include "model/description.h"
#include "model/name_utils.h"

namespace {

// A definition that makes an identifier. What a report calls it is built
// only when there is a report.
struct Origin {
  enum class Kind { option, no_value, enum_value, named };
  Kind kind = Kind::named;
  int line = 0;                           // 0: an automatic option, which has no line
  const quorrel_option *option = nullptr;  // for the option kinds
  const std::string *name = nullptr;       // the enum value, or the group's or mode's name
  const char *table_kind = nullptr;        // "group" or "mode"
};

struct Report {
  int line;
  std::string message;
};

std::string quoted(const std::string &text) { return "'" + text + "'"; }

// "option 'a-b'", "group 'g'", "the automatic option 'help'", ...
std::string what(const Origin &origin) {
  if (origin.kind == Origin::Kind::named)
    return std::string(origin.table_kind) + " " + quoted(*origin.name);
  const quorrel_option &opt = *origin.option;
  const std::string option = (opt.automatic ? "the automatic option " : "option ") +
                             quoted(opt.long_name.value_or(""));
  if (origin.kind == Origin::Kind::no_value)
    return "the no-value constant of " + option;
  if (origin.kind == Origin::Kind::enum_value)
    return "value " + quoted(*origin.name) + " of " + option;
  return option;
}

// "X and Y": the value pair of one option shortened, the earlier one's line
// added when it differs.
std::string both(const Origin &later, const Origin &earlier) {
  if (later.kind == Origin::Kind::enum_value && earlier.kind == Origin::Kind::enum_value &&
      later.option == earlier.option)
    return "values " + quoted(*later.name) + " and " + quoted(*earlier.name) + " of option " +
           quoted(later.option->long_name.value_or(""));
  std::string text = what(later) + " and " + what(earlier);
  if (earlier.line != 0 && earlier.line != later.line)
    text += " (line " + std::to_string(earlier.line) + ")";
  return text;
}

bool begins_with_digit(std::string_view identifier) {
  return !identifier.empty() && std::isdigit(static_cast<unsigned char>(identifier[0]));
}

// One namespace of identifiers; the first definition of each keeps it.
class Identifiers {
 public:
  explicit Identifiers(std::vector<Report> &reports) : reports(reports) {}

  // Room for `count` identifiers: the table does not grow while they come.
  void reserve(std::size_t count) { taken.reserve(count); }

  void claim(const std::string &identifier, const Origin &origin) {
    auto inserted = taken.try_emplace(identifier, origin);
    if (inserted.second)
      return;
    // The report goes to the definition in the file.
    const Origin *later = &origin;
    const Origin *earlier = &inserted.first->second;
    if (later->line == 0)
      std::swap(later, earlier);
    reports.push_back(Report{later->line, both(*later, *earlier) + " would both be named " +
                                              quoted(identifier) + " in C"});
  }

  // A name of the file whose identifier cannot be one.
  bool valid(std::string_view identifier, const Origin &origin) {
    if (!begins_with_digit(identifier))
      return true;
    reports.push_back(Report{origin.line, what(origin) + " would be named " +
                                              quoted(std::string(identifier)) +
                                              " in C, where a name cannot begin with a digit"});
    return false;
  }

 private:
  std::vector<Report> &reports;
  std::unordered_map<std::string, Origin> taken;
};

// Groups or modes, in the order they were defined.
template <typename Table>
void check_table(const Table &table, const char *kind, std::vector<Report> &reports) {
  std::vector<std::pair<int, const std::string *>> defined;
  defined.reserve(table.size());
  for (const auto &entry : table)
    defined.emplace_back(entry.second.line, &entry.first);
  std::stable_sort(defined.begin(), defined.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  Identifiers names(reports);
  for (const auto &entry : defined) {
    Origin origin;
    origin.kind = Origin::Kind::named;
    origin.table_kind = kind;
    origin.name = entry.second;
    origin.line = entry.first;
    std::string identifier = canonize_name(*entry.second);
    if (names.valid(identifier, origin))
      names.claim(identifier, origin);
  }
}

}  // namespace

// Variable names; then the constants of the enumerations, which share one
// namespace: <var>__NULL and <var>_arg_<value> of every enum option.
struct IdentifierCheck::Namespaces {
  Namespaces() : variables(reports), constants(reports) {}
  std::vector<Report> reports;
  Identifiers variables;
  Identifiers constants;
};

IdentifierCheck::IdentifierCheck(std::size_t options)
    : namespaces(std::make_unique<Namespaces>()) {
  // A table that grows rehashes every identifier it holds; at tens of
  // thousands of options that walk no longer stays in the cache.
  namespaces->variables.reserve(options);
}

IdentifierCheck::~IdentifierCheck() = default;

void IdentifierCheck::check(const quorrel_option &opt) {
  const std::string &var = *opt.var_name;
  Origin origin;
  origin.kind = Origin::Kind::option;
  origin.option = &opt;
  origin.line = opt.automatic ? 0 : opt.line_number;
  if (!namespaces->variables.valid(var, origin))
    return;
  namespaces->variables.claim(var, origin);
  if (opt.arg_type != ARG_ENUM || !opt.accepted_values)
    return;
  Origin none = origin;
  none.kind = Origin::Kind::no_value;
  namespaces->constants.claim(var + "__NULL", none);
  for (const std::string &value : *opt.accepted_values) {
    Origin of_value = origin;
    of_value.kind = Origin::Kind::enum_value;
    of_value.name = &value;
    namespaces->constants.claim(enum_constant(var, value), of_value);
  }
}

bool IdentifierCheck::finish(const Description &description) {
  std::vector<Report> &reports = namespaces->reports;
  check_table(description.groups, "group", reports);
  check_table(description.modes, "mode", reports);
  std::stable_sort(reports.begin(), reports.end(),
                   [](const Report &a, const Report &b) { return a.line < b.line; });
  for (const Report &report : reports)
    yyerror_at(description.input_filename_ptr(), report.line, report.message);
  return reports.empty();
}
