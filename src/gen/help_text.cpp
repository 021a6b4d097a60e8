// The help arrays of the source, from the help facts' lists.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "gen/char_array_text.h"
#include "gen/help_text.h"
#include "gen/internal_error.h"
#include "gen/line_text.h"
#include "gen/name_hash.h"
#include "gen/safe_text.h"
#include "gen/generation_plan.h"
#include "help/help_facts.h"
#include "skel_fragments.h"

namespace {

// The most digits a row number has.
const std::size_t NUMBER_WIDTH = 20;

// A row number written into `digits`.
std::string_view number_text(char (&digits)[NUMBER_WIDTH], std::size_t number) {
  const std::to_chars_result done = std::to_chars(digits, digits + NUMBER_WIDTH, number);
  return std::string_view(digits, static_cast<std::size_t>(done.ptr - digits));
}

// Where the rows of print_help_string.tpl are written: a LineText, into
// which values known to hold no line feed (the array names, the row
// numbers, a row's text as one literal) go as they stand, without the
// search for a line feed that a value otherwise gets.
using RowsOut = PlainValues;

// A help list's index in HelpLists::lists.
int help_variant(bool include_hidden, bool include_details) {
  return (include_hidden ? 2 : 0) + (include_details ? 1 : 0);
}

}  // namespace

// The rows of a help array initialiser, written one by one as they come:
// each row's text as a string literal, followed by a comma.
class HelpRowWriter {
 public:
  // `own_arrays`: the rows, by number, that have a char array of their own
  // (help_row_array.tpl), in increasing order.
  HelpRowWriter(LineText &text, const std::vector<std::size_t> &own_arrays,
                const std::string &array)
      : text(text), own_arrays(own_arrays) {
    row.target = array;
    row.initializer = initializer.section();
  }
  void add(std::string_view line) {
    contents.clear();
    append_c_string_safe(contents, line);
    // Escaped, the text holds no line feed; one too long for a literal is
    // the array written for it before, or else a compound literal split
    // over several lines.
    out.plain = fits_in_literal(contents);
    row.own_array = false;
    row.compound = false;
    if (out.plain) {
      row.contents = contents;
    } else if (next_own < own_arrays.size() && own_arrays[next_own] == count) {
      ++next_own;
      out.plain = true;
      row.own_array = true;
      row.target_index = number_text(digits, count);
    } else {
      row.compound = true;
      initializer.set(contents);
    }
    ++count;
    row.write(out);
  }

 private:
  LineText &text;
  RowsOut out{text, false};
  print_help_string_fragment row;
  std::string contents;             // the row's text as literal contents, reused
  CharArrayInitializer initializer;  // a long row's char array
  char digits[NUMBER_WIDTH];
  const std::vector<std::size_t> &own_arrays;
  std::size_t next_own = 0;  // the next entry of own_arrays
  std::size_t count = 0;     // rows written
};

// The help lists of one run. An option's line does not depend on the list
// it is in: a list computed after another that shows the same option takes
// the row from it. Rows are known equal or different by their sizes and
// hashes, and by their texts only where those agree. Only the texts a
// later array may need are kept: those of headings, free texts and details
// (few, and not made again from the options). An option's line is written
// out as it is made, and made again in the rare case that its text is
// needed once more, so that the lists take little memory however many
// options there are.
struct HelpLists {
  struct Row {
    static constexpr std::size_t NOT_KEPT = ~std::size_t{0};
    const quorrel_option *option;  // an option line's option, else null
    std::size_t kept;              // where the text starts in `kept`, or NOT_KEPT
    std::size_t size;
    std::uint32_t hash;  // name_hash of the text
  };

  explicit HelpLists(std::function<void(std::string &, const quorrel_option &)> option_line)
      : option_line(std::move(option_line)) {}

  // The text of a row: the one just made, the kept one, or the option's
  // line made again into the buffer `again[buffer]`.
  std::string_view text(const Row &row, const std::string *made, int buffer) {
    if (made)
      return *made;
    if (row.kept != Row::NOT_KEPT)
      return std::string_view(kept).substr(row.kept, row.size);
    if (!row.option)
      QUORREL_BUG();
    again[buffer].clear();
    option_line(again[buffer], *row.option);
    return again[buffer];
  }
  // Whether two rows have the same text; `made` as for text().
  bool same(const Row &a, const std::string *a_made, const Row &b,
            const std::string *b_made) {
    if (a.size != b.size || a.hash != b.hash)
      return false;
    if (a.option && a.option == b.option)
      return true;
    return text(a, a_made, 0) == text(b, b_made, 1);
  }

