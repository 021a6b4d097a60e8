%{
// Scanner of description files: keywords, short option letters, quoted
// strings and multiplicity ranges, with the line and column bookkeeping that
// error reports need.
#include <climits>
#include <cstring>
#include <string>

#include "lang/scanner_state.h"
#include "model/argsdef.h"
#include "model/globals.h"
#include "parser.h"

char linebuf[LINEBUF_SIZE];
int tokenpos = 0;

namespace {

std::string string_buffer;  // the quoted string being collected
bool at_end_of_input = false;

// Adds n to the column, or the length of the current token when n < 0.
void updateTokenInfo(int n);
// Counts the line breaks of a text read inside a string; with null, counts
// the line break just matched and keeps a copy of the line that follows it.
void update_count_line(const char *text);
void buffer(const char *text) { string_buffer += text; }
char *flush_buffer();
// Reads the input for the scanner, the bytes taken ahead first.
int read_input(char *buf, int max_size);

}  // namespace

// The input is read by the front end, which reports a failed read; bytes
// taken ahead to copy a line come first.
#define YY_INPUT(buf, result, max_size) (result) = read_input((buf), (max_size))

#define KEYWORD(tok) do { updateTokenInfo(-1); return tok; } while (0)
#define TYPE_KEYWORD(type) do { updateTokenInfo(-1); yylval.argtype = type; return TOK_ARGTYPE; } while (0)
// Option, group and mode statements keep the line of their keyword.
#define OPTION_KEYWORD(tok) do { updateTokenInfo(-1); yylval.line = quorrel_count_line; return tok; } while (0)
%}

%option noyywrap nounput noinput stack never-interactive 8bit nodefault full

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
\n              update_count_line(nullptr);
\r              /* skipped */;
.               return TOK_INVALID;

<RANGE>[0-9]    { yyless(0); yy_push_state(NUMBER); }
<RANGE>"-"      { updateTokenInfo(-1); return '-'; }
<RANGE>")"      { updateTokenInfo(-1); yy_pop_state(); return ')'; }
<RANGE>"#"      yy_push_state(COMMENT);
<RANGE>\r       /* skipped */;
<RANGE>\n        {
                  /* A range is written on one line: a line break inside
                     one is an invalid character, and still counts. */
                  update_count_line(nullptr);
                  return TOK_INVALID;
                }
<RANGE>.        return TOK_INVALID;

<STRING>\\\\n   { updateTokenInfo(2); buffer(yytext); }
<STRING>\\n     { updateTokenInfo(1); buffer("\n"); }
<STRING>\n{1,256} { update_count_line(yytext); buffer(yytext); }
<STRING>\\\n    update_count_line(yytext + 1);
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
<COMMENT>\n     { yyless(0); yy_pop_state(); }

<NUMBER>[0-9]{1,256} { updateTokenInfo(-1); string_buffer.append(yytext, yyleng); }
<NUMBER>.|\n    { yyless(0); yy_pop_state(); yylval.str = flush_buffer(); return TOK_NUMBER; }
<NUMBER><<EOF>> { yy_pop_state(); yylval.str = flush_buffer(); return TOK_NUMBER; }

<INITIAL,RANGE,STRING,COMMENT><<EOF>> { at_end_of_input = true; yyterminate(); }

%%

/* Every pattern above matches a bounded run: a token that grows without
   bound (a huge string, line, comment or a run of NUL bytes) would make the
   scanner rescan it from its start at every buffer refill. Long runs are
   taken in pieces instead. */

