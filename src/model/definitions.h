// Operations that put the statements of a description into it.
#pragma once

#include <memory>
#include <string>

#include "model/description.h"
#include "model/option.h"

// Package texts: store a copy; 0 on success, 1 when out of memory.
int quorrel_define_package(Description &description, const char *text);
int quorrel_define_version(Description &description, const char *text);
int quorrel_define_purpose(Description &description, const char *text);
int quorrel_define_description(Description &description, const char *text);
int quorrel_define_usage(Description &description, const char *text);
int quorrel_define_versiontext(Description &description, const char *text);

// A copy of a section's name or description that the records can point to
// (none for null).
shared_text quorrel_keep_section_text(Description &description, const char *text);
void quorrel_set_args(Description &description, const char *text);

// 0 when added, 1 when a group (mode) of that name exists already. The line
// is that of the statement, for later reports.
int quorrel_add_group(Description &description, const char *name, const char *desc, int required,
                      int line = 0);
int quorrel_add_mode(Description &description, const char *name, const char *desc, int line = 0);

// 2 when the long name is taken, 3 when the short letter is, 0 otherwise;
// the earliest matching option decides.
int quorrel_has_option(const Description &description, const std::string &long_name,
                       char short_name);
int quorrel_has_option(const Description &description, const quorrel_option &opt);

// Appends the record unless its names are taken; then it returns 2 or 3 and
// leaves the record with the caller, who reports it.
int quorrel_add_option(Description &description, std::unique_ptr<quorrel_option> &opt);