  std::function<void(std::string &, const quorrel_option &)> option_line;
  std::string kept;
  using List = std::vector<Row>;
  std::optional<List> lists[4];  // by help_variant
  std::string line;      // the text of the row being made
  std::string again[2];  // option lines made again
};

namespace {

// An empty store, whose option lines are made as the help facts make them.
std::unique_ptr<HelpLists> new_help_lists(const HelpFacts &help) {
  return std::make_unique<HelpLists>(
      [&help, description = std::string()](std::string &out, const quorrel_option &opt) mutable {
        append_option_line(out, help, opt, description);
      });
}

// Makes the rows of a list one by one and hands each to `on_row`, with its
// text when it was made now; with `keep`, the store keeps the texts that
// are not option lines.
template <typename OnRow>
void visit_help_rows(const HelpFacts &help, HelpLists &store, int variant, bool keep,
                     OnRow &&on_row) {
  const bool include_hidden = variant >= 2;
  const bool include_details = variant % 2 == 1;
  // Option lines are taken from a list already computed that shows every
  // option this one shows; both lists follow the order of the options.
  const bool shows_hidden = help.shows_hidden(include_hidden, include_details);
  const HelpLists::List *reuse = nullptr;
  for (int other = 3; other >= 0 && !reuse; --other)
    if (store.lists[other] && (help.shows_hidden(other >= 2, other % 2 == 1) || !shows_hidden))
      reuse = &*store.lists[other];
  std::size_t reused = 0;  // where the next option is looked for in `reuse`

  std::string &line = store.line;
  // Hands on the row made in `line`; a kept list keeps the texts that are
  // not option lines.
  auto add = [&](const quorrel_option *option) {
    HelpLists::Row row{option, HelpLists::Row::NOT_KEPT, line.size(), name_hash(line)};
    if (keep && !option) {
      row.kept = store.kept.size();
      store.kept += line;
    }
    on_row(row, &line);
    line.clear();
  };
  line.clear();
  for (const HelpItem &item : help.items(shows_hidden, include_details)) {
    if (item.kind != HelpItem::Kind::option) {
      item_rows(item, line, [&]() { add(nullptr); });
      continue;
    }
    if (reuse) {
      while (reused < reuse->size() && (*reuse)[reused].option != item.option)
        ++reused;
      if (reused < reuse->size()) {
        on_row((*reuse)[reused], static_cast<const std::string *>(nullptr));
        continue;
      }
    }
    store.option_line(line, *item.option);
    add(item.option);
  }
}

// Writes the assignments that fill the array `target` with the rows of a
// shorter list, handed over one by one, pointing into the array `source`
// of the rows of `full`; finish() returns the number of rows, the
// terminating null included.
class AssignmentWriter {
 public:
  AssignmentWriter(LineText &lines, HelpLists &store, const HelpLists::List &full,
                   const std::string &target, const std::string &source)
      : store(store), full(full), lines(lines),
        names_plain(!has_line_feed(target) && !has_line_feed(source)) {
    row.shared = true;
    row.target = target;
    row.source = source;
    row.initializer = initializer.section();
  }

  void add(const HelpLists::Row &short_row, const std::string *made) {
    row.target_index = number_text(target_digits, count);
    const std::size_t at = first_equal(short_row, made, next);
    if (at < full.size()) {
      out.plain = names_plain;
      row.own_text = false;
      row.source_index = number_text(source_digits, at);
      next = at + 1;
    } else {
      // A literal has static storage; a longer text needs a static array
      // (a compound literal in a function would not outlive it).
      out.plain = false;
      row.own_text = true;
      contents.clear();
      append_c_string_safe(contents, store.text(short_row, made, 0));
      row.own_array = !fits_in_literal(contents);
      if (row.own_array) {
        initializer.set(contents);
      } else {
        row.contents = contents;
      }
    }
    row.write(out);
    ++count;
  }

  std::size_t finish() {
    row.own_text = false;
    row.own_array = false;
    row.last = true;
    row.target_index = number_text(target_digits, count);
    out.plain = names_plain;
    row.write(out);
    return count + 1;
  }

