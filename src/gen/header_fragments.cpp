/*
 * Leaves the naming rule for enum constants entirely to enum_constant.
 */
#include "gen/header_fragments.h"

#include "model/name_utils.h"

std::string from_value_to_enum(const std::string &var_name, const std::string &value) {
  return enum_constant(var_name, value);
}
