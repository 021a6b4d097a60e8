%top{
// The input is read in large blocks: fewer reads, and fewer tokens that
// straddle the end of the buffer.
#define YY_BUF_SIZE 262144
#define YY_READ_BUF_SIZE 131072
// The scanner's own globals belong to this program only: declared hidden,
// they are reached without a look-up in position-independent code.
#if defined(__GNUC__) && defined(__ELF__)
extern int yyleng __attribute__((visibility("hidden")));
extern char *yytext __attribute__((visibility("hidden")));
#endif
}
%{
// Scanner of description files: keywords, short option letters, quoted
// strings and multiplicity ranges, with the line and column bookkeeping that
// error reports need.
#include <climits>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "lang/scanner_state.h"
#include "model/argsdef.h"
#include "model/globals.h"
#include "parser.h"

char linebuf[LINEBUF_SIZE];
long long tokenpos = 0;

namespace {

std::string string_buffer;  // the quoted string being collected
bool at_end_of_input = false;

// Adds n to the column, or the length of the current token when n < 0.
void updateTokenInfo(int n);
// A token that stays in the initial state may take the one blank after it
// (B below): one match fewer per word. The blank is cut from the token's
// text and counts in the column (pending_columns) only when the next token
// is asked for, so reports about this token read as if the blank had not
// been seen.
int pending_columns = 0;
void end_token();
// A keyword written with the '=' that follows it (and a blank after that)
// is one token: the '=' and the blank are cut from its text and count in
// the column when the next token is asked for, so that reports read as if
// they had been tokens of their own.
void end_keyword_with_equals();
// Counts the line breaks of a text read inside a string; with null, counts
// the line break just matched and keeps a copy of the line that follows it.
void update_count_line(const char *text);
void buffer(const char *text) { string_buffer += text; }
// The runs that extend_token takes whole.
enum RunKind { SPACE = 1, TAB = 2, NEWLINE = 4, STRING_TEXT = 8, COMMENT_TEXT = 16, DIGIT = 32 };
// Extends the token just matched over the bytes of its kind that follow it
// in the scanner's buffer.
void extend_token(RunKind kind);
// After an opening quote: a string without escapes or line breaks that ends
// within the scanner's buffer is taken whole into yylval; false otherwise,
// and the string is read piece by piece.
bool take_plain_string();
std::string *flush_buffer();
// The keywords of the rules below as a table, for letters that run on past
// a keyword: kept the same as the rules.
struct Keyword {
  enum Value { NONE, LINE, ARGUMENT_TYPE };
  char text[16];  // in place: the table needs no relocation at start-up
  int length;
  int token;
  Value value;
  int argtype;
};
const Keyword *longest_keyword_in(const char *text, int length);
// Reads the input for the scanner, the bytes taken ahead first.
int read_input(char *buf, int max_size);

}  // namespace

// The input is read by the front end, which reports a failed read; bytes
// taken ahead to copy a line come first.
#define YY_INPUT(buf, result, max_size) (result) = read_input((buf), (max_size))

// The scanning function; yylex around it counts a blank taken with the last
// token.
#define YY_DECL static int scan_token()

#define KEYWORD(tok) do { end_token(); return tok; } while (0)
#define KEYWORD_WITH_EQUALS(tok) do { end_keyword_with_equals(); return tok; } while (0)
#define TYPE_KEYWORD(type) do { end_token(); yylval.argtype = type; return TOK_ARGTYPE; } while (0)
// Option, group and mode statements keep the line of their keyword.
#define OPTION_KEYWORD(tok) do { end_token(); yylval.line = quorrel_count_line; return tok; } while (0)
%}

%option noyywrap nounput noinput stack never-interactive 8bit nodefault full

B               " "?

%x RANGE
%x STRING
%x COMMENT
%x NUMBER

%%

