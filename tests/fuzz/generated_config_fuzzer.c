/* libFuzzer target for the configuration-file and string parsers that
   quorrel generates: the build generates fuzz_cmdline.c from
   config_fuzz.qrl (with --conf-parser --string-parser --no-handle-error),
   and every input is
   1. written to the file in.conf and read as a configuration file; when
      that succeeds, the structure is dumped, the dump is read back into a
      second structure and dumped again, and the two dumps must be equal
      (unless a value holds a double quote or a dumped line is too long for
      the reader, as the file format has no way to write those back, or
      help or version was given, as a parse stops at those); then in.conf
      is read once more into the first structure, adding to it with
      override on;
   2. parsed as a command line held in one string (up to its first null
      byte), once with a program name and once without.
   Every structure is freed after use, so a leak or a double free is a
   crash for libFuzzer.

   The files live in a directory of this process under /tmp, which is the
   current directory during the parses only (libFuzzer's own files stay
   where it was started): a relative include finds in.conf itself (the
   nesting limit) and inc.conf, a small fixed file.  Standard error, where
   the parsers report, is replaced by /dev/null for the parsers' messages;
   the sanitizers write to file descriptor 2 and are still seen. */
#define _POSIX_C_SOURCE 200809L

#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "fuzz_cmdline.h"

/* the reader's line buffer, as the generated source sets it */
#ifndef CONFIG_FILE_LINE_SIZE
#define CONFIG_FILE_LINE_SIZE 2048
#endif

static char work_dir[] = "/tmp/quorrel-config-fuzz-XXXXXX";
static int start_dir = -1;

static void
remove_work_dir (void)
{
  if (chdir (work_dir) == 0)
    {
      unlink ("in.conf");
      unlink ("inc.conf");
      unlink ("dump1.conf");
      unlink ("dump2.conf");
      if (fchdir (start_dir) != 0)
        return;
    }
  rmdir (work_dir);
}

static int
write_file (const char *name, const void *data, size_t size)
{
  FILE *f = fopen (name, "wb");
  int ok;
  if (!f)
    return 0;
  ok = fwrite (data, 1, size, f) == size;
  return fclose (f) == 0 && ok;
}

/* Dumps the structure to the file NAME and returns its text, or 0 */
static char *
dump_text (const char *name, struct fuzz_args_info *args_info)
{
  FILE *f = fopen (name, "w+b");
  char *text = 0;
  long size;

  if (!f)
    return 0;
  if (fuzz_parser_dump (f, args_info) == 0 && fflush (f) == 0
      && (size = ftell (f)) >= 0 && fseek (f, 0, SEEK_SET) == 0
      && (text = (char *) malloc ((size_t) size + 1)) != 0)
    {
      if (fread (text, 1, (size_t) size, f) != (size_t) size)
        {
          free (text);
          text = 0;
        }
      else
        text[size] = '\0';
    }
  fclose (f);
  return text;
}

/* Whether the reader can take back every line of a dump: a line holds no
   double quote but the two around its value, and is short enough */
static int
dump_readable (const char *text)
{
  while (*text)
    {
      const char *end = strchr (text, '\n');
      size_t len = end ? (size_t) (end - text) + 1 : strlen (text);
      size_t quotes = 0, i;
      for (i = 0; i < len; ++i)
        quotes += text[i] == '"';
      if ((quotes != 0 && quotes != 2) || len > CONFIG_FILE_LINE_SIZE - 1)
        return 0;
      text += len;
    }
  return 1;
}

static void
check_dump_read_back (struct fuzz_args_info *args_info)
{
  struct fuzz_args_info again;
  struct fuzz_parser_params params;
  char *first = dump_text ("dump1.conf", args_info);
  char *second;

  if (!first)
    abort ();
  if (!args_info->help_given && !args_info->version_given
      && dump_readable (first))
    {
      fuzz_parser_params_init (&params);
      if (fuzz_parser_config_file ("dump1.conf", &again, &params) != 0)
        {
          fprintf (stdout, "a dump is not read back:\n%s", first);
          fflush (stdout);
          abort ();
        }
      second = dump_text ("dump2.conf", &again);
      if (!second || strcmp (first, second) != 0)
        {
          fprintf (stdout, "a dump read back differs:\n%s---\n%s", first,
                   second ? second : "(none)\n");
          fflush (stdout);
          abort ();
        }
      free (second);
      fuzz_parser_free (&again);
    }
  free (first);
  unlink ("dump1.conf");
  unlink ("dump2.conf");
}

static const char included[] = "count 2\ntag='from inc.conf'\n";

int
LLVMFuzzerInitialize (int *argc, char ***argv)
{
  FILE *sink = fopen ("/dev/null", "w");
  (void) argc;
  (void) argv;
  if (sink)
    stderr = sink;

  start_dir = open (".", O_RDONLY);
  if (start_dir < 0 || !mkdtemp (work_dir) || chdir (work_dir) != 0
      || !write_file ("inc.conf", included, sizeof included - 1)
      || fchdir (start_dir) != 0)
    {
      perror ("generated_config_fuzzer: work directory");
      exit (1);
    }
  atexit (remove_work_dir);
  return 0;
}

int
LLVMFuzzerTestOneInput (const uint8_t *data, size_t size)
{
  struct fuzz_args_info args_info;
  struct fuzz_parser_params params;
  char *text;

  if (chdir (work_dir) != 0)
    abort ();

  if (!write_file ("in.conf", data, size))
    abort ();
  fuzz_parser_params_init (&params);
  if (fuzz_parser_config_file ("in.conf", &args_info, &params) == 0)
    {
      check_dump_read_back (&args_info);
      params.initialize = 0;
      params.override = 1;
      fuzz_parser_config_file ("in.conf", &args_info, &params);
    }
  fuzz_parser_free (&args_info);
  unlink ("in.conf");

  text = (char *) malloc (size + 1);
  if (!text)
    abort ();
  memcpy (text, data, size);
  text[size] = '\0';
  fuzz_parser_params_init (&params);
  fuzz_parser_string_ext (text, &args_info, "conffuzz", &params);
  fuzz_parser_free (&args_info);
  fuzz_parser_string_ext (text, &args_info, 0, &params);
  fuzz_parser_free (&args_info);
  free (text);

  if (fchdir (start_dir) != 0)
    abort ();
  return 0;
}
