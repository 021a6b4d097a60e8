/* libFuzzer target for the included getopt_long and the parse function
   around it. Two parsers are generated at build time from getopt_fuzz.qrl,
   both with --no-handle-error: "included" with --include-getopt, "library"
   with the C library's getopt_long. The input is a command line, its words
   separated by NUL bytes, which both parse; they must agree on the result,
   on the options stored (as their dump functions write them) and on the
   permuted argv, and argv must still hold every word once. Any difference
   aborts, with both sides on the real standard error.

   The first byte chooses the parse parameters. A word "@@" starts a second
   command line, parsed into the same structure without initialising it,
   as a program that parses twice does (the scan must start afresh). The
   structures are freed after each input, so that the leak checker sees
   whatever a parse leaves behind.

   Then both getopt_long functions themselves are called in step on two
   more copies of the words: after every call the result, optarg, optind,
   the long option's index, what a flag row stored and, after an error,
   optopt must agree. The high bits of the first byte choose the option
   string (with or without a leading ':') and a call after which argv is
   put in order (custom_getopt_settle, as the parse function does on its
   way out after an error) and compared, before the scan goes on to its
   end, where argv is compared again; a scan of the second command line
   follows. The included parser's source is part of this file, so that its
   static getopt functions can be called. */
#define _GNU_SOURCE /* open_memstream, getopt_long */
#include <getopt.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "library.h"

/* The included getopt's struct option, under another name beside the C
   library's. */
#define option included_option
#include "included.c"
#undef option

int LLVMFuzzerInitialize (int *argc, char ***argv);
int LLVMFuzzerTestOneInput (const uint8_t *data, size_t size);

static FILE *real_stderr;

int
LLVMFuzzerInitialize (int *argc, char ***argv)
{
  FILE *sink = fopen ("/dev/null", "w");
  (void) argc;
  (void) argv;
  /* The parsers report every bad option on stderr; most inputs have one.
     Only the stream they write to is replaced: file descriptor 2, where
     the sanitizers and libFuzzer report, stays as it is. */
  real_stderr = stderr;
  if (sink)
    stderr = sink;
  return 0;
}

/* What one parser did with one command line. */
struct outcome
{
  int result;
  char *dump;      /* the dump of the structure after the last parse, and
                      the unnamed arguments */
  size_t dump_size;
};

static void
report_difference (const char *what, const struct outcome *included,
                   const struct outcome *library)
{
  fprintf (real_stderr, "included and library getopt differ: %s\n", what);
  fprintf (real_stderr, "included: result %d\n%.*s", included->result,
           (int) included->dump_size, included->dump ? included->dump : "");
  fprintf (real_stderr, "library: result %d\n%.*s", library->result,
           (int) library->dump_size, library->dump ? library->dump : "");
  abort ();
}

/* Parses argv (argc words, a second command line from `second` on when it
   is below argc) with the included parser, dumps and frees the structure. */
static void
run_included (int argc, char **argv, int second, const struct included_parser_params *p,
              struct outcome *out)
{
  struct included_args_info args_info;
  struct included_parser_params params = *p;
  FILE *dump;
  unsigned int i;

  out->result = included_parser_ext (second, argv, &args_info, &params);
  if (second < argc)
    {
      params.initialize = 0;
      out->result |= included_parser_ext (argc - second, argv + second, &args_info, &params);
    }
  dump = open_memstream (&out->dump, &out->dump_size);
  if (!dump)
    abort ();
  included_parser_dump (dump, &args_info);
  for (i = 0; i < args_info.inputs_num; ++i)
    fprintf (dump, "input: %s\n", args_info.inputs[i]);
  fclose (dump);
  included_parser_free (&args_info);
}

/* The same with the library parser. */
static void
run_library (int argc, char **argv, int second, const struct library_parser_params *p,
             struct outcome *out)
{
  struct library_args_info args_info;
  struct library_parser_params params = *p;
  FILE *dump;
  unsigned int i;

