%{
// Scanner of description files: keywords, short option letters, quoted
// strings and multiplicity ranges, with the line and column bookkeeping that
// error reports need. Reentrant: everything it keeps between tokens is in
// the read's state, its extra data.
#include <climits>
#include <cstring>
#include <string>

#include "lang/read_state.h"
#include "lang/scanner_state.h"
#include "model/argsdef.h"
#include "parser.h"

namespace {

// Counts the line breaks of a text read inside a string; with null, counts
// the line break just matched: the line after it is the one reports show.
void update_count_line(ReadState &state, const char *text);
std::string *flush_buffer(ScanState &scan);
// Reads the input for the scanner and keeps what a report may show of it.
int read_input(ScanState &scan, char *buf, int max_size);

}  // namespace

// The input is read by the front end, which reports a failed read.
#define YY_INPUT(buf, result, max_size) (result) = read_input(yyextra->scan, (buf), (max_size))
#define YY_USER_ACTION yyextra->scan.consumed += yyleng;
// yyless, keeping the count of bytes consumed.
#define GIVE_BACK_ALL_BUT(n) do { yyextra->scan.consumed -= yyleng - (n); yyless(n); } while (0)

// Adds n to the column, or the length of the current token when n < 0.
#define updateTokenInfo(n) (yyextra->scan.tokenpos += (n) < 0 ? yyleng : (n))
#define BUFFER_TEXT(text) (yyextra->scan.string_buffer += (text))
#define KEYWORD(tok) do { updateTokenInfo(-1); return tok; } while (0)
#define TYPE_KEYWORD(type) do { updateTokenInfo(-1); yylval->argtype = type; return TOK_ARGTYPE; } while (0)
// Option, group and mode statements keep the line of their keyword.
#define OPTION_KEYWORD(tok) do { updateTokenInfo(-1); yylval->line = yyextra->count_line; return tok; } while (0)

%}

%option reentrant bison-bridge
%option extra-type="ReadState *"
%option noyywrap nounput noinput stack never-interactive 8bit nodefault
/* Full tables (one look-up per byte) instead of the default compressed
   ones: on bench/speed_bench.sh, reading 10000 options costs 1.4 times cp
   of the bytes with them, 2.0 without (at most 1.8), and generating them
   3.9 times cp with them, 4.5 without (at most 4). */
%option full ecs

%x RANGE
%x STRING
%x COMMENT
%x NUMBER

%%

"package"       KEYWORD(TOK_PACKAGE);
"version"       KEYWORD(TOK_VERSION);
"purpose"       KEYWORD(TOK_PURPOSE);
"description"   KEYWORD(TOK_DESCRIPTION);
"usage"         KEYWORD(TOK_USAGE);
"versiontext"   KEYWORD(TOK_VERSIONTEXT);
"args"          KEYWORD(TOK_ARGS);
"option"        OPTION_KEYWORD(TOK_OPTION);
"groupoption"   OPTION_KEYWORD(TOK_GROUPOPTION);
"modeoption"    OPTION_KEYWORD(TOK_MODEOPTION);
"defgroup"      OPTION_KEYWORD(TOK_DEFGROUP);
"groupdesc"     KEYWORD(TOK_GROUPDESC);
"defmode"       OPTION_KEYWORD(TOK_DEFMODE);
"modedesc"      KEYWORD(TOK_MODEDESC);
"section"       KEYWORD(TOK_SECTION);
"sectiondesc"   KEYWORD(TOK_SECTIONDESC);
"text"          KEYWORD(TOK_TEXT);
"required"|"yes" KEYWORD(TOK_REQUIRED);
"optional"|"no" KEYWORD(TOK_OPTIONAL);
"on"            KEYWORD(TOK_ON);
"off"           KEYWORD(TOK_OFF);
"flag"          KEYWORD(TOK_FLAG);
"default"       KEYWORD(TOK_DEFAULT);
"group"         KEYWORD(TOK_GROUP);
"mode"          KEYWORD(TOK_MODE);
"typestr"       KEYWORD(TOK_TYPESTR);
"details"       KEYWORD(TOK_DETAILS);
"values"        KEYWORD(TOK_VALUES);
"dependon"      KEYWORD(TOK_DEPENDON);
"argoptional"   KEYWORD(TOK_ARGOPTIONAL);
"multiple"      KEYWORD(TOK_MULTIPLE);
"hidden"        KEYWORD(TOK_HIDDEN);
"completevalues" KEYWORD(TOK_COMPLETEVALUES);
"completefiles" KEYWORD(TOK_COMPLETEFILES);

