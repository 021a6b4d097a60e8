/*
 * The getopt_long below is quorrel's own. It is written after the
 * documented behaviour of the C library's getopt_long in its default mode,
 * the one that permutes the words of the command line, and it was shaped
 * so that it can be called for many parses in one process: setting
 * custom_optind to 0 starts a fresh scan, and nothing an earlier scan left
 * behind (a half-read cluster of short options, the place of skipped
 * words, the character of the last bad option) reaches into the new one.
 * Its time grows with the number of words, however options and ordinary
 * words alternate.
 */

/*
 * This text includes everything it needs: struct option and the argument
 * kinds are defined right here, so it is not meant for a file that also
 * includes <getopt.h>.
 */

/** @brief one row of the long option table passed to custom_getopt_long */
struct option
{
	const char *name;
	/*
	 * has_arg is an int and not an enumeration: tables are written with
	 * the macros no_argument, required_argument and optional_argument,
	 * and an int takes them in every dialect of C.
	 */
	int has_arg;
	int *flag;
	int val;
};

/*
 * Which words are options: a word that starts with '-' and is more than
 * that dash alone. The word "--" ends the options; every word after it is
 * an ordinary word, whatever it looks like. Ordinary words may stand
 * anywhere among the options: the scan steps over them and moves them
 * behind the options found after them (argv is permuted in place), so that
 * when the scan ends (-1 is returned) all options come first and
 * custom_optind is the index of the first ordinary word, the ordinary words
 * keeping their order among themselves.
 *
 * The rows of the long option table: name is the long name without its
 * dashes; has_arg says whether the option takes no argument, requires one
 * (attached after '=' or as the next word) or takes an optional one (only
 * when attached after '='). When flag is null, a match returns val, which
 * is then usually the option's short letter; otherwise a match stores val
 * in *flag and returns 0. The table ends with a row whose name is null.
 */

#ifndef no_argument
#define no_argument 0
#endif

#ifndef required_argument
#define required_argument 1
#endif

#ifndef optional_argument
#define optional_argument 2
#endif

/** @brief the state of one scan */
struct custom_getopt_data
{
	/*
	 * custom_optind, custom_opterr, custom_optopt and custom_optarg:
	 * the same meaning as the file-scope variables of these names
	 */
	int custom_optind;
	int custom_opterr;
	int custom_optopt;
	char *custom_optarg;

	/* non-zero: the members below hold a scan */
	int initialized;

	/*
	 * the next character to scan in the current option word; null or
	 * empty means: go on with the next word
	 */
	char *nextchar;

	/*
	 * the ordinary words stepped over and not yet moved behind the
	 * options: the index of the first one and the index after the last
	 */
	int first_nonopt;
	int last_nonopt;

	/*
	 * Moving the whole run of skipped words behind every option found
	 * after it would take time that grows with the square of the words
	 * when options and ordinary words alternate. So the run is held
	 * here, in order, while the options move down over its places in
	 * argv; custom_getopt_settle writes it back behind them. The run is
	 * held whole or not at all: held_count is 0 or the length of the run.
	 */
	char **argv;
	char **held;
	int held_count;
	size_t held_size;

	/* custom_optind as the last call left it */
	int left_optind;
};

/*
 * The C library's optarg, optind, opterr and optopt, here with the custom_
 * prefix and static: they can never clash with the library's own when this
 * file is linked into a program that uses getopt elsewhere.
 */

/* the argument of the option just returned, or null when it has none */
static char *custom_optarg;

/*
 * the index in argv of the next word to scan (0 restarts the scan); when
 * the scan is over, the index of the first ordinary word
 */
static int custom_optind = 1;

/* non-zero: unknown options and missing arguments are reported */
static int custom_opterr = 1;

/* the option character of the last unknown option or missing argument */
static int custom_optopt = '?';

/* the scan of the parse under way: one for the whole process */
static struct custom_getopt_data custom_getopt_scan;

/*
 * Writes the held run of ordinary words to its places in argv, behind the
 * options found before it: argv is then in the order the scan has reached,
 * as if every word had been moved at once.
 */
static void
settle_argv (struct custom_getopt_data *d)
{
	if (d->held_count > 0)
		memcpy (d->argv + d->first_nonopt, d->held,
			(size_t) d->held_count * sizeof (char *));
	free (d->held);
	d->held = NULL;
	d->held_count = 0;
	d->held_size = 0;
}

/*
 * Puts argv in its order when a parse ends before the scan is over: the
 * parse function calls it when it returns after an error, or at --help or
 * --version without their automatic handling.
 */
