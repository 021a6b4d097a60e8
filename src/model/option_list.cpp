/*
 * Keeps the records in a deque together with two indexes, from long name and from short letter to
 * the first option that has it. Positions grow at the back and shrink at the front, so the smaller
 * number is the earlier option and nothing is renumbered. Adding a record updates the indexes, the
 * property flags and the deque together.
 */
#include "model/option_list.h"

std::array<long, 256> OptionList::make_empty_short_index() {
  std::array<long, 256> positions;
  // NONE is larger than the positions in use, so an empty slot loses each "is it earlier"
  // comparison without a special case.
  positions.fill(NONE);
  return positions;
}

namespace {

// The earlier of the two matching options decides; when one option matches
// both ways its long name is compared first.
int first_match(long long_position, long short_position, long none) {
  // Long name at 5 and letter at 2 gives 3; both at 5, or the letter free, gives 2.
  if (long_position != none && long_position <= short_position)
    return 2;
  if (short_position != none)
    return 3;
  return 0;
}

}  // namespace

int OptionList::has_option(const std::string &long_name, char short_name) const {
  long long_position = NONE;
  auto found = by_long.find(long_name);
  if (found != by_long.end())
    long_position = found->second.position;
  long short_position = short_name ? by_short[static_cast<unsigned char>(short_name)] : NONE;
  return first_match(long_position, short_position, NONE);
}

int OptionList::add_if_free(std::unique_ptr<quorrel_option> &opt) {
  if (!opt->long_name) {
    if (int taken = has_option(std::string(), opt->short_name))
      return taken;
    push_back(std::move(opt));
    return 0;
  }
  // The long name is looked up once: entered where it is free, and taken
  // out again when the letter is not.
  const long position = next_position;
  // The key views the string inside the heap record, which stays put when the unique_ptr is moved
  // into the deque.
  auto entered = by_long.try_emplace(*opt->long_name, Entry{position, opt.get()});
  const long short_position =
      opt->short_name ? by_short[static_cast<unsigned char>(opt->short_name)] : NONE;
  const long long_position = entered.second ? NONE : entered.first->second.position;
  if (int taken = first_match(long_position, short_position, NONE)) {
    // Only an entry made by this call is removed; left in, it would refer to a record the caller
    // still owns.
    if (entered.second)
      by_long.erase(entered.first);
    return taken;
  }
  if (opt->short_name && position < short_position)
    by_short[static_cast<unsigned char>(opt->short_name)] = position;
  ++next_position;
  note_properties(*opt);
  records.push_back(std::move(opt));
  return 0;
}

// The flags are read once, on entry, and stay on until clear, so a later change to a record is not
// noticed.
void OptionList::note_properties(const quorrel_option &opt) {
  any_hidden = any_hidden || opt.hidden;
  any_details = any_details || opt.details;
  any_visible_details = any_visible_details || (opt.details && !opt.hidden);
}

void OptionList::index(const quorrel_option &opt, long position) {
  if (opt.long_name) {
    auto inserted = by_long.emplace(*opt.long_name, Entry{position, &opt});
    // Duplicates may come in through the push methods: one pushed to the front takes over the
    // entry, one pushed to the back leaves it alone.
    if (!inserted.second && position < inserted.first->second.position)
      inserted.first->second = Entry{position, &opt};
  }
  if (opt.short_name) {
    long &slot = by_short[static_cast<unsigned char>(opt.short_name)];
    if (position < slot)
      slot = position;
  }
}

void OptionList::push_back(std::unique_ptr<quorrel_option> opt) {
  index(*opt, next_position++);
  note_properties(*opt);
  records.push_back(std::move(opt));
}

void OptionList::push_front(std::unique_ptr<quorrel_option> opt) {
  // The first record pushed to the front gets -1, as position 0 belongs to the back.
  index(*opt, --first_position);
  note_properties(*opt);
  records.push_front(std::move(opt));
}

const quorrel_option *OptionList::find_long(const std::string &long_name) const {
  auto found = by_long.find(long_name);
  return found != by_long.end() ? found->second.record : nullptr;
}

void OptionList::clear() {
  records.clear();
  by_long.clear();
  by_short = make_empty_short_index();
  first_position = next_position = 0;
  any_hidden = any_details = any_visible_details = false;
}
