/*
 * Holds parallel name tables indexed by ArgType, so their entries must keep the order of the
 * enumeration. A new type needs an entry in each: a missing last one would silently become null.
 */
#include "model/argsdef.h"

const char *const arg_type_constants[ARG_TYPE_COUNT] = {
    "ARG_NO",    "ARG_FLAG",   "ARG_STRING",     "ARG_INT",      "ARG_SHORT", "ARG_LONG",
    "ARG_FLOAT", "ARG_DOUBLE", "ARG_LONGDOUBLE", "ARG_LONGLONG", "ARG_ENUM"};

const char *const arg_names[ARG_TYPE_COUNT] = {
    nullptr, nullptr,  "STRING",     "INT",      "SHORT", "LONG",
    "FLOAT", "DOUBLE", "LONGDOUBLE", "LONGLONG", "ENUM"};

const char *const arg_types[ARG_TYPE_COUNT] = {
    nullptr, "int",    "char *",      "int",           "short", "long",
    "float", "double", "long double", "long long int", "enum"};

// An enum option is "int" here but "enum" in arg_types.
const char *const arg_types_names[ARG_TYPE_COUNT] = {
    nullptr, "int",    "string",     "int",      "short", "long",
    "float", "double", "longdouble", "longlong", "int"};
