// Operations that put the statements of a description into the model.
#pragma once

#include <memory>
#include <string>

#include "model/option.h"

// Package texts: store a copy; 0 on success, 1 when out of memory.
int quorrel_define_package(const char *text);
int quorrel_define_version(const char *text);
int quorrel_define_purpose(const char *text);
int quorrel_define_description(const char *text);
int quorrel_define_usage(const char *text);
int quorrel_define_versiontext(const char *text);

// The section in force for the options that follow (description may be null).
void quorrel_set_section(const char *name, const char *description);
// Appends to the pending free text; null forgets it (an option took it).
void quorrel_set_text(const char *text);
void quorrel_set_args(const char *text);

// 0 when added, 1 when a group (mode) of that name exists already. The line
// is that of the statement, for later reports.
int quorrel_add_group(const char *name, const char *description, int required, int line = 0);
int quorrel_add_mode(const char *name, const char *description, int line = 0);

// 2 when the long name is taken, 3 when the short letter is, 0 otherwise;
// the earliest matching option decides.
int quorrel_has_option(const std::string &long_name, char short_name);
int quorrel_has_option(const quorrel_option &opt);

// Appends the record unless its names are taken; then it returns 2 or 3 and
// leaves the record with the caller, who reports it.
int quorrel_add_option(std::unique_ptr<quorrel_option> &opt);
