/* A program around a generated configuration-file parser: it reads the
   configuration files named on its command line into one structure, prints
   the structure with the parser's dump function (so that its output is
   itself a configuration file) and exits with 0, or with 1 when a parse
   failed.

   Usage: prog [COMMAND-LINE WORDS... @@] FILE...

   The words before a lone "@@" are parsed first as a command line, with the
   program's name in front; the files are then read one after the other into
   the same structure.  Only the first parse initialises the structure; the
   later ones add to it.  The structure starts filled with garbage, so that
   a parse that frees members it never set is caught by the sanitizers.

   Built by build-program.sh (--driver), which defines HEADER, PARSER,
   ARGS_INFO and, with --inputs, WITH_INPUTS: the unnamed arguments are then
   printed after the dump as comment lines ("# input: WORD").

   The environment sets the parse parameters: QRL_OVERRIDE,
   QRL_CHECK_AMBIGUITY, QRL_CHECK_REQUIRED and QRL_PRINT_ERRORS hold 0 or 1
   (unset: the parser's defaults).  With QRL_WRAPPER=1 the files are read
   through the older five-argument entry point instead, which takes
   override, initialize and check_required only. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include HEADER

#include "driver_params.h"

int
main (int argc, char **argv)
{
  struct ARGS_INFO args_info;
  struct GLUE (PARSER, _params) *params = GLUE (PARSER, _params_create) ();
  int wrapper = 0;
  int first_file = 1;
  int result = 0;
  int i;

  if (!params)
    return 2;
  memset (&args_info, 0xa5, sizeof args_info);
  PARAMS_FROM_ENV (params);
  param_from_env ("QRL_WRAPPER", &wrapper);

  for (i = 1; i < argc; ++i)
    if (strcmp (argv[i], "@@") == 0)
      {
        first_file = i + 1;
        result = GLUE (PARSER, _ext) (i, argv, &args_info, params);
        params->initialize = 0;
        break;
      }

  for (i = first_file; result == 0 && i < argc; ++i)
    {
      if (wrapper)
        result = GLUE (PARSER, _configfile) (argv[i], &args_info,
                                             params->override,
                                             params->initialize,
                                             params->check_required);
      else
        result = GLUE (PARSER, _config_file) (argv[i], &args_info, params);
      params->initialize = 0;
    }
  free (params);

  if (result != 0)
    {
      GLUE (PARSER, _free) (&args_info);
      return 1;
    }

  GLUE (PARSER, _dump) (stdout, &args_info);
#ifdef WITH_INPUTS
  for (i = 0; i < (int) args_info.inputs_num; ++i)
    printf ("# input: %s\n", args_info.inputs[i]);
#endif

  GLUE (PARSER, _free) (&args_info);
  return 0;
}
