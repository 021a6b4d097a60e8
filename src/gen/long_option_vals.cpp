#include "gen/long_option_vals.h"

#include <string>

#include "gen/case_facts.h"
#include "gen/option_facts.h"

namespace {

// The first val of its own: no character is this large.
constexpr int first_own_val = 256;

// The rows that an abbreviation can share: a long-only option's, by the
// first byte of its name and its has_arg.
constexpr std::size_t kinds = 3;
std::size_t bucket_of(const quorrel_option &opt) {
  return static_cast<unsigned char>((*opt.long_name)[0]) * kinds +
         static_cast<std::size_t>(long_option_has_arg(opt));
}

bool is_long_only(const quorrel_option &opt) {
  return !opt.short_name && opt.long_name && !opt.long_name->empty();
}

}  // namespace

int long_option_has_arg(const quorrel_option &opt) {
  return !takes_argument(opt) ? 0 : opt.arg_optional ? 2 : 1;
}

std::vector<int> own_long_option_vals(const OptionList &options) {
  std::vector<std::size_t> count(256 * kinds, 0);
  for (const auto &opt : options)
    if (is_long_only(*opt))
      ++count[bucket_of(*opt)];

  std::vector<int> vals;
  vals.reserve(options.size());
  int next = first_own_val;
  for (const auto &opt : options)
    vals.push_back(is_long_only(*opt) && count[bucket_of(*opt)] > 1 ? next++ : 0);
  return vals;
}

void write_shared_prefix_labels(std::ostream &stream, unsigned indent, const std::vector<int> &vals) {
  const std::string blanks(indent, ' ');
  bool first = true;
  std::string line;
  for (const int val : vals) {
    if (val < first_own_val)
      continue;
    line = blanks;
    line += "case ";
    line += std::to_string(val);
    line += first ? ":\t/* Long options with no short option that share a prefix */\n" : ":\n";
    put_text(stream, line);
    first = false;
  }
}