"package"{B}    KEYWORD(TOK_PACKAGE);
"version"{B}    KEYWORD(TOK_VERSION);
"purpose"{B}    KEYWORD(TOK_PURPOSE);
"description"{B} KEYWORD(TOK_DESCRIPTION);
"usage"{B}      KEYWORD(TOK_USAGE);
"versiontext"{B} KEYWORD(TOK_VERSIONTEXT);
"args"{B}       KEYWORD(TOK_ARGS);
"option"{B}     OPTION_KEYWORD(TOK_OPTION);
"groupoption"{B} OPTION_KEYWORD(TOK_GROUPOPTION);
"modeoption"{B} OPTION_KEYWORD(TOK_MODEOPTION);
"defgroup"{B}   OPTION_KEYWORD(TOK_DEFGROUP);
"groupdesc"{B}  KEYWORD(TOK_GROUPDESC);
"groupdesc="{B} KEYWORD_WITH_EQUALS(TOK_GROUPDESC_EQ);
"defmode"{B}    OPTION_KEYWORD(TOK_DEFMODE);
"modedesc"{B}   KEYWORD(TOK_MODEDESC);
"modedesc="{B}  KEYWORD_WITH_EQUALS(TOK_MODEDESC_EQ);
"section"{B}    KEYWORD(TOK_SECTION);
"sectiondesc"{B} KEYWORD(TOK_SECTIONDESC);
"sectiondesc="{B} KEYWORD_WITH_EQUALS(TOK_SECTIONDESC_EQ);
"text"{B}       KEYWORD(TOK_TEXT);
("required"|"yes"){B} KEYWORD(TOK_REQUIRED);
("optional"|"no"){B} KEYWORD(TOK_OPTIONAL);
"on"{B}         KEYWORD(TOK_ON);
"off"{B}        KEYWORD(TOK_OFF);
"flag"{B}       KEYWORD(TOK_FLAG);
"default"{B}    KEYWORD(TOK_DEFAULT);
"default="{B}   KEYWORD_WITH_EQUALS(TOK_DEFAULT_EQ);
"group"{B}      KEYWORD(TOK_GROUP);
"group="{B}     KEYWORD_WITH_EQUALS(TOK_GROUP_EQ);
"mode"{B}       KEYWORD(TOK_MODE);
"mode="{B}      KEYWORD_WITH_EQUALS(TOK_MODE_EQ);
"typestr"{B}    KEYWORD(TOK_TYPESTR);
"typestr="{B}   KEYWORD_WITH_EQUALS(TOK_TYPESTR_EQ);
"details"{B}    KEYWORD(TOK_DETAILS);
"details="{B}   KEYWORD_WITH_EQUALS(TOK_DETAILS_EQ);
"values"{B}     KEYWORD(TOK_VALUES);
"values="{B}    KEYWORD_WITH_EQUALS(TOK_VALUES_EQ);
"dependon"{B}   KEYWORD(TOK_DEPENDON);
"dependon="{B}  KEYWORD_WITH_EQUALS(TOK_DEPENDON_EQ);
"argoptional"{B} KEYWORD(TOK_ARGOPTIONAL);
"multiple"{B}   KEYWORD(TOK_MULTIPLE);
"hidden"{B}     KEYWORD(TOK_HIDDEN);
"completevalues"{B} KEYWORD(TOK_COMPLETEVALUES);
"completevalues="{B} KEYWORD_WITH_EQUALS(TOK_COMPLETEVALUES_EQ);
"completefiles"{B} KEYWORD(TOK_COMPLETEFILES);
"completefiles="{B} KEYWORD_WITH_EQUALS(TOK_COMPLETEFILES_EQ);

"string"{B}     TYPE_KEYWORD(ARG_STRING);
"int"{B}        TYPE_KEYWORD(ARG_INT);
"short"{B}      TYPE_KEYWORD(ARG_SHORT);
"long"{B}       TYPE_KEYWORD(ARG_LONG);
"float"{B}      TYPE_KEYWORD(ARG_FLOAT);
"double"{B}     TYPE_KEYWORD(ARG_DOUBLE);
"longdouble"{B} TYPE_KEYWORD(ARG_LONGDOUBLE);
"longlong"{B}   TYPE_KEYWORD(ARG_LONGLONG);
"enum"{B}       TYPE_KEYWORD(ARG_ENUM);

("="|","){B}    { end_token(); return yytext[0]; }
"("             { updateTokenInfo(-1); yy_push_state(RANGE); return '('; }
[a-zA-Z0-9?-]{B} { end_token(); yylval.chr = yytext[0]; return TOK_CHAR; }
[a-z]{2,16}     {
                  /* Letters that run on past every keyword: taken as the
                     rules above take them, the longest keyword they begin
                     with or else one letter. With this rule no match ever
                     backs up, which spares the scanner the bookkeeping of
                     the last accepting state at every byte. Sixteen
                     letters hold every keyword: a longer run is not taken
                     whole, so it is never rescanned. */
                  const Keyword *keyword = longest_keyword_in(yytext, yyleng);
                  yyless(keyword ? keyword->length : 1);
                  end_token();
                  if (!keyword) {
                    yylval.chr = yytext[0];
                    return TOK_CHAR;
                  }
                  if (keyword->value == Keyword::LINE)
                    yylval.line = quorrel_count_line;
                  else if (keyword->value == Keyword::ARGUMENT_TYPE)
                    yylval.argtype = keyword->argtype;
                  return keyword->token;
                }