static void
custom_getopt_settle (void)
{
	settle_argv (&custom_getopt_scan);
}

/*
 * Adds the word at custom_optind to the run of skipped words: held, when
 * the run so far is held and there is room for it, else left in argv.
 */
static void
hold_word (struct custom_getopt_data *d)
{
	char **held;
	size_t size;

	if (d->held_count != d->custom_optind - d->first_nonopt)
		return;
	if ((size_t) d->held_count == d->held_size) {
		size = d->held_size ? 2 * d->held_size : 16;
		held = size <= (size_t) -1 / sizeof (char *)
			? (char **) realloc (d->held, size * sizeof (char *))
			: NULL;
		if (held == NULL) {
			/* no memory: the run goes back to argv and stays there */
			settle_argv (d);
			return;
		}
		d->held = held;
		d->held_size = size;
	}
	d->held[d->held_count++] = d->argv[d->custom_optind];
}

/*
 * Moves the options found after skipped ordinary words in front of those
 * words: the block argv[first_nonopt..last_nonopt) (ordinary words) and
 * the block argv[last_nonopt..custom_optind) (options and their
 * arguments) change places, each keeping its own order.
 */
static void
exchange (char **argv, struct custom_getopt_data *d)
{
	int low = d->first_nonopt;
	int middle = d->last_nonopt;
	int high = d->custom_optind;
	int count, i;
	char *word;

	if (d->held_count > 0) {
		/* the ordinary words are held: the options just move down */
		memmove (argv + low, argv + middle,
			 (size_t) (high - middle) * sizeof (char *));
		low = high;
	}

	/*
	 * The shorter block changes places with the far end of the longer
	 * one, where it belongs; what is left of the longer block is then
	 * two blocks in the wrong order again, on a smaller range.
	 */
	while (low < middle && middle < high) {
		if (middle - low < high - middle) {
			/* fewer ordinary words: they go to the top end */
			count = middle - low;
			for (i = 0; i < count; i++) {
				word = argv[low + i];
				argv[low + i] = argv[high - count + i];
				argv[high - count + i] = word;
			}
			high -= count;
		} else {
			/* fewer options: they go to the bottom end */
			count = high - middle;
			for (i = 0; i < count; i++) {
				word = argv[low + i];
				argv[low + i] = argv[middle + i];
				argv[middle + i] = word;
			}
			low += count;
		}
	}

	/* the ordinary words now end where the options ended */
	d->first_nonopt += d->custom_optind - d->last_nonopt;
	d->last_nonopt = d->custom_optind;
}

/*
 * Starts a scan at custom_optind, with nothing skipped yet. A run still
 * held belongs to a vector of an earlier parse and is dropped.
 */
static void
custom_getopt_initialize (struct custom_getopt_data *d)
{
	free (d->held);
	d->held = NULL;
	d->held_count = 0;
	d->held_size = 0;
	d->first_nonopt = d->last_nonopt = d->custom_optind;
	d->nextchar = NULL;
	d->custom_optopt = 0;
	d->initialized = 1;
}

/* the word at custom_optind is an ordinary word: no dash, or a dash alone */
#define NONOPTION_P \
	(argv[d->custom_optind][0] != '-' || argv[d->custom_optind][1] == '\0')

/*
 * Finds the next option word, stepping over ordinary words and moving the
 * ones already stepped over behind the options.
 * Returns 0 when custom_optind is at an option word (nextchar then points
 * at its name or letters), or -1 when no option is left (custom_optind is
 * then at the first ordinary word, or argc when there is none).
 */
static int
shuffle_argv (int argc, char *const *argv, const struct option *longopts,
	      struct custom_getopt_data *d)
{
	/* the caller may have moved custom_optind back */
	if (d->last_nonopt > d->custom_optind)
		d->last_nonopt = d->custom_optind;
	if (d->first_nonopt > d->custom_optind)
		d->first_nonopt = d->custom_optind;

	/*
	 * Options found after skipped words go in front of them; with no
	 * skipped words, the next ones start after the options found.
	 */
	if (d->first_nonopt != d->last_nonopt
	    && d->last_nonopt != d->custom_optind)
		exchange ((char **) argv, d);
	else if (d->last_nonopt != d->custom_optind)
		d->first_nonopt = d->custom_optind;

	/* step over ordinary words: they join the skipped ones */
	while (d->custom_optind < argc && NONOPTION_P) {
		hold_word (d);
		d->custom_optind++;
	}
	d->last_nonopt = d->custom_optind;

