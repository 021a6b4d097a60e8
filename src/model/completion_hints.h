// What completion scripts offer for an option's argument when the
// description says so (the completevalues and completefiles properties).
// Only the completion writers read these: the generated parser, its help
// and its checks are the same with or without them. Kept apart from the
// option records, which few options need them in.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Description;
struct quorrel_option;

struct CompletionHint {
  // completevalues: the words offered, as written (escapes not decoded).
  std::optional<std::vector<std::string>> values;
  // completefiles: folders and the files whose names end in this text.
  std::optional<std::string> file_suffix;
};

// The hint of an option, or null when the description gives none.
const CompletionHint *completion_hint_of(const Description &description, const quorrel_option &opt);
// The hint to fill, made when first asked for.
CompletionHint &completion_hint_for(Description &description, const quorrel_option &opt);
// Drops the hint of a record (a record made where a released one was).
void forget_completion_hint(Description &description, const quorrel_option &opt);