\"              {
                  if (take_plain_string())
                    return TOK_STRING;
                  updateTokenInfo(-1);
                  yy_push_state(STRING);
                }
" "             { extend_token(SPACE); updateTokenInfo(-1); }
\t              { extend_token(TAB); updateTokenInfo(8 * yyleng); }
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
<STRING>\n      { extend_token(NEWLINE); update_count_line(yytext); string_buffer.append(yytext, yyleng); }
<STRING>\\\n    update_count_line(yytext + 1);
<STRING>\\\"    { updateTokenInfo(2); buffer(yytext); }
<STRING>\"      {
                  updateTokenInfo(1);
                  yy_pop_state();
                  yylval.str = flush_buffer();
                  return TOK_STRING;
                }
<STRING>[^\\\n"\0] { extend_token(STRING_TEXT); updateTokenInfo(-1); string_buffer.append(yytext, yyleng); }
<STRING>\0      { updateTokenInfo(1); string_buffer += '\0'; /* ends the value, as in C */ }
<STRING>\\\\    {
                  /* Two backslashes without an n: the first is taken as
                     any other byte (the rule below), and so no match
                     backs up. */
                  yyless(1);
                  updateTokenInfo(1);
                  buffer(yytext);
                }
<STRING>.       { updateTokenInfo(1); buffer(yytext); }

<COMMENT>[^\n\0] extend_token(COMMENT_TEXT);
<COMMENT>\0     /* comment */;
<COMMENT>\n     { yyless(0); yy_pop_state(); }

<NUMBER>[0-9]    { extend_token(DIGIT); updateTokenInfo(-1); string_buffer.append(yytext, yyleng); }
<NUMBER>.|\n    { yyless(0); yy_pop_state(); yylval.str = flush_buffer(); return TOK_NUMBER; }
<NUMBER><<EOF>> { yy_pop_state(); yylval.str = flush_buffer(); return TOK_NUMBER; }

<INITIAL,RANGE,STRING,COMMENT><<EOF>> { at_end_of_input = true; yyterminate(); }

%%

/* Runs of blanks, string text, line breaks in a string, comment text and
   digits are matched by their first byte, and extend_token takes the rest
   of the run as far as the buffer holds it: a table walk per byte instead
   of a DFA state per byte, and no token that grows without bound (a huge
   string, line or comment would make the scanner rescan it from its start
   at every buffer refill). A run that goes on past the buffer is taken in
   pieces. */

namespace {

#define KW(text, token) {text, sizeof text - 1, token, Keyword::NONE, 0}
#define KW_LINE(text, token) {text, sizeof text - 1, token, Keyword::LINE, 0}
#define KW_TYPE(text, type) {text, sizeof text - 1, TOK_ARGTYPE, Keyword::ARGUMENT_TYPE, type}
const Keyword keywords[] = {
    KW("package", TOK_PACKAGE),         KW("version", TOK_VERSION),
    KW("purpose", TOK_PURPOSE),         KW("description", TOK_DESCRIPTION),
    KW("usage", TOK_USAGE),             KW("versiontext", TOK_VERSIONTEXT),
    KW("args", TOK_ARGS),               KW_LINE("option", TOK_OPTION),
    KW_LINE("groupoption", TOK_GROUPOPTION), KW_LINE("modeoption", TOK_MODEOPTION),
    KW_LINE("defgroup", TOK_DEFGROUP),  KW("groupdesc", TOK_GROUPDESC),
    KW_LINE("defmode", TOK_DEFMODE),    KW("modedesc", TOK_MODEDESC),
    KW("section", TOK_SECTION),         KW("sectiondesc", TOK_SECTIONDESC),
    KW("text", TOK_TEXT),               KW("required", TOK_REQUIRED),
    KW("yes", TOK_REQUIRED),            KW("optional", TOK_OPTIONAL),
    KW("no", TOK_OPTIONAL),             KW("on", TOK_ON),
    KW("off", TOK_OFF),                 KW("flag", TOK_FLAG),
    KW("default", TOK_DEFAULT),         KW("group", TOK_GROUP),
    KW("mode", TOK_MODE),               KW("typestr", TOK_TYPESTR),
    KW("details", TOK_DETAILS),         KW("values", TOK_VALUES),
    KW("dependon", TOK_DEPENDON),       KW("argoptional", TOK_ARGOPTIONAL),
    KW("multiple", TOK_MULTIPLE),       KW("hidden", TOK_HIDDEN),
    KW("completevalues", TOK_COMPLETEVALUES), KW("completefiles", TOK_COMPLETEFILES),
    KW_TYPE("string", ARG_STRING),      KW_TYPE("int", ARG_INT),
    KW_TYPE("short", ARG_SHORT),        KW_TYPE("long", ARG_LONG),
    KW_TYPE("float", ARG_FLOAT),        KW_TYPE("double", ARG_DOUBLE),
    KW_TYPE("longdouble", ARG_LONGDOUBLE), KW_TYPE("longlong", ARG_LONGLONG),
    KW_TYPE("enum", ARG_ENUM),
};
#undef KW
#undef KW_LINE
#undef KW_TYPE

const Keyword *longest_keyword_in(const char *text, int length) {
  const Keyword *longest = nullptr;
  for (const Keyword &keyword : keywords)
    if (keyword.length <= length && (!longest || keyword.length > longest->length) &&
        std::memcmp(text, keyword.text, static_cast<std::size_t>(keyword.length)) == 0)
      longest = &keyword;
  return longest;
}

// Which bytes each kind of run is made of.
struct RunClasses {
  unsigned char of[256] = {};
  RunClasses() {
    of[static_cast<unsigned char>(' ')] |= SPACE;
    of[static_cast<unsigned char>('\t')] |= TAB;
    of[static_cast<unsigned char>('\n')] |= NEWLINE;
    for (int c = 1; c < 256; ++c) {
      if (c != '\\' && c != '\n' && c != '"')
        of[c] |= STRING_TEXT;
      if (c != '\n')
        of[c] |= COMMENT_TEXT;
    }
    for (int c = '0'; c <= '9'; ++c)
      of[c] |= DIGIT;
  }
};
const RunClasses run_classes;

// The first byte from `from` on that ends a string's plain text (a quote, a
// backslash, a line break or a NUL), or end; sixteen bytes at a time where
// the processor can.
char *end_of_string_text(char *from, char *const end) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i newline = _mm_set1_epi8('\n');
  const __m128i nul = _mm_setzero_si128();
  while (end - from >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
    const __m128i stops =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, newline), _mm_cmpeq_epi8(bytes, nul)));
    const int mask = _mm_movemask_epi8(stops);
    if (mask != 0)
      return from + __builtin_ctz(static_cast<unsigned>(mask));
    from += 16;
  }
