// What reading a description needs from the tool's command line.
#pragma once

struct ParseContext {
  // --no-help and --no-version, which (like the same words in the file's
  // args statement) let the file define options named help and version.
  bool no_help = false;
  bool no_version = false;
};
