// Results of the model operations that define options: 0 accepts, any other
// value rejects the definition (the front end turns it into a message).
#pragma once

enum QuorrelStatus {
  QUORREL_OK = 0,
  NOT_ENOUGH_MEMORY = 1,
  REQ_LONG_OPTION = 2,      // long name already used
  REQ_SHORT_OPTION = 3,     // short letter already used
  FOUND_BUG = 4,            // empty long name, no description, group with mode
  GROUP_UNDEFINED = 5,
  INVALID_DEFAULT_VALUE = 6,
  NOT_ALLOWED = 8,          // property not allowed for this kind of option
  SPECIFY_FLAG_STAT = 9,
  NOT_GROUP_OPTION = 10,
  SPECIFY_GROUP = 11,
  INVALID_NUMERIC_VALUE = 12,
  ENUM_WITHOUT_VALUES = 13,
  MODE_UNDEFINED = 14,
  NOT_MODE_OPTION = 15,
  SPECIFY_MODE = 16,
  HELP_REDEFINED = 17,
  VERSION_REDEFINED = 18,
  OCCURRENCE_BOUND_TOO_LARGE = 19,  // beyond the range of int
  OCCURRENCE_BOUNDS_REVERSED = 20,  // minimum greater than maximum
  NUL_ESCAPE_IN_NAME = 21           // a name that C would end early
};
