// Printing the help or version text a generated parser would print, instead
// of generating it. Each writes to the standard output given; the caller
// finishes standard output and so learns whether it was all written.
#pragma once

#include "settings.h"
#include "standard_output.h"

struct Description;
struct HelpFacts;

// Exactly what the generated --help prints: the version line and version
// text, purpose, usage, description and the help lines, each decoded as the
// C compiler decodes its literal; with hidden options, and with details, as
// asked.
void show_help(StandardOutput &out, const Description &description, const HelpFacts &help,
               bool include_hidden, bool include_details);
// The package and version line, decoded the same way.
void show_version(StandardOutput &out, const Description &description);
// The manual page, dated from SOURCE_DATE_EPOCH or today, with an EXIT
// STATUS section unless the parser leaves errors to the program, and the
// sections of the settings' man-include file when there is one; 1 with a
// message, and nothing printed, when SOURCE_DATE_EPOCH is malformed or the
// file is unreadable or wrong, else 0.
int show_man(StandardOutput &out, const Description &description, const HelpFacts &help,
             const Settings &settings);