 private:
  // The first row of `full` from `from` on with the text of `short_row`.
  // Each short row points at the first equal row of the long array after
  // the one used last. A heading can come in another order in the short
  // list (a section or group whose first options are hidden), and then has
  // no such row: it is assigned its own text, so that no later row is lost.
  // The rows just after the one used last are compared first; only when
  // none of them is equal are all rows of `full` indexed.
  std::size_t first_equal(const HelpLists::Row &short_row, const std::string *made, std::size_t from) {
    const std::size_t NEARBY = 8;
    for (std::size_t j = from; j < full.size() && j < from + NEARBY; ++j)
      if (store.same(full[j], nullptr, short_row, made))
        return j;
    if (!indexed) {
      for (std::size_t j = 0; j < full.size(); ++j)
        positions[full[j].hash].push_back(j);
      indexed = true;
    }
    const auto found = positions.find(short_row.hash);
    if (found == positions.end())
      return full.size();
    for (auto at = std::lower_bound(found->second.begin(), found->second.end(), from);
         at != found->second.end(); ++at)
      if (store.same(full[*at], nullptr, short_row, made))
        return *at;
    return full.size();
  }

  HelpLists &store;
  const HelpLists::List &full;
  LineText &lines;
  RowsOut out{lines, false};
  const bool names_plain;
  print_help_string_fragment row;
  char target_digits[NUMBER_WIDTH], source_digits[NUMBER_WIDTH];
  std::string contents;  // a row's own text, reused
  CharArrayInitializer initializer;
  std::size_t next = 0;
  std::size_t count = 0;
  std::unordered_map<std::uint32_t, std::vector<std::size_t>> positions;
  bool indexed = false;
};

}  // namespace


namespace {

// A bound on the bytes of each help row made from one option's record (its
// line, its details, the headings and free texts before and after it): a
// wrapped text of n bytes takes at most 20 n + 70 once wrapped, as each run
// of line ends (one in two bytes at most) gains a line break and at most 34
// blanks, and so does each wrap (one in 22 bytes at most).
std::size_t help_rows_bound(const quorrel_option &opt, const std::string &show_required) {
  auto size = [](const auto &text) -> std::size_t { return text ? text->size() : 0; };
  auto shared_size = [](const shared_text &text) -> std::size_t { return text ? text->size() : 0; };
  auto wrapped = [](std::size_t n) { return 20 * n + 200; };
  // The option line: its names unwrapped, then the description with its
  // default, values and required marker.
  std::size_t annotated = 64 + size(opt.description) + size(opt.default_value) + show_required.size();
  if (opt.accepted_values)
    for (const std::string &value : *opt.accepted_values)
      annotated += value.size() + 8;
  std::size_t bound = size(opt.long_name) + size(opt.typestr) + wrapped(annotated);
  const std::size_t others[] = {
      size(opt.details),       size(opt.text_before),
      size(opt.text_after),    shared_size(opt.section),
      shared_size(opt.section_desc), size(opt.group_name) + shared_size(opt.group_desc),
      size(opt.mode_name) + shared_size(opt.mode_desc)};
  for (const std::size_t other : others)
    bound = std::max(bound, wrapped(other));
  return bound;
}

}  // namespace

std::size_t help_array_rows(const HelpFacts &help, bool include_hidden, bool include_details) {
  std::size_t rows = 1;  // the terminating null
  for (const HelpItem &item : help.items(help.shows_hidden(include_hidden, include_details),
                                         include_details))
    rows += item.kind == HelpItem::Kind::section && item.desc() ? 2 : 1;
  return rows;
}

std::vector<std::size_t> long_help_rows(const OptionList &options, const HelpFacts &help,
                                        const std::string &show_required, bool include_hidden,
                                        bool include_details) {
  std::vector<std::size_t> long_rows;
  bool may_be_long = false;
  for (const auto &opt : options)
    if (help_rows_bound(*opt, show_required) > C_LITERAL_LIMIT) {
      may_be_long = true;
      break;
    }
  if (!may_be_long)
    return long_rows;
  const std::unique_ptr<HelpLists> store = new_help_lists(help);
  std::string contents;
  std::size_t number = 0;
  visit_help_rows(help, *store, help_variant(include_hidden, include_details), false,
                  [&](const HelpLists::Row &row, const std::string *made) {
                    // No escape stands for more bytes than it is written with.
                    if (row.size > C_LITERAL_LIMIT) {
                      contents.clear();
                      append_c_string_safe(contents, store->text(row, made, 0));
                      if (!fits_in_literal(contents))
                        long_rows.push_back(number);
                    }
                    ++number;
                  });
  return long_rows;
}