  out->result = library_parser_ext (second, argv, &args_info, &params);
  if (second < argc)
    {
      params.initialize = 0;
      out->result |= library_parser_ext (argc - second, argv + second, &args_info, &params);
    }
  dump = open_memstream (&out->dump, &out->dump_size);
  if (!dump)
    abort ();
  library_parser_dump (dump, &args_info);
  for (i = 0; i < args_info.inputs_num; ++i)
    fprintf (dump, "input: %s\n", args_info.inputs[i]);
  fclose (dump);
  library_parser_free (&args_info);
}

/* The long options of both getopt functions: every kind of argument,
   exact names that abbreviate others, prefixes shared by rows of the same
   and of another shape, rows that store through a flag. */
#define LONG_OPTIONS(flag)                                                \
  {                                                                       \
    { "all", no_argument, 0, 'a' }, { "bytes", required_argument, 0, 'b' }, \
    { "level", optional_argument, 0, 'l' },                               \
    { "color", optional_argument, 0, 'c' },                               \
    { "file", required_argument, 0, 'f' },                                \
    { "filter", required_argument, 0, 0 },                                \
    { "count", required_argument, 0, 1 }, { "co", no_argument, flag, 2 }, \
    { "counter", no_argument, flag, 3 }, { "verbose", no_argument, 0, 4 }, \
    { "verbatim", no_argument, 0, 4 }, { "mode", required_argument, flag, 'm' }, \
    { 0, 0, 0, 0 }                                                        \
  }

static void
step_difference (const char *what, int call)
{
  fprintf (real_stderr, "getopt_long and the included one differ after call %d: %s\n",
           call, what);
  abort ();
}

/* Scans argc words of library_argv with getopt_long and of included_argv
   (the same words) with custom_getopt_long in step, comparing after each
   call; after call `settle_at` (0: never) both vectors are compared. */
static void
scan_in_step (int argc, char **library_argv, char **included_argv,
              const char *optstring, int settle_at)
{
  static int library_flag, included_flag;
  static const struct option library_long[] = LONG_OPTIONS (&library_flag);
  static const struct included_option included_long[] = LONG_OPTIONS (&included_flag);
  size_t size = (size_t) argc * sizeof (char *);
  int call, library_result, included_result, library_index, included_index;

  optind = 0;
  opterr = 0;
  custom_optind = 0;
  custom_opterr = 0;
  library_flag = included_flag = -1;
  for (call = 1;; ++call)
    {
      library_index = included_index = -1;
      library_result = getopt_long (argc, library_argv, optstring, library_long, &library_index);
      included_result = custom_getopt_long (argc, included_argv, optstring, included_long,
                                            &included_index);
      if (library_result != included_result)
        step_difference ("result", call);
      if (optind != custom_optind)
        step_difference ("optind", call);
      if (optarg != custom_optarg)
        step_difference ("optarg", call);
      if (library_index != included_index)
        step_difference ("long option index", call);
      if (library_flag != included_flag)
        step_difference ("flag", call);
      if ((library_result == '?' || library_result == ':') && optopt != custom_optopt)
        step_difference ("optopt", call);
      if (call == settle_at)
        {
          custom_getopt_settle ();
          if (memcmp (library_argv, included_argv, size) != 0)
            step_difference ("order of argv, the scan stopped", call);
        }
      if (library_result == -1)
        break;
    }
  if (memcmp (library_argv, included_argv, size) != 0)
    step_difference ("order of argv, the scan ended", call);
}

static void
getopt_in_step (int argc, char **argv, int second, unsigned char choice)
{
  const char *optstring = choice & 0x10 ? ":ab:l::c::f:r:m:" : "ab:l::c::f:r:m:";
  int settle_at = choice >> 5;
  char **library_argv = (char **) malloc ((size_t) (argc + 1) * sizeof (char *));
  char **included_argv = (char **) malloc ((size_t) (argc + 1) * sizeof (char *));

  if (!library_argv || !included_argv)
    abort ();
  memcpy (library_argv, argv, (size_t) (argc + 1) * sizeof (char *));
  memcpy (included_argv, argv, (size_t) (argc + 1) * sizeof (char *));
  scan_in_step (second, library_argv, included_argv, optstring, settle_at);
  if (second < argc)
    scan_in_step (argc - second, library_argv + second, included_argv + second, optstring,
                  settle_at);
  free (included_argv);
  free (library_argv);
}

