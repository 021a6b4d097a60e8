/*
 * Finds, creates and erases completion hints in the description's map, whose key is the address of
 * the option record, so a hint stays until erased even if its record is released.
 */
#include "model/completion_hints.h"

#include "model/description.h"

const CompletionHint *completion_hint_of(const Description &description,
                                         const quorrel_option &opt) {
  const auto found = description.completion_hints.find(&opt);
  return found == description.completion_hints.end() ? nullptr : &found->second;
}

CompletionHint &completion_hint_for(Description &description, const quorrel_option &opt) {
  return description.completion_hints[&opt];
}

void forget_completion_hint(Description &description, const quorrel_option &opt) {
  description.completion_hints.erase(&opt);
}