namespace {

void updateTokenInfo(int n) {
  long grown = static_cast<long>(tokenpos) + (n < 0 ? yyleng : n);
  tokenpos = grown > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(grown);
}

// Bytes read from the input beyond what the scanner has taken, to copy a
// line that runs past the end of the scanner's buffer.
std::string ahead;
std::size_t ahead_pos = 0;
bool ahead_at_end = false;

int read_input(char *buf, int max_size) {
  if (ahead_pos < ahead.size()) {
    std::size_t count = ahead.size() - ahead_pos;
    if (count > static_cast<std::size_t>(max_size))
      count = static_cast<std::size_t>(max_size);
    std::memcpy(buf, ahead.data() + ahead_pos, count);
    ahead_pos += count;
    if (ahead_pos == ahead.size()) {
      ahead.clear();
      ahead_pos = 0;
    }
    return static_cast<int>(count);
  }
  return ahead_at_end ? 0 : scanner_read_input(buf, max_size);
}

// The byte `offset` places after the scanner's buffer, read ahead as
// needed; -1 at the end of the input.
int byte_ahead(std::size_t offset) {
  while (ahead_pos + offset >= ahead.size()) {
    if (ahead_at_end)
      return -1;
    char chunk[4096];
    const int got = scanner_read_input(chunk, static_cast<int>(sizeof chunk));
    if (got <= 0) {
      ahead_at_end = true;
      return -1;
    }
    ahead.append(chunk, static_cast<std::size_t>(got));
  }
  return static_cast<unsigned char>(ahead[ahead_pos + offset]);
}

// Copies the line after the line break just matched, as far as the next
// line break or NUL and at most LINEBUF_SIZE - 1 bytes, from the scanner's
// buffer and, where the line runs past it, from the bytes read ahead.
void copy_next_line() {
  std::size_t length = 0;
  const char *start = yy_c_buf_p;
  const char *end = YY_CURRENT_BUFFER_LVALUE->yy_ch_buf + yy_n_chars;
  if (start < end) {
    // The byte after the match is held aside while the action runs.
    if (yy_hold_char == '\n' || yy_hold_char == '\0') {
      linebuf[0] = '\0';
      return;
    }
    linebuf[length++] = yy_hold_char;
    const char *stop = end - start > static_cast<long>(LINEBUF_SIZE - 1) ? start + LINEBUF_SIZE - 1 : end;
    bool ended = false;
    if (const void *nl = std::memchr(start + 1, '\n', stop - (start + 1))) {
      stop = static_cast<const char *>(nl);
      ended = true;
    }
    if (const void *nul = std::memchr(start + 1, '\0', stop - (start + 1))) {
      stop = static_cast<const char *>(nul);
      ended = true;
    }
    std::memcpy(linebuf + length, start + 1, static_cast<std::size_t>(stop - (start + 1)));
    length += static_cast<std::size_t>(stop - (start + 1));
    if (ended || length == LINEBUF_SIZE - 1) {
      linebuf[length] = '\0';
      return;
    }
  }
  if (YY_CURRENT_BUFFER_LVALUE->yy_fill_buffer)
    for (std::size_t offset = 0; length < LINEBUF_SIZE - 1; ++offset) {
      const int c = byte_ahead(offset);
      if (c < 0 || c == '\n' || c == '\0')
        break;
      linebuf[length++] = static_cast<char>(c);
    }
  linebuf[length] = '\0';
}

void update_count_line(const char *text) {
  if (text) {
    for (; *text; ++text)
      if (*text == '\n')
        ++quorrel_count_line;
    linebuf[0] = '\0';
  } else {
    ++quorrel_count_line;
    copy_next_line();
  }
  tokenpos = 0;
}

char *flush_buffer() {
  char *copy = strdup(string_buffer.c_str());
  string_buffer.clear();
  return copy;
}

}  // namespace

const char *scanner_token_text() {
  if (at_end_of_input || !yytext)
    return "";
  // A line break inside a range is reported without echoing it.
  return yytext[0] == '\n' ? "" : yytext;
}

void scanner_reset() {
  yylex_destroy();
  linebuf[0] = '\0';
  tokenpos = 0;
  string_buffer.clear();
  string_buffer.shrink_to_fit();
  at_end_of_input = false;
  ahead.clear();
  ahead.shrink_to_fit();
  ahead_pos = 0;
  ahead_at_end = false;
}
