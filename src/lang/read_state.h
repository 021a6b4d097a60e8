// What reading one description keeps between statements: the description
// being filled and the parser's memory of what it has seen.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lang/parse_context.h"
#include "lang/scanner_state.h"
#include "model/description.h"
#include "model/option.h"

struct ReadState {
  ReadState(Description &description, const ParseContext &context)
      : description(description), context(context) {}

  Description &description;
  const ParseContext context;

  shared_text current_section;
  shared_text current_section_desc;
  std::optional<std::string> current_text;  // free text waiting for the next option
  quorrel_option *current_option = nullptr;  // the last option added
  std::unique_ptr<quorrel_option> building;  // the option statement being read

  // The package-level texts seen, each of which may be given once.
  bool package_given = false;
  bool version_given = false;
  bool purpose_given = false;
  bool description_given = false;
  bool usage_given = false;
  bool versiontext_given = false;

  int count_line = 1;  // the line the scanner is on
  ScanState scan;
  void *scanner = nullptr;  // the reentrant scanner reading the input
};