	/*
	 * "--" ends the options: step over it, move the skipped words
	 * behind the options found so far (and behind the "--"), and take
	 * everything up to the end as ordinary words.
	 */
	if (d->custom_optind < argc
	    && strcmp (argv[d->custom_optind], "--") == 0) {
		d->custom_optind++;
		if (d->first_nonopt != d->last_nonopt
		    && d->last_nonopt != d->custom_optind)
			exchange ((char **) argv, d);
		else if (d->first_nonopt == d->last_nonopt)
			d->first_nonopt = d->custom_optind;
		d->last_nonopt = argc;
		d->custom_optind = argc;
	}

	/* no option left: point at the ordinary words, if there are any */
	if (d->custom_optind >= argc) {
		settle_argv (d);
		if (d->first_nonopt != d->last_nonopt)
			d->custom_optind = d->first_nonopt;
		return -1;
	}

	/* an option word: letters follow its dash, a long name its two */
	d->nextchar = argv[d->custom_optind] + 1;
	if (longopts != NULL && argv[d->custom_optind][1] == '-')
		d->nextchar++;
	return 0;
}

/*
 * Reads the long option at nextchar (the word after its "--"): the name
 * ends at '=' or at the end of the word; an exact name matches, and so
 * does an abbreviation of one option of the table.
 * Returns the option's val, or 0 when the option stores val through its
 * flag; '?' for an ambiguous or unknown name, an argument given to an
 * option that takes none, or a missing argument (':' for the latter when
 * optstring starts with ':').
 */
static int
check_long_opt (int argc, char *const *argv, const char *optstring,
		const struct option *longopts, int *longind,
		int print_errors, struct custom_getopt_data *d)
{
	char *word = argv[d->custom_optind];
	char *name = d->nextchar;
	size_t name_length = strcspn (name, "=");
	const struct option *found = NULL;
	const struct option *row;
	int found_index = -1;
	int ambiguous = 0;
	int index;

	/*
	 * An exact name is taken at once. Otherwise the first name that
	 * the word abbreviates is taken, unless the word also abbreviates a
	 * name that behaves differently (another has_arg, flag or val):
	 * then it is ambiguous. Several names of the same behaviour are no
	 * conflict.
	 */
	for (row = longopts, index = 0; row->name != NULL; row++, index++) {
		if (strncmp (row->name, name, name_length) != 0)
			continue;
		if (strlen (row->name) == name_length) {
			found = row;
			found_index = index;
			ambiguous = 0;
			break;
		}
		if (found == NULL) {
			found = row;
			found_index = index;
		} else if (row->has_arg != found->has_arg
			   || row->flag != found->flag
			   || row->val != found->val)
			ambiguous = 1;
	}

	/* whatever follows, this word is done */
	d->nextchar = NULL;
	d->custom_optind++;

	if (ambiguous) {
		if (print_errors)
			fprintf (stderr, "%s: option `%s' is ambiguous\n",
				 argv[0], word);
		d->custom_optopt = 0;
		return '?';
	}

	if (found == NULL) {
		if (print_errors)
			fprintf (stderr, "%s: unrecognized option `--%s'\n",
				 argv[0], name);
		d->custom_optopt = 0;
		return '?';
	}

	if (name[name_length] == '=') {
		if (found->has_arg == no_argument) {
			if (print_errors)
				fprintf (stderr,
					 "%s: option `--%s' doesn't allow an argument\n",
					 argv[0], found->name);
			d->custom_optopt = found->val;
			return '?';
		}
		d->custom_optarg = name + name_length + 1;
	} else if (found->has_arg == required_argument) {
		if (d->custom_optind >= argc) {
			if (print_errors)
				fprintf (stderr,
					 "%s: option `%s' requires an argument\n",
					 argv[0], word);
			d->custom_optopt = found->val;
			return optstring[0] == ':' ? ':' : '?';
		}
		d->custom_optarg = argv[d->custom_optind++];
	}

	if (longind != NULL)
		*longind = found_index;
	if (found->flag != NULL) {
		*found->flag = found->val;
		return 0;
	}
	return found->val;
}

/*
 * Reads the short option letter at nextchar; its argument, if it takes
 * one, is the rest of the word or (when it requires one) the next word.
 * Returns the letter, or '?' for a letter that is not an option or a
 * missing argument (':' for the latter when optstring starts with ':').
 */
