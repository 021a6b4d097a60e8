#include "model/completion_hints.h"

#include <unordered_map>

namespace {

std::unordered_map<const quorrel_option *, CompletionHint> &hints() {
  static std::unordered_map<const quorrel_option *, CompletionHint> table;
  return table;
}

}  // namespace

const CompletionHint *completion_hint_of(const quorrel_option &opt) {
  const auto found = hints().find(&opt);
  return found == hints().end() ? nullptr : &found->second;
}

CompletionHint &completion_hint_for(const quorrel_option &opt) { return hints()[&opt]; }

void forget_completion_hint(const quorrel_option &opt) { hints().erase(&opt); }

void clear_completion_hints() { hints().clear(); }
