#include "gen/long_option_vals.h"

#include <charconv>
#include <string_view>

#include "gen/line_text.h"
#include "gen/option_facts.h"
#include "skel_fragments/shared_prefix_label.h"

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

void write_shared_prefix_labels(LineText &out, const std::vector<int> &vals) {
  shared_prefix_label_fragment label;
  label.first = true;
  char digits[16];
  for (const int val : vals) {
    if (val < first_own_val)
      continue;
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, val);
    label.val = std::string_view(digits, static_cast<std::size_t>(end.ptr - digits));
    label.write(out);
    label.first = false;
  }
}
