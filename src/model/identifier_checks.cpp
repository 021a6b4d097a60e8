#include "model/identifier_checks.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lang/yyerror.h"
#include "model/globals.h"
#include "model/name_utils.h"

namespace {

// A definition that makes an identifier, as a report names it.
struct Origin {
  std::string what;  // "option 'a-b'", "group 'g'", "the automatic option 'help'"
  int line = 0;      // 0: an automatic option, which has no line
  const quorrel_option *enum_option = nullptr;  // set for a value of an enum option
  std::string value;                            // that value
};

struct Report {
  int line;
  std::string message;
};

std::string quoted(const std::string &text) { return "'" + text + "'"; }

// "X and Y": the value pair of one option shortened, the earlier one's line
// added when it differs.
std::string both(const Origin &later, const Origin &earlier) {
  if (later.enum_option && later.enum_option == earlier.enum_option)
    return "values " + quoted(later.value) + " and " + quoted(earlier.value) + " of option " +
           quoted(later.enum_option->long_name.value_or(""));
  std::string text = later.what + " and " + earlier.what;
  if (earlier.line != 0 && earlier.line != later.line)
    text += " (line " + std::to_string(earlier.line) + ")";
  return text;
}

bool begins_with_digit(const std::string &identifier) {
  return !identifier.empty() && std::isdigit(static_cast<unsigned char>(identifier[0]));
}

// One namespace of identifiers; the first definition of each keeps it.
class Identifiers {
 public:
  explicit Identifiers(std::vector<Report> &reports) : reports(reports) {}

  void claim(const std::string &identifier, const Origin &origin) {
    auto inserted = taken.emplace(identifier, origin);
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
  bool valid(const std::string &identifier, const Origin &origin) {
    if (!begins_with_digit(identifier))
      return true;
    reports.push_back(Report{origin.line, origin.what + " would be named " + quoted(identifier) +
                                              " in C, where a name cannot begin with a digit"});
    return false;
  }

 private:
  std::vector<Report> &reports;
  std::unordered_map<std::string, Origin> taken;
};

Origin option_origin(const quorrel_option &opt) {
  Origin origin;
  origin.what = (opt.automatic ? "the automatic option " : "option ") +
                quoted(opt.long_name.value_or(""));
  origin.line = opt.automatic ? 0 : opt.line_number;
  return origin;
}

// Variable names; then the constants of the enumerations, which share one
// namespace: <var>__NULL and <var>_arg_<value> of every enum option.
void check_options(std::vector<Report> &reports) {
  Identifiers variables(reports);
  Identifiers constants(reports);
  for (const auto &record : quorrel_options) {
    const quorrel_option &opt = *record;
    const std::string &var = *opt.var_name;
    const Origin origin = option_origin(opt);
    if (!variables.valid(var, origin))
      continue;
    variables.claim(var, origin);
    if (opt.arg_type != ARG_ENUM || !opt.accepted_values)
      continue;
    Origin none = origin;
    none.what = "the no-value constant of " + origin.what;
    constants.claim(var + "__NULL", none);
    for (const std::string &value : *opt.accepted_values) {
      Origin of_value = origin;
      of_value.what = "value " + quoted(value) + " of " + origin.what;
      of_value.enum_option = &opt;
      of_value.value = value;
      constants.claim(enum_constant(var, value), of_value);
    }
  }
}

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
    origin.what = std::string(kind) + " " + quoted(*entry.second);
    origin.line = entry.first;
    const std::string identifier = canonize_name(*entry.second);
    if (names.valid(identifier, origin))
      names.claim(identifier, origin);
  }
}

}  // namespace

bool check_identifiers() {
  std::vector<Report> reports;
  check_options(reports);
  check_table(quorrel_groups, "group", reports);
  check_table(quorrel_modes, "mode", reports);
  std::stable_sort(reports.begin(), reports.end(),
                   [](const Report &a, const Report &b) { return a.line < b.line; });
  for (const Report &report : reports)
    yyerror_at(report.line, report.message);
  return reports.empty();
}
