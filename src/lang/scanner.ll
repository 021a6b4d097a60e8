%{
// Scanner of description files: keywords, short option letters, quoted
// strings and multiplicity ranges, with the line and column bookkeeping that
// error reports need.
#include <climits>
#include <cstring>
#include <string>

#include "lang/scanner_state.h"
#include "model/argsdef.h"
#include "lang/read_state.h"
#include "parser.h"

char linebuf[LINEBUF_SIZE];
long long tokenpos = 0;

namespace {

std::string string_buffer;  // the quoted string being collected
bool at_end_of_input = false;

// Adds n to the column, or the length of the current token when n < 0.
void updateTokenInfo(int n);
// Counts the line breaks of a text read inside a string; with null, counts
// the line break just matched: the line after it is the one reports show.
void update_count_line(ReadState &state, const char *text);
void buffer(const char *text) { string_buffer += text; }
std::string *flush_buffer();
// Reads the input for the scanner and keeps what a report may show of it.
int read_input(char *buf, int max_size);

// The offset in the input just after the last token matched.
long long consumed = 0;

}  // namespace

// The input is read by the front end, which reports a failed read.
#define YY_DECL int yylex(ReadState &state)
#define YY_INPUT(buf, result, max_size) (result) = read_input((buf), (max_size))
#define YY_USER_ACTION consumed += yyleng;
// yyless, keeping the count of bytes consumed.
#define GIVE_BACK_ALL_BUT(n) do { consumed -= yyleng - (n); yyless(n); } while (0)

#define KEYWORD(tok) do { updateTokenInfo(-1); return tok; } while (0)
#define TYPE_KEYWORD(type) do { updateTokenInfo(-1); yylval.argtype = type; return TOK_ARGTYPE; } while (0)
// Option, group and mode statements keep the line of their keyword.
#define OPTION_KEYWORD(tok) do { updateTokenInfo(-1); yylval.line = state.count_line; return tok; } while (0)

%}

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
"("             { updateTokenInfo(-1); yy_push_state(RANGE); return '('; }
[a-zA-Z0-9?-]   { updateTokenInfo(-1); yylval.chr = yytext[0]; return TOK_CHAR; }
\"              { updateTokenInfo(-1); yy_push_state(STRING); }
" "{1,256}      updateTokenInfo(-1);
\t{1,256}       updateTokenInfo(8 * yyleng);
"#"             yy_push_state(COMMENT);
\n              update_count_line(state, nullptr);
\r              /* skipped */;
.               return TOK_INVALID;

<RANGE>[0-9]    { GIVE_BACK_ALL_BUT(0); yy_push_state(NUMBER); }
<RANGE>"-"      { updateTokenInfo(-1); return '-'; }
<RANGE>")"      { updateTokenInfo(-1); yy_pop_state(); return ')'; }
<RANGE>"#"      yy_push_state(COMMENT);
<RANGE>\r       /* skipped */;
<RANGE>\n        {
                  /* A range is written on one line: a line break inside
                     one is an invalid character, and still counts. */
                  update_count_line(state, nullptr);
                  return TOK_INVALID;
                }
<RANGE>.        return TOK_INVALID;

<STRING>\\\\n   { updateTokenInfo(2); buffer(yytext); }
<STRING>\\n     { updateTokenInfo(1); buffer("\n"); }
<STRING>\n{1,256} { update_count_line(state, yytext); string_buffer.append(yytext, yyleng); }
<STRING>\\\n    update_count_line(state, yytext + 1);
<STRING>\\\"    { updateTokenInfo(2); buffer(yytext); }
<STRING>\"      {
                  updateTokenInfo(1);
                  yy_pop_state();
                  yylval.str = flush_buffer();
                  return TOK_STRING;
                }