"string"        TYPE_KEYWORD(ARG_STRING);
"int"           TYPE_KEYWORD(ARG_INT);
"short"         TYPE_KEYWORD(ARG_SHORT);
"long"          TYPE_KEYWORD(ARG_LONG);
"float"         TYPE_KEYWORD(ARG_FLOAT);
"double"        TYPE_KEYWORD(ARG_DOUBLE);
"longdouble"    TYPE_KEYWORD(ARG_LONGDOUBLE);
"longlong"      TYPE_KEYWORD(ARG_LONGLONG);
"enum"          TYPE_KEYWORD(ARG_ENUM);

"="|","         { updateTokenInfo(-1); return yytext[0]; }
"("             { updateTokenInfo(-1); yy_push_state(RANGE, yyscanner); return '('; }
[a-zA-Z0-9?-]   { updateTokenInfo(-1); yylval->chr = yytext[0]; return TOK_CHAR; }
\"              { updateTokenInfo(-1); yy_push_state(STRING, yyscanner); }
" "{1,256}      updateTokenInfo(-1);
\t{1,256}       updateTokenInfo(8 * yyleng);
"#"             yy_push_state(COMMENT, yyscanner);
\n              update_count_line(*yyextra, nullptr);
\r              /* skipped */;
.               return TOK_INVALID;

<RANGE>[0-9]    { GIVE_BACK_ALL_BUT(0); yy_push_state(NUMBER, yyscanner); }
<RANGE>"-"      { updateTokenInfo(-1); return '-'; }
<RANGE>")"      { updateTokenInfo(-1); yy_pop_state(yyscanner); return ')'; }
<RANGE>"#"      yy_push_state(COMMENT, yyscanner);
<RANGE>\r       /* skipped */;
<RANGE>\n        {
                  /* A range is written on one line: a line break inside
                     one is an invalid character, and still counts. */
                  update_count_line(*yyextra, nullptr);
                  return TOK_INVALID;
                }
<RANGE>.        return TOK_INVALID;

<STRING>\\\\n   { updateTokenInfo(2); BUFFER_TEXT(yytext); }
<STRING>\\n     { updateTokenInfo(1); BUFFER_TEXT("\n"); }
<STRING>\n{1,256} { update_count_line(*yyextra, yytext); yyextra->scan.string_buffer.append(yytext, yyleng); }
<STRING>\\\n    update_count_line(*yyextra, yytext + 1);
<STRING>\\\"    { updateTokenInfo(2); BUFFER_TEXT(yytext); }
<STRING>\"      {
                  updateTokenInfo(1);
                  yy_pop_state(yyscanner);
                  yylval->str = flush_buffer(yyextra->scan);
                  return TOK_STRING;
                }
