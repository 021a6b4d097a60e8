/* libFuzzer target for the configuration-file and string parsers that
   quorrel generates: the build generates fuzz_cmdline.c from
   config_fuzz.qrl (with --conf-parser --string-parser --no-handle-error),
   and every input is
   1. written to the file in.conf and read as a configuration file; when
      that succeeds, the structure is saved (check_saved): the dump and
      the file save both succeed, or both fail exactly when some value no
      line can carry, writing nothing (the file saved over is kept, no
      temporary file is left); what they write is read back into a second
      structure whose dump must be the same text (unless help or version
      was given, as a parse stops at those); then in.conf is read once more
      into the first structure, adding to it with override on;
   2. parsed as a command line held in one string (up to its first null
      byte), once with a program name and once without; the first, when
      it succeeds, is saved and read back as above (its values may hold
      quotes of both kinds and line feeds).
   Every structure is freed after use, so a leak or a double free is a
   crash for libFuzzer.

   The files live in a directory of this process under /tmp, which is the
   current directory during the parses only (libFuzzer's own files stay
   where it was started): a relative include finds in.conf itself (the
   nesting limit) and inc.conf, a small fixed file.  Standard error, where
   the parsers report, is replaced by /dev/null for the parsers' messages;
   the sanitizers write to file descriptor 2 and are still seen. */
#define _POSIX_C_SOURCE 200809L

#include <dirent.h>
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
      unlink ("save.conf");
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

/* Dumps the structure to the file NAME and returns what was written (0
   when the file cannot be made or read), with the dump's result in *result */
static char *
dump_text (const char *name, struct fuzz_args_info *args_info, int *result)
{
  FILE *f = fopen (name, "w+b");
  char *text = 0;
  long size;

  if (!f)
    return 0;
  *result = fuzz_parser_dump (f, args_info);
  if (fflush (f) == 0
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

static char *
read_text (const char *name)
{
  FILE *f = fopen (name, "rb");
  char *text = (char *) malloc (CONFIG_FILE_LINE_SIZE * 64);
  size_t got = 0;

  if (!f || !text)
    abort ();
  got = fread (text, 1, CONFIG_FILE_LINE_SIZE * 64 - 1, f);
  text[got] = '\0';
  fclose (f);
  return text;
}

/* Whether no configuration file line can carry this value of option NAME:
   it holds a line feed, or both kinds of quote, or its line (the name, an
   equal sign, the value in quotes with a backslash before each comma of a
   multiple option, a line feed) is longer than the reader takes */
static int
unsavable (const char *name, const char *value, int multiple)
{
  size_t len = strlen (name) + 1;
  const char *p;

  if (!value)
    return len >= CONFIG_FILE_LINE_SIZE;
  if (strchr (value, '\n') || (strchr (value, '"') && strchr (value, '\'')))
    return 1;
  len += strlen (value) + 3;
  for (p = value; multiple && *p; ++p)
    len += *p == ',';
  return len >= CONFIG_FILE_LINE_SIZE;
}

#define SINGLE(opt) \
  (args_info->opt##_given && unsavable (#opt, args_info->opt##_orig, 0))

static int
some_value_unsavable (const struct fuzz_args_info *args_info)
{
  unsigned int i;

  if (SINGLE (name) || SINGLE (count) || SINGLE (ratio) || SINGLE (big)
      || SINGLE (mode) || SINGLE (level) || SINGLE (tag) || SINGLE (after)
      || SINGLE (right) || SINGLE (t))
    return 1;
  for (i = 0; i < args_info->items_given; ++i)
    if (unsavable ("items", args_info->items_orig[i], 1))
      return 1;
  for (i = 0; i < args_info->sizes_given; ++i)
    if (unsavable ("sizes", args_info->sizes_orig[i], 1))
      return 1;
  return 0;
}

/* Only the files of this fuzzer are in the work directory: a save leaves
   no temporary file behind */
static void
check_no_stray_files (void)
{
  static const char *const known[] = {
    ".", "..", "in.conf", "inc.conf", "dump1.conf", "dump2.conf",
    "save.conf", 0
  };
  DIR *dir = opendir (".");
  struct dirent *entry;

  if (!dir)
    abort ();
  while ((entry = readdir (dir)) != 0)
    {
      int i;
      for (i = 0; known[i] && strcmp (known[i], entry->d_name) != 0; ++i)
        ;
      if (!known[i])
        {
          fprintf (stdout, "a save left %s behind\n", entry->d_name);
          fflush (stdout);
          abort ();
        }
    }
  closedir (dir);
}

/* The dump and the save of a parsed structure: both succeed, or both fail
   exactly when some value cannot be written, and then write nothing (the
   file saved over is kept); what they write reads back into a structure
   whose dump is the same text */
static void
check_saved (struct fuzz_args_info *args_info)
{
  static const char previous[] = "previous contents\n";
  struct fuzz_args_info again;
  struct fuzz_parser_params params;
  int dumped = -1, dumped_again = -1, saved;
  char *first = dump_text ("dump1.conf", args_info, &dumped);
  char *second, *save;

  if (!first)
    abort ();
  if ((dumped != 0) != some_value_unsavable (args_info)
      || (dumped != 0 && *first))
    {
      fprintf (stdout, "a dump %s:\n%s", dumped ? "failed" : "succeeded", first);
      fflush (stdout);
      abort ();
    }

  if (!write_file ("save.conf", previous, sizeof previous - 1))
    abort ();
  saved = fuzz_parser_file_save ("save.conf", args_info);
  save = read_text ("save.conf");
  if ((saved != 0) != (dumped != 0)
      || strcmp (save, dumped ? previous : first) != 0)
    {
      fprintf (stdout, "a save differs from the dump:\n%s---\n%s", first, save);
      fflush (stdout);
      abort ();
    }
  free (save);
  check_no_stray_files ();

  if (dumped == 0 && !args_info->help_given && !args_info->version_given)
    {
      fuzz_parser_params_init (&params);
      if (fuzz_parser_config_file ("dump1.conf", &again, &params) != 0)
        {
          fprintf (stdout, "a dump is not read back:\n%s", first);
          fflush (stdout);
          abort ();
        }
      second = dump_text ("dump2.conf", &again, &dumped_again);
      if (!second || dumped_again != 0 || strcmp (first, second) != 0)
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
  unlink ("save.conf");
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
      check_saved (&args_info);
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
  if (fuzz_parser_string_ext (text, &args_info, "conffuzz", &params) == 0)
    check_saved (&args_info);
  fuzz_parser_free (&args_info);
  fuzz_parser_string_ext (text, &args_info, 0, &params);
  fuzz_parser_free (&args_info);
  free (text);

  if (fchdir (start_dir) != 0)
    abort ();
  return 0;
}
