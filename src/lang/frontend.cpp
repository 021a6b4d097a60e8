#include "lang/frontend.h"

#include "lang/option_builder.h"
#include "lang/scanner_state.h"

int yyparse();
extern std::FILE *yyin;
struct yy_buffer_state;
yy_buffer_state *yy_scan_bytes(const char *bytes, int len);

namespace {

int parse_prepared() {
  int result = yyparse();
  reset_option_builder();
  return result;
}

}  // namespace

int quorrel_parse_stream(std::FILE *in) {
  scanner_reset();
  yyin = in;
  int result = parse_prepared();
  return result;
}

int quorrel_parse_buffer(const char *data, std::size_t size) {
  scanner_reset();
  yy_scan_bytes(data, static_cast<int>(size));
  int result = parse_prepared();
  scanner_reset();
  return result;
}