<STRING>[^\\\n"\0]{1,256} { updateTokenInfo(-1); yyextra->scan.string_buffer.append(yytext, yyleng); }
<STRING>\0      { updateTokenInfo(1); yyextra->scan.string_buffer += '\0'; /* ends the value, as in C */ }
<STRING>.       { updateTokenInfo(1); BUFFER_TEXT(yytext); }

<COMMENT>[^\n\0]{1,256} /* comment */;
<COMMENT>\0     /* comment */;
<COMMENT>\n     { GIVE_BACK_ALL_BUT(0); yy_pop_state(yyscanner); }

<NUMBER>[0-9]{1,256} { updateTokenInfo(-1); yyextra->scan.string_buffer.append(yytext, yyleng); }
<NUMBER>.|\n    { GIVE_BACK_ALL_BUT(0); yy_pop_state(yyscanner); yylval->str = flush_buffer(yyextra->scan); return TOK_NUMBER; }
<NUMBER><<EOF>> { yy_pop_state(yyscanner); yylval->str = flush_buffer(yyextra->scan); return TOK_NUMBER; }

<INITIAL,RANGE,STRING,COMMENT><<EOF>> { yyextra->scan.at_end_of_input = true; yyterminate(); }

%%

/* Every run above is matched in bounded pieces of at most 256 bytes: a
   token that grows without bound (a huge string, comment or a run of NUL
   bytes) would make the scanner rescan it from its start at every buffer
   refill. */

namespace {

bool read_ahead(ScanState &scan) {
  char chunk[4096];
  const int got = scanner_read_input(scan, chunk, static_cast<int>(sizeof chunk));
  if (got <= 0)
    return false;
  scan.kept.append(chunk, static_cast<std::size_t>(got));
  return true;
}

// Copies the line, as far as the next line break or NUL and at most
// LINEBUF_SIZE - 1 bytes.
void copy_line(ScanState &scan) {
  std::size_t length = 0;
  for (long long at = scan.line_start; length < LINEBUF_SIZE - 1; ++at) {
    if (at - scan.kept_from >= static_cast<long long>(scan.kept.size()) && !read_ahead(scan))
      break;
    const char c = scan.kept[static_cast<std::size_t>(at - scan.kept_from)];
    if (c == '\n' || c == '\0')
      break;
    scan.linebuf[length++] = c;
  }
  scan.linebuf[length] = '\0';
  scan.line_copied = true;
}

int read_input(ScanState &scan, char *buf, int max_size) {
  if (scan.line_known && !scan.line_copied &&
      scan.consumed - scan.line_start >= static_cast<long long>(LINEBUF_SIZE))
    copy_line(scan);
  const long long keep_from = scan.line_known && !scan.line_copied ? scan.line_start : scan.consumed;
  scan.kept.erase(0, static_cast<std::size_t>(keep_from - scan.kept_from));
  scan.kept_from = keep_from;
  const std::size_t ahead = static_cast<std::size_t>(
      scan.kept_from + static_cast<long long>(scan.kept.size()) - scan.handed);
  int count;
  if (ahead > 0) {
    count = ahead < static_cast<std::size_t>(max_size) ? static_cast<int>(ahead) : max_size;
    std::memcpy(buf, scan.kept.data() + (scan.handed - scan.kept_from), static_cast<std::size_t>(count));
  } else {
    count = scanner_read_input(scan, buf, max_size);
    if (count > 0)
      scan.kept.append(buf, static_cast<std::size_t>(count));
  }
  if (count > 0)
    scan.handed += count;
  return count;
}

void update_count_line(ReadState &state, const char *text) {
  ScanState &scan = state.scan;
  if (text) {
    for (; *text; ++text)
      if (*text == '\n')
        ++state.count_line;
    scan.line_known = false;
  } else {
    ++state.count_line;
    scan.line_known = true;
    scan.line_copied = false;
    scan.line_start = scan.consumed;
  }
  scan.tokenpos = 0;
}

std::string *flush_buffer(ScanState &scan) {
  // A NUL ends the value, as in C.
  std::string *value = new std::string(scan.string_buffer.c_str());
  scan.string_buffer.clear();
  return value;
}

}  // namespace

const char *scanner_token_text(const ReadState &state) {
  const char *text = state.scanner ? yyget_text(state.scanner) : nullptr;
  if (state.scan.at_end_of_input || !text)
    return "";
  // A line break inside a range is reported without echoing it.
  return text[0] == '\n' ? "" : text;
}

int scanner_column(const ReadState &state) {
  const long long tokenpos = state.scan.tokenpos;
  return tokenpos > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(tokenpos);
}

const char *scanner_line(ReadState &state) {
  ScanState &scan = state.scan;
  if (!scan.line_known)
    scan.linebuf[0] = '\0';
  else if (!scan.line_copied)
    copy_line(scan);
  return scan.linebuf;
}
