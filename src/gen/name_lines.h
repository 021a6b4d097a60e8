// Writes a fragment once per group or mode name: the fragment's `kind` is
// the table's, its `name` the name as an identifier.
#pragma once

#include <string>
#include <string_view>

#include "gen/line_text.h"
#include "model/name_utils.h"

template <typename Fragment, typename Map>
void write_name_lines(const Map &names, std::string_view kind, LineText &out) {
  Fragment line;
  line.kind = kind;
  for (const auto &entry : names) {
    const std::string name = canonize_name(entry.first);
    line.name = name;
    line.write(out);
  }
}