static int
compare_pointers (const void *a, const void *b)
{
  uintptr_t x = (uintptr_t) *(char *const *) a;
  uintptr_t y = (uintptr_t) *(char *const *) b;
  return x < y ? -1 : x > y;
}

int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  static char program_name[] = "fuzz";
  struct included_parser_params included_params;
  struct library_parser_params library_params;
  struct outcome included = { 0, 0, 0 }, library = { 0, 0, 0 };
  char *words, **argv, **library_argv, **sorted_before, **sorted_after;
  size_t i;
  int argc = 1, second, w;
  unsigned char choice;

  if (size < 1)
    return 0;
  choice = data[0];

  included_parser_params_init (&included_params);
  included_params.override = data[0] & 1;
  included_params.check_ambiguity = (data[0] >> 1) & 1;
  included_params.check_required = (data[0] >> 2) & 1;
  included_params.print_errors = (data[0] >> 3) & 1;
  library_params.override = included_params.override;
  library_params.initialize = included_params.initialize;
  library_params.check_required = included_params.check_required;
  library_params.check_ambiguity = included_params.check_ambiguity;
  library_params.print_errors = included_params.print_errors;
  ++data;
  --size;

  /* the words, each ended by a NUL byte (the last one by an added one) */
  words = (char *) malloc (size + 1);
  if (!words)
    return 0;
  memcpy (words, data, size);
  words[size] = '\0';
  for (i = 0; i < size; ++i)
    if (words[i] == '\0')
      ++argc;
  if (size > 0)
    ++argc;

  argv = (char **) malloc ((size_t) (argc + 1) * sizeof (char *));
  library_argv = (char **) malloc ((size_t) (argc + 1) * sizeof (char *));
  sorted_before = (char **) malloc ((size_t) argc * sizeof (char *));
  sorted_after = (char **) malloc ((size_t) argc * sizeof (char *));
  if (!argv || !library_argv || !sorted_before || !sorted_after)
    abort ();
  argv[0] = program_name;
  second = argc;
  for (i = 0, w = 1; w < argc; ++w)
    {
      argv[w] = words + i;
      i += strlen (words + i) + 1;
      /* the second command line starts with the program name too */
      if (second == argc && strcmp (argv[w], "@@") == 0)
        {
          second = w;
          argv[w] = program_name;
        }
    }
  argv[argc] = 0;
  memcpy (library_argv, argv, (size_t) (argc + 1) * sizeof (char *));
  memcpy (sorted_before, argv, (size_t) argc * sizeof (char *));

  getopt_in_step (argc, argv, second, choice);

  run_included (argc, argv, second, &included_params, &included);
  run_library (argc, library_argv, second, &library_params, &library);

  if ((included.result == 0) != (library.result == 0))
    report_difference ("result", &included, &library);
  if (included.dump_size != library.dump_size
      || memcmp (included.dump, library.dump, included.dump_size) != 0)
    report_difference ("options stored", &included, &library);
  if (memcmp (argv, library_argv, (size_t) (argc + 1) * sizeof (char *)) != 0)
    report_difference ("order of argv", &included, &library);

  /* the permutation loses no word and doubles none */
  memcpy (sorted_after, argv, (size_t) argc * sizeof (char *));
  qsort (sorted_before, (size_t) argc, sizeof (char *), compare_pointers);
  qsort (sorted_after, (size_t) argc, sizeof (char *), compare_pointers);
  if (memcmp (sorted_before, sorted_after, (size_t) argc * sizeof (char *)) != 0)
    report_difference ("words of argv", &included, &library);

  free (included.dump);
  free (library.dump);
  free (sorted_after);
  free (sorted_before);
  free (library_argv);
  free (argv);
  free (words);
  return 0;
}
