/*
 * Formats errors and writes them to standard error, starting each line with a file name and line
 * number. An error met while scanning takes its position, token and source line from the
 * ReadState; one about an option takes its position from the record. check_result links status
 * codes to this: it has status_message turn a failing code into text, prints it through the option
 * overload of yyerror, and hands the code back for the caller to return.
 */
#include "lang/yyerror.h"

#include <cstdio>
#include <string>

#include "lang/scanner_state.h"
#include "lang/read_state.h"
#include "model/nul_escapes.h"
#include "model/numeric_text.h"
#include "model/status_codes.h"

namespace {

const char *file_name_or_tool(const char *name) { return name ? name : "quorrel"; }

std::string status_message(int status, const quorrel_option &opt) {
  switch (status) {
    case NOT_ENOUGH_MEMORY: return "not enough memory";
    case REQ_LONG_OPTION: return "long option redefined '" + opt.long_name.value_or("") + "'";
    // Starting from a std::string matters: adding a char to a bare literal would shift the pointer
    // instead of appending the letter.
    case REQ_SHORT_OPTION: return std::string("short option redefined '") + opt.short_name + "'";
    case FOUND_BUG: return "bug found!!";
    case GROUP_UNDEFINED: return "group undefined";
    case INVALID_DEFAULT_VALUE: return "invalid default value";
    case NOT_ALLOWED: return "invalid specification for this kind of option";
    case SPECIFY_FLAG_STAT: return "you must specify the default flag status";
    case NOT_GROUP_OPTION: return "group specification for a non group option";
    case SPECIFY_GROUP: return "missing group specification";
    case INVALID_NUMERIC_VALUE: return "invalid numeric value";
    case ENUM_WITHOUT_VALUES: return "enum type can only be specified for options with values";
    case MODE_UNDEFINED: return "mode undefined";
    case NOT_MODE_OPTION: return "mode specification for an option not belonging to a mode";
    case SPECIFY_MODE: return "missing mode specification";
    case HELP_REDEFINED: return "if you want to redefine --help, please use option --no-help";
    case VERSION_REDEFINED:
      return "if you want to redefine --version, please use option --no-version";
    case OCCURRENCE_BOUND_TOO_LARGE: {
      // Either bound can be the one too large. The minimum is tested first, so it is named when
      // both are, and the maximum is named only when the minimum fits.
      const std::string min = text_or(opt.multiple_min, "0");
      const std::string bound =
          compare_decimal(min, largest_bound()) > 0 ? min : text_or(opt.multiple_max, "0");
      return "invalid occurrence bound: " + bound + " is greater than " + largest_bound();
    }
    case OCCURRENCE_BOUNDS_REVERSED:
      return "invalid occurrence bounds: the minimum " + text_or(opt.multiple_min, "0") +
             " is greater than the maximum " + text_or(opt.multiple_max, "0");
    case NUL_ESCAPE_IN_NAME: return option_nul_escape_report(opt);
    default: return "bug found!!";
  }
}

}  // namespace

void yyerror(ReadState &state, const char *message) {
  const char *file = file_name_or_tool(state.description.input_filename_ptr());
  const int line_number = state.count_line;
  std::fprintf(stderr, "%s:%d: %s %s\n", file, line_number, message, scanner_token_text(state));
  const char *line = scanner_line(state);
  if (line[0]) {
    std::fprintf(stderr, "%s:%d: %s\n", file, line_number, line);
    // The field width pads the caret on the left: column 4 gives width 5, four spaces and then the
    // caret. The prefix repeats that of the source line, which keeps the two aligned.
    std::fprintf(stderr, "%s:%d: %*s\n", file, line_number, scanner_column(state) + 1, "^");
  }
}

void yyerror(const quorrel_option &opt, const char *message) {
  std::fprintf(stderr, "%s:%d: %s\n", file_name_or_tool(opt.file_name), opt.line_number, message);
}

void yyerror_at(const char *file_name, int line, const std::string &message) {
  std::fprintf(stderr, "%s:%d: %s\n", file_name_or_tool(file_name), line,
               message.c_str());
}

int check_result(int status, const quorrel_option &opt) {
  // The temporary message lives until the call returns, so the pointer stays valid while yyerror
  // prints.
  if (status != QUORREL_OK)
    yyerror(opt, status_message(status, opt).c_str());
  return status;
}
