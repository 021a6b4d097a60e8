/* What the test drivers share: names made of the parser's name, and parse
   parameters read from the environment. */
#ifndef DRIVER_PARAMS_H
#define DRIVER_PARAMS_H

#include <stdlib.h>

#define GLUE_(a, b) a##b
#define GLUE(a, b) GLUE_(a, b)

/* Sets *param from the variable when it is set (0 or 1). */
static void
param_from_env (const char *name, int *param)
{
  const char *value = getenv (name);
  if (value)
    *param = atoi (value);
}

/* The parse parameters the environment may set, in a params record. */
#define PARAMS_FROM_ENV(params)                                     \
  do                                                                \
    {                                                               \
      param_from_env ("QRL_OVERRIDE", &(params)->override);         \
      param_from_env ("QRL_CHECK_AMBIGUITY", &(params)->check_ambiguity); \
      param_from_env ("QRL_CHECK_REQUIRED", &(params)->check_required); \
      param_from_env ("QRL_PRINT_ERRORS", &(params)->print_errors); \
    }                                                               \
  while (0)

#endif