#endif
  while (from < end && (run_classes.of[static_cast<unsigned char>(*from)] & STRING_TEXT))
    ++from;
  return from;
}

void extend_token(RunKind kind) {
  char *p = yy_c_buf_p;
  char *const end = YY_CURRENT_BUFFER_LVALUE->yy_ch_buf + yy_n_chars;
  if (p >= end)
    return;
  // The byte after the match is held aside while the action runs.
  *p = yy_hold_char;
  while (p < end && (run_classes.of[static_cast<unsigned char>(*p)] & kind))
    ++p;
  yy_c_buf_p = p;
  yy_hold_char = *p;
  *p = '\0';
  yyleng = static_cast<int>(p - yytext);
}

bool take_plain_string() {
  char *const text = yy_c_buf_p;
  char *const end = YY_CURRENT_BUFFER_LVALUE->yy_ch_buf + yy_n_chars;
  if (text >= end)
    return false;
  *text = yy_hold_char;
  char *const close = end_of_string_text(text, end);
  if (close >= end || *close != '"') {
    *text = '\0';
    return false;
  }
  yylval.str = new std::string(text, static_cast<std::size_t>(close - text));
  updateTokenInfo(static_cast<int>(close + 1 - yytext));
  // The closing quote is the token's text, as when the string is read in
  // pieces; a blank after it is taken as with the other tokens.
  char *next = close + 1;
  if (next < end && *next == ' ') {
    pending_columns = 1;
    ++next;
  }
  yytext = close;
  yyleng = 1;
  yy_c_buf_p = next;
  yy_hold_char = *next;
  *next = '\0';
  return true;
}