<STRING>[^\\\n"\0]{1,256} { updateTokenInfo(-1); string_buffer.append(yytext, yyleng); }
<STRING>\0      { updateTokenInfo(1); string_buffer += '\0'; /* ends the value, as in C */ }
<STRING>.       { updateTokenInfo(1); buffer(yytext); }

<COMMENT>[^\n\0]{1,256} /* comment */;
<COMMENT>\0     /* comment */;
<COMMENT>\n     { GIVE_BACK_ALL_BUT(0); yy_pop_state(); }

<NUMBER>[0-9]{1,256} { updateTokenInfo(-1); string_buffer.append(yytext, yyleng); }
<NUMBER>.|\n    { GIVE_BACK_ALL_BUT(0); yy_pop_state(); yylval.str = flush_buffer(); return TOK_NUMBER; }
<NUMBER><<EOF>> { yy_pop_state(); yylval.str = flush_buffer(); return TOK_NUMBER; }

<INITIAL,RANGE,STRING,COMMENT><<EOF>> { at_end_of_input = true; yyterminate(); }

%%

/* Every run above is matched in bounded pieces of at most 256 bytes: a
   token that grows without bound (a huge string, comment or a run of NUL
   bytes) would make the scanner rescan it from its start at every buffer
   refill. */

namespace {

void updateTokenInfo(int n) {
  tokenpos += n < 0 ? yyleng : n;
}

// The line that reports show: the one after the last line break matched
// outside strings, from `line_start` on; none at first and after a line
// break in a string. It is copied to linebuf when a report asks for it, or
// once the scanner is LINEBUF_SIZE bytes into it.
bool line_known = false;
bool line_copied = false;
long long line_start = 0;

// The input from offset `kept_from` on, as far as it was read: from the
// line reports show (or from `consumed`) to the last byte the scanner was
// given, and beyond it the bytes read ahead to copy the line.
std::string kept;
long long kept_from = 0;
long long handed = 0;  // the offset of the next byte the scanner is given

bool read_ahead() {
  char chunk[4096];
  const int got = scanner_read_input(chunk, static_cast<int>(sizeof chunk));
  if (got <= 0)
    return false;
  kept.append(chunk, static_cast<std::size_t>(got));
  return true;
}

// Copies the line, as far as the next line break or NUL and at most
// LINEBUF_SIZE - 1 bytes.
void copy_line() {
  std::size_t length = 0;
  for (long long at = line_start; length < LINEBUF_SIZE - 1; ++at) {
    if (at - kept_from >= static_cast<long long>(kept.size()) && !read_ahead())
      break;
    const char c = kept[static_cast<std::size_t>(at - kept_from)];
    if (c == '\n' || c == '\0')
      break;
    linebuf[length++] = c;
  }
  linebuf[length] = '\0';
  line_copied = true;
}

int read_input(char *buf, int max_size) {
  if (line_known && !line_copied && consumed - line_start >= static_cast<long long>(LINEBUF_SIZE))
    copy_line();
  const long long keep_from = line_known && !line_copied ? line_start : consumed;
  kept.erase(0, static_cast<std::size_t>(keep_from - kept_from));
  kept_from = keep_from;
  const std::size_t ahead = static_cast<std::size_t>(kept_from + static_cast<long long>(kept.size()) - handed);
  int count;
  if (ahead > 0) {
    count = ahead < static_cast<std::size_t>(max_size) ? static_cast<int>(ahead) : max_size;
    std::memcpy(buf, kept.data() + (handed - kept_from), static_cast<std::size_t>(count));
  } else {
    count = scanner_read_input(buf, max_size);
    if (count > 0)
      kept.append(buf, static_cast<std::size_t>(count));
  }
  if (count > 0)
    handed += count;
  return count;
}

void update_count_line(ReadState &state, const char *text) {
  if (text) {
    for (; *text; ++text)
      if (*text == '\n')
        ++state.count_line;
    line_known = false;
  } else {
    ++state.count_line;
    line_known = true;
    line_copied = false;
    line_start = consumed;
  }
  tokenpos = 0;
}

std::string *flush_buffer() {
  // A NUL ends the value, as in C.
  std::string *value = new std::string(string_buffer.c_str());
  string_buffer.clear();
  return value;
}

}  // namespace

const char *scanner_token_text() {
  if (at_end_of_input || !yytext)
    return "";
  // A line break inside a range is reported without echoing it.
  return yytext[0] == '\n' ? "" : yytext;
}

int scanner_column() {
  return tokenpos > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(tokenpos);
}

const char *scanner_line() {
  if (!line_known)
    linebuf[0] = '\0';
  else if (!line_copied)
    copy_line();
  return linebuf;
}

void scanner_reset() {
  yylex_destroy();
  linebuf[0] = '\0';
  tokenpos = 0;
  string_buffer.clear();
  string_buffer.shrink_to_fit();
  at_end_of_input = false;
  consumed = 0;
  line_known = line_copied = false;
  line_start = 0;
  kept.clear();
  kept.shrink_to_fit();
  kept_from = handed = 0;
}
