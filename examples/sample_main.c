/* A program that uses the parser quorrel generates from sample.qrl. */
#include <stdio.h>

#include "cmdline.h"

int main(int argc, char **argv) {
  struct quorrel_args_info args;
  unsigned i;

  if (cmdline_parser(argc, argv, &args) != 0)
    return 1;
  printf("archive: %s\n", args.file_arg);
  printf("level: %d, format: %s\n", args.level_arg, args.format_orig ? args.format_orig : "tar");
  printf("action: %s%s\n", args.create_given ? "create" : "", args.extract_given ? "extract" : "");
  if (args.verbose_flag)
    printf("verbose\n");
  for (i = 0; i < args.include_given; ++i)
    printf("include: %s\n", args.include_arg[i]);
  for (i = 0; i < args.exclude_given; ++i)
    printf("exclude: %s\n", args.exclude_arg[i]);
  for (i = 0; i < args.inputs_num; ++i)
    printf("member: %s\n", args.inputs[i]);
  cmdline_parser_free(&args);
  return 0;
}
