// The C identifiers the generated code makes of the description's names:
// each must be one (no leading digit), and no two definitions may make the
// same one.
#pragma once

// Reports, with the file and line of the later definition and naming both,
// every option, group or mode whose identifier another one already has, and
// every enum option value whose enumeration constant is taken; also every
// option, group or mode whose identifier begins with a digit. Runs once the
// automatic options are added and the variable names are set. True when
// there was nothing to report.
bool check_identifiers();
