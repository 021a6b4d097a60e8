/* A program around a generated parser's save functions: it parses its
   command line (the words before a lone "@@", with the program's name in
   front) and then reads the configuration files named after the "@@" into
   the same structure, like config_main.c, and then
   - with QRL_SAVE=FILE in the environment, saves the structure to FILE with
     the parser's file_save function;
   - otherwise dumps it to standard output with the parser's dump function.
   It exits with 0, with 1 when a parse failed, or with 3 when the save or
   the dump failed.  A file-size limit makes a write fail instead of ending
   the program (SIGXFSZ is ignored).

   Usage: prog [COMMAND-LINE WORDS... @@] [FILE...]

   Built by build-program.sh (--driver), which defines HEADER, PARSER and
   ARGS_INFO. */
#define _POSIX_C_SOURCE 200809L

#include <signal.h>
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
  const char *save = getenv ("QRL_SAVE");
  int first_file = argc;
  int result = 0;
  int i;

#ifdef SIGXFSZ
  signal (SIGXFSZ, SIG_IGN);
#endif
  if (!params)
    return 2;
  PARAMS_FROM_ENV (params);

  for (i = 1; i < argc; ++i)
    if (strcmp (argv[i], "@@") == 0)
      first_file = i + 1;
  result = GLUE (PARSER, _ext) (first_file < argc ? first_file - 1 : argc,
                                argv, &args_info, params);
  params->initialize = 0;
  for (i = first_file; result == 0 && i < argc; ++i)
    result = GLUE (PARSER, _config_file) (argv[i], &args_info, params);
  free (params);

  if (result == 0)
    {
      if (save)
        result = GLUE (PARSER, _file_save) (save, &args_info) ? 3 : 0;
      else
        result = GLUE (PARSER, _dump) (stdout, &args_info) ? 3 : 0;
    }
  else
    result = 1;

  GLUE (PARSER, _free) (&args_info);
  return result;
}
