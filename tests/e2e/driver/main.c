/* A generic program around a generated parser: it parses its command line,
   prints the structure with the parser's dump function and then the
   unnamed arguments, and exits with 0, or with 1 when the parse failed.

   Built by build-program.sh, which defines:
     HEADER       the generated header, as a string
     PARSER       the parser's function name
     ARGS_INFO    the structure's name
     WITH_INPUTS  when the parser accepts unnamed arguments

   The environment sets the parse parameters: QRL_OVERRIDE,
   QRL_CHECK_AMBIGUITY, QRL_CHECK_REQUIRED and QRL_PRINT_ERRORS hold 0 or 1
   (unset: the parser's defaults). A lone word "@@" ends a first command
   line: the words after it are parsed into the same structure by a second
   call without initialisation. QRL_SAVE names a file that the structure is
   also saved to with the file-save function. */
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
  int first_argc = argc;
  int result;
  int i;

  if (!params)
    return 2;
  PARAMS_FROM_ENV (params);

  for (i = 1; i < argc; ++i)
    if (strcmp (argv[i], "@@") == 0)
      {
        first_argc = i;
        break;
      }

  result = GLUE (PARSER, _ext) (first_argc, argv, &args_info, params);
  if (result == 0 && first_argc < argc)
    {
      /* the second command line starts with the program name too */
      argv[first_argc] = argv[0];
      params->initialize = 0;
      result = GLUE (PARSER, _ext) (argc - first_argc, argv + first_argc, &args_info, params);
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
    printf ("input: %s\n", args_info.inputs[i]);
#endif
  if (save && GLUE (PARSER, _file_save) (save, &args_info) != 0)
    result = 1;

  GLUE (PARSER, _free) (&args_info);
  return result;
}
