// Argument types of options and the names the generator needs for each.
#pragma once

enum ArgType {
  ARG_NO = 0,
  ARG_FLAG,
  ARG_STRING,
  ARG_INT,
  ARG_SHORT,
  ARG_LONG,
  ARG_FLOAT,
  ARG_DOUBLE,
  ARG_LONGDOUBLE,
  ARG_LONGLONG,
  ARG_ENUM,
  ARG_TYPE_COUNT
};

// Indexed by ArgType; a null entry means the type has no such name.
extern const char *const arg_type_constants[ARG_TYPE_COUNT];  // "ARG_STRING"
extern const char *const arg_names[ARG_TYPE_COUNT];           // "STRING", shown in help
extern const char *const arg_types[ARG_TYPE_COUNT];           // C type: "char *"
extern const char *const arg_types_names[ARG_TYPE_COUNT];     // "string", "longdouble"

inline bool is_valid_arg_type(int type) { return type >= 0 && type < ARG_TYPE_COUNT; }
inline bool is_numeric_type(int type) { return type >= ARG_INT && type <= ARG_LONGLONG; }
inline bool is_floating_type(int type) { return type >= ARG_FLOAT && type <= ARG_LONGDOUBLE; }
