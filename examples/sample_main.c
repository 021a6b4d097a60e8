/* A program that uses the parsers quorrel generates: its command line is
   described by sample.qrl, its settings file (named by the environment
   variable SAMPLE_SETTINGS) by settings.qrl. */
#include <stdio.h>
#include <stdlib.h>

#include "sample.h"
#include "settings.h"

int main(int argc, char **argv) {
  struct quorrel_args_info args;
  struct settings_info settings;
  struct settings_parser_params params;
  const char *settings_file = getenv("SAMPLE_SETTINGS");
  unsigned i;

  /* A nonzero result ends the program before the settings are touched. */
  if (cmdline_parser(argc, argv, &args) != 0)
    return 1;
  /* The initialisation runs whether or not a file is named, because the prints and the free at the
     end use settings in both cases. */
  settings_parser_init(&settings);
  if (settings_file) {
    settings_parser_params_init(&params);
    /* settings was initialised above, so the parser is told not to do it a second time. */
    params.initialize = 0;
    if (settings_parser_config_file(settings_file, &settings, &params) != 0) {
      /* This return skips the frees at the end, so the command line's memory is released here. */
      cmdline_parser_free(&args);
      return 1;
    }
  }

  printf("archive: %s\n", args.file_arg);
  printf("level: %d, format: %s\n", args.level_arg, args.format_orig ? args.format_orig : "tar");
  printf("action: %s%s\n", args.create_given ? "create" : "", args.extract_given ? "extract" : "");
  printf("owner: %s, %s\n", settings.owner_arg,
         settings.no_compress_flag ? "uncompressed" : "compressed");
  if (args.verbose_flag)
    printf("verbose\n");
  /* The number of occurrences bounds the array, so with none given the loop prints nothing. */
  for (i = 0; i < args.include_given; ++i)
    printf("include: %s\n", args.include_arg[i]);
  for (i = 0; i < args.exclude_given; ++i)
    printf("exclude: %s\n", args.exclude_arg[i]);
  for (i = 0; i < args.inputs_num; ++i)
    printf("member: %s\n", args.inputs[i]);
  settings_parser_free(&settings);
  cmdline_parser_free(&args);
  return 0;
}