void end_token() {
  if (yytext[yyleng - 1] == ' ') {
    // The blank is consumed. It stays in the buffer, where the line is
    // copied from: the token's text is its first yyleng bytes.
    --yyleng;
    pending_columns = 1;
  }
  updateTokenInfo(-1);
}

void end_keyword_with_equals() {
  int cut = 1;
  if (yytext[yyleng - 1] == ' ') {
    --yyleng;
    ++cut;
  }
  --yyleng;
  pending_columns = cut;
  updateTokenInfo(-1);
}

void updateTokenInfo(int n) {
  tokenpos += n < 0 ? yyleng : n;
}

// The line after the last line break in the initial state is copied to
// linebuf only when it is asked for, or before the buffer it is in is
// refilled: most lines are never reported. Between two tokens the buffer
// holds the input as it was read, but for the byte at yy_c_buf_p, which the
// scanner keeps aside in yy_hold_char.
const char *line_start = nullptr;
bool line_pending = false;

void copy_pending_line();

// Bytes read from the input beyond what the scanner has taken, to copy a
// line that runs past the end of the scanner's buffer.
std::string ahead;
std::size_t ahead_pos = 0;
bool ahead_at_end = false;

int read_input(char *buf, int max_size) {
  // The buffer is about to be refilled: the pending line is copied while
  // its bytes are still there (the beginning of the buffer, which the
  // scanner has just overwritten, holds no pending line).
  if (line_pending)
    copy_pending_line();
  if (ahead_pos < ahead.size()) {
    std::size_t count = ahead.size() - ahead_pos;
    if (count > static_cast<std::size_t>(max_size))
      count = static_cast<std::size_t>(max_size);
    std::memcpy(buf, ahead.data() + ahead_pos, count);
    ahead_pos += count;
    if (ahead_pos == ahead.size()) {
      ahead.clear();
      ahead_pos = 0;
      // The rest of the block comes from the stream, so that the buffer
      // is filled in large blocks after a line was read ahead.
      if (!ahead_at_end && count < static_cast<std::size_t>(max_size)) {
        const int more = scanner_read_input(buf + count, max_size - static_cast<int>(count));
        if (more > 0)
          count += static_cast<std::size_t>(more);
      }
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

// Copies the pending line, as far as the next line break or NUL and at most
// LINEBUF_SIZE - 1 bytes, from the scanner's buffer and, where the line runs
// past it, from the bytes read ahead.
void copy_pending_line() {
  line_pending = false;
  std::size_t length = 0;
  const char *p = line_start;
  const char *const end = YY_CURRENT_BUFFER_LVALUE->yy_ch_buf + yy_n_chars;
  for (; p < end && length < LINEBUF_SIZE - 1; ++p) {
    const char c = p == yy_c_buf_p ? yy_hold_char : *p;
    if (c == '\n' || c == '\0') {
      linebuf[length] = '\0';
      return;
    }
    linebuf[length++] = c;
  }
  if (p >= end && YY_CURRENT_BUFFER_LVALUE->yy_fill_buffer)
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
    line_pending = false;
  } else {
    ++quorrel_count_line;
    line_start = yy_c_buf_p;
    line_pending = true;
    // A refill moves the token it interrupts to the beginning of the
    // buffer, over what was there: a line that begins there is copied now.
    if (line_start - YY_CURRENT_BUFFER_LVALUE->yy_ch_buf < 64)
      copy_pending_line();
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

int yylex() {
  if (pending_columns) {
    updateTokenInfo(pending_columns);
    pending_columns = 0;
  }
  return scan_token();
}

const char *scanner_token_text() {
  if (at_end_of_input || !yytext)
    return "";
  // A line break inside a range is reported without echoing it.
  if (yytext[0] == '\n')
    return "";
  static std::string text;
  text.assign(yytext, static_cast<std::size_t>(yyleng));
  return text.c_str();
}

int scanner_column() {
  return tokenpos > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(tokenpos);
}

const char *scanner_line() {
  if (line_pending)
    copy_pending_line();
  return linebuf;
}

void scanner_reset() {
  yylex_destroy();
  linebuf[0] = '\0';
  line_pending = false;
  tokenpos = 0;
  string_buffer.clear();
  string_buffer.shrink_to_fit();
  at_end_of_input = false;
  pending_columns = 0;
  ahead.clear();
  ahead.shrink_to_fit();
  ahead_pos = 0;
  ahead_at_end = false;
}
