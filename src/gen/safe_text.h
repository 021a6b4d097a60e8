// Text from a description file placed into generated C: it may land in a
// comment, a string literal or a printf format, and must never be able to end
// the comment or literal around it, add a directive to the format, or make
// the compiler complain. Text that is already safe comes back unchanged.
#pragma once

#include <string>
#include <string_view>

// Inside a string literal. A backslash that starts a valid C escape keeps it
// as written (\n, \t, \", \\, octal and hex escapes up to one byte), but a
// complete universal character name, which C89 lacks, is written as the
// three-digit octal escapes of its UTF-8 bytes (what C99 and C++ compilers
// make of it); any other backslash is doubled, so that the program shows it
// as written. Any other double quote is escaped, a real
// line break becomes \n and a carriage return \r, a byte that is not part of
// valid UTF-8 becomes an octal escape, and "??" is written "?\?" so no
// trigraph can form.
std::string c_string_safe(const std::string &text);
// The same, appended to `out`; a '?' after one that `out` ends in is
// written "\?" too.
void append_c_string_safe(std::string &out, std::string_view text);
// Inside the quotes of an #include line, where compilers take every byte
// as it is (a backslash is no escape): a text that can stand there (no
// fault below) comes back unchanged. Of any other, each backslash pair is
// kept as written, any other double quote escaped, a real line break
// written backslash-n and a lone final backslash doubled, so that the line
// still ends where it should.
std::string c_include_name_safe(const std::string &text);
// Why the text cannot stand between the quotes of an #include line, or null
// when it can: a double quote would end it, a line break the line, a
// trigraph would be replaced before the line is read, and a backslash right
// before the closing quote escapes it for clang.
const char *c_include_name_fault(std::string_view text);
// Inside a /* */ comment: "*/" becomes "*\/", "/*" becomes "/\*" and "??"
// becomes "?\?" (a trigraph could splice lines).
std::string c_comment_safe(const std::string &text);
// The same, appended to `out`, with a pair that would form across the
// joint broken as well.
void append_c_comment_safe(std::string &out, std::string_view text);
// Inside a string literal used as a printf format: as c_string_safe, with
// every '%' doubled and every escape that stands for '%' written "%%".
std::string c_format_safe(const std::string &text);

// Whether c_string_safe (with `format`, c_format_safe) and c_comment_safe
// give the text back as it is: it holds none of the bytes they look at. A
// caller that can use the text itself then need not copy it.
bool c_literal_unchanged(std::string_view text, bool format);
bool c_comment_unchanged(std::string_view text);

// Appends the text with every backslash that starts no valid C escape
// doubled, and nothing else changed: for texts that are composed (wrapped,
// joined) before they reach a literal, so that a backslash cannot pair with
// what follows.
void append_c_escapes_kept(std::string &out, std::string_view text);

// The bytes a C compiler makes of string literal contents (as written by the
// functions above), up to the end; a NUL escape stays a NUL byte.
std::string c_string_decode(const std::string &contents);
// The size of what c_string_decode makes of the contents, found without
// building it.
std::string::size_type c_string_decoded_size(const std::string &contents);

// The bytes that printf's %s prints of such contents: up to the first NUL.
std::string c_string_printed(const std::string &contents);

// The longest string literal C99 compilers must accept, after concatenation
// of adjacent literals and escape processing.
constexpr std::string::size_type C_LITERAL_LIMIT = 4095;

// An expression for the string with the given literal contents: the quoted
// literal when its length is within C_LITERAL_LIMIT, otherwise a compound
// literal, a char array written character by character (valid anywhere a
// pointer to the text is needed, also at file scope).
std::string c_string_expression(const std::string &contents);
// Whether contents fit in a quoted literal (c_string_expression quotes them).
bool fits_in_literal(std::string_view contents);
// The brace-enclosed initialiser of a char array that holds the string
// with the given literal contents, character by character, and its NUL.
std::string c_char_array_initializer(const std::string &contents);
