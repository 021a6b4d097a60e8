#include "output_names.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "gen/safe_text.h"
#include "model/name_utils.h"

namespace {

// The keywords of C (C89 to C23, with GNU C's asm and typeof) and of C++
// (to C++20, with the alternative spellings of operators): the generated
// code compiles as both, and none of them can name a function or a
// structure.
const char *const KEYWORDS[] = {
    "_Alignas", "_Alignof", "_Atomic", "_BitInt", "_Bool", "_Complex", "_Decimal128",
    "_Decimal32", "_Decimal64", "_Generic", "_Imaginary", "_Noreturn", "_Pragma",
    "_Static_assert", "_Thread_local", "alignas", "alignof", "and", "and_eq", "asm", "auto",
    "bitand", "bitor", "bool", "break", "case", "catch", "char", "char16_t", "char32_t",
    "char8_t", "class", "co_await", "co_return", "co_yield", "compl", "concept", "const",
    "const_cast", "consteval", "constexpr", "constinit", "continue", "decltype", "default",
    "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern",
    "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq",
    "private", "protected", "public", "register", "reinterpret_cast", "requires", "restrict",
    "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid",
    "typename", "typeof", "typeof_unqual", "union", "unsigned", "using", "virtual", "void",
    "volatile", "wchar_t", "while", "xor", "xor_eq"};

bool is_keyword(std::string_view name) {
  for (const char *keyword : KEYWORDS)
    if (name == keyword)
      return true;
  return false;
}

// Why the canonical name cannot stand in the code, or null.
const char *identifier_fault(const std::string &name) {
  if (name.empty())
    return "where a name cannot be empty";
  if (std::isdigit(static_cast<unsigned char>(name[0])))
    return "where a name cannot begin with a digit";
  if (is_keyword(name))
    return "which is a keyword of C or C++";
  return nullptr;
}

// The structure tags the generated code declares or uses beside the
// structure of the arguments, with these settings: getopt's option (also in
// the included getopt), the parameters, the stat of the file save, the
// getopt's state and the list of the configuration-file and string parsers.
bool structure_tag_taken(const std::string &name, const Settings &settings) {
  return name == "option" || name == "stat" ||
         name == c_identifier(settings.function_name) + "_params" ||
         (settings.include_getopt && name == "custom_getopt_data") ||
         ((settings.conf_parser || settings.string_parser) && name == "line_list");
}

bool identifier_valid(const char *option, const char *what, const std::string &given,
                      const char *fault_of_name = nullptr) {
  const std::string name = c_identifier(given);
  const char *fault = identifier_fault(name);
  if (!fault)
    fault = fault_of_name;
  if (!fault)
    return true;
  std::fprintf(stderr, "quorrel: --%s '%s' would name the %s '%s' in C, %s\n", option,
               given.c_str(), what, name.c_str(), fault);
  return false;
}

}  // namespace

bool output_names_valid(const Settings &settings) {
  bool valid = identifier_valid("func-name", "parser", settings.function_name);
  const char *taken = structure_tag_taken(c_identifier(settings.struct_name), settings)
                          ? "where the generated code already has a structure of that name"
                          : nullptr;
  valid &= identifier_valid("arg-struct-name", "structure", settings.struct_name, taken);
  // The source includes the header by the name it is given, with any
  // folder in it.
  const std::string header = settings.file_name + "." + settings.header_extension;
  if (const char *fault = c_include_name_fault(header)) {
    std::fprintf(stderr, "quorrel: the header name '%s' cannot stand in an #include line: %s\n",
                 header.c_str(), fault);
    valid = false;
  }
  return valid;
}