HelpArrays::HelpArrays(const SectionInput &in) : in(in) {}

HelpArrays::~HelpArrays() = default;

int HelpArrays::computed_list(bool include_hidden, bool include_details,
                              HelpRowWriter *rows_out) {
  const int variant = help_variant(include_hidden, include_details);
  if (!lists)
    lists = new_help_lists(in.help);
  HelpLists &store = *lists;
  if (!store.lists[variant]) {
    HelpLists::List rows;
    // Room for a row of details for every other option, so that the list
    // rarely grows (and is not held twice while it does).
    rows.reserve(in.options.size() + in.options.size() / 2 + 16);
    visit_help_rows(in.help, store, variant, true,
                    [&](const HelpLists::Row &row, const std::string *made) {
                      rows.push_back(row);
                      if (rows_out)
                        rows_out->add(store.text(row, made, 0));
                    });
    store.lists[variant] = std::move(rows);
  } else if (rows_out) {
    for (const HelpLists::Row &row : *store.lists[variant])
      rows_out->add(store.text(row, nullptr, 0));
  }
  return variant;
}

void HelpArrays::write_assignments(LineText &out, bool short_hidden, bool short_details,
                                   const std::string &target, const std::string &source,
                                   const std::string &size) {
  // The long list first: the short one takes its option lines from it.
  const int full_variant = computed_list(true, true);
  HelpLists &store = *lists;
  AssignmentWriter rows(out, store, *store.lists[full_variant], target, source);
  const int short_variant = help_variant(short_hidden, short_details);
  visit_help_rows(in.help, store, short_variant, false,
                  [&](const HelpLists::Row &row, const std::string *made) { rows.add(row, made); });
  // The array's size was declared by the plan.
  if (std::to_string(rows.finish()) != size)
    QUORREL_BUG();
}

void HelpArrays::write_rows(LineText &out, bool include_hidden, bool include_details,
                            const std::string &array) {
  HelpRowWriter rows(out, in.plan.help_row_arrays, array);
  computed_list(include_hidden, include_details, &rows);
}

void HelpArrays::write_row_arrays(LineText &out) {
  const GenerationPlan &plan = in.plan;
  if (plan.help_row_arrays.empty())
    return;
  const int variant = computed_list(plan.has_details || plan.has_hidden, plan.has_details);
  HelpLists &store = *lists;
  std::string contents;
  CharArrayInitializer initializer;
  help_row_array_fragment array_text;
  array_text.target = plan.richest_help_array;
  array_text.initializer = initializer.section();
  char digits[NUMBER_WIDTH];
  const HelpLists::List &rows = *store.lists[variant];
  for (const std::size_t i : plan.help_row_arrays) {
    contents.clear();
    append_c_string_safe(contents, store.text(rows[i], nullptr, 0));
    array_text.target_index = number_text(digits, i);
    initializer.set(contents);
    array_text.write(out);
  }
}

void HelpArrays::write_detailed(LineText &out) {
  write_rows(out, true, true, in.plan.struct_name + "_detailed_help");
}

void HelpArrays::write_full(LineText &out) {
  const GenerationPlan &plan = in.plan;
  const std::string &name = plan.struct_name;
  if (plan.has_details)
    write_assignments(out, true, false, name + "_full_help", name + "_detailed_help",
                      plan.full_help_array_size);
  else
    write_rows(out, true, false, name + "_full_help");
}

void HelpArrays::write_plain(LineText &out) {
  const GenerationPlan &plan = in.plan;
  const std::string &name = plan.struct_name;
  if (plan.has_hidden || plan.has_details)
    write_assignments(out, false, false, name + "_help",
                      name + (plan.has_details ? "_detailed_help" : "_full_help"),
                      plan.help_array_size);
  else
    write_rows(out, false, false, name + "_help");
  // The help array comes last: no later section reads the lists.
  lists.reset();
}