static int
check_short_opt (int argc, char *const *argv, const char *optstring,
		 int print_errors, struct custom_getopt_data *d)
{
	char c = *d->nextchar++;
	const char *letter = strchr (optstring, c);
$if(short_optstring)
	size_t at, length;
$endif

	/* the last letter of its word: the next call takes the next word */
	if (*d->nextchar == '\0')
		d->custom_optind++;

	if (letter == NULL || c == ':') {
		if (print_errors)
			fprintf (stderr, "%s: invalid option -- %c\n",
				 argv[0], c);
		d->custom_optopt = c;
		return '?';
	}

$if(short_optstring)
	/*
	 * One ':' after the letter: it takes an argument; two: an optional
	 * one. They are looked for only inside optstring: a compiler that
	 * sees an optstring this short in the call would otherwise take
	 * these reads for reads past its end.
	 */
	at = (size_t) (letter - optstring);
	length = strlen (optstring);
	if (at + 1 >= length || optstring[at + 1] != ':')
		return c;

	if (at + 2 < length && optstring[at + 2] == ':') {
$else
	if (letter[1] != ':')
		return c;

	if (letter[2] == ':') {
$endif
		/* an optional argument must be attached */
		if (*d->nextchar != '\0') {
			d->custom_optarg = d->nextchar;
			d->custom_optind++;
		} else
			d->custom_optarg = NULL;
	} else if (*d->nextchar != '\0') {
		d->custom_optarg = d->nextchar;
		d->custom_optind++;
	} else if (d->custom_optind < argc) {
		d->custom_optarg = argv[d->custom_optind++];
	} else {
		if (print_errors)
			fprintf (stderr,
				 "%s: option requires an argument -- %c\n",
				 argv[0], c);
		d->custom_optopt = c;
		c = optstring[0] == ':' ? ':' : '?';
	}
	/* the argument took the rest of the word */
	d->nextchar = NULL;
	return c;
}

/*
 * One step of the scan described by d: the next option, or -1 when there
 * is none left.
 */
static int
getopt_internal_r (int argc, char *const *argv, const char *optstring,
		   const struct option *longopts, int *longind,
		   struct custom_getopt_data *d)
{
	/* a ':' at the start of optstring silences the messages */
	int print_errors = d->custom_opterr && optstring[0] != ':';
	int result;

	if (argc < 1)
		return -1;

	d->custom_optarg = NULL;

	/*
	 * Here custom_optind 0 means: initialize, start a new scan; 1, the
	 * value before the first call, means the first call of a scan. Both
	 * start at argv[1]: the program name is never scanned.
	 */
	if (d->custom_optind == 0 || !d->initialized) {
		if (d->custom_optind == 0)
			d->custom_optind = 1;
		custom_getopt_initialize (d);
	} else if (d->custom_optind != d->left_optind)
		/* the caller moved custom_optind: go on from argv as it is */
		settle_argv (d);
	d->argv = (char **) argv;

	if (d->nextchar == NULL || *d->nextchar == '\0') {
		result = shuffle_argv (argc, argv, longopts, d);
		if (result != 0)
			return result;
		/* a new word: with two dashes it is a long option */
		if (longopts != NULL && argv[d->custom_optind][1] == '-')
			return check_long_opt (argc, argv, optstring, longopts,
					       longind, print_errors, d);
	}

	return check_short_opt (argc, argv, optstring, print_errors, d);
}

/*
 * getopt_long on the file-scope variables custom_optind, custom_opterr,
 * custom_optarg and custom_optopt.
 */
static int
custom_getopt_internal (int argc, char *const *argv, const char *optstring,
			const struct option *longopts, int *longind)
{
	struct custom_getopt_data *d = &custom_getopt_scan;
	int result;

	d->custom_optind = custom_optind;
	d->custom_opterr = custom_opterr;

	result = getopt_internal_r (argc, argv, optstring, longopts, longind,
				   d);

	d->left_optind = d->custom_optind;
	custom_optind = d->custom_optind;
	custom_optarg = d->custom_optarg;
	custom_optopt = d->custom_optopt;

	return result;
}

/*
 * The next option of argv: its short letter or the val of its row in
 * long_options (0 when the row stores val through its flag), with its
 * argument in custom_optarg and, for a long option, the index of its row
 * in *opt_index (when opt_index is not null); '?' for an unknown option
 * or a missing argument; -1 when the options are over.
 */
static int
custom_getopt_long (int argc, char *const *argv, const char *options,
		    const struct option *long_options, int *opt_index)
{
	return custom_getopt_internal (argc, argv, options, long_options,
				       opt_index);
}
