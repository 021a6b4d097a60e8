// The per-option lines of the source's fixed functions: clear_given,
// clear_args, init_args_info, <parser>_release, <parser>_dump, and the
// release of the temporary lists when a parse fails.
//
// Each section writes its lines in option-list order, each from a fragment
// of src/skels (skel_fragments.h) written into the file's writer.
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "gen/case_facts.h"
#include "gen/option_lines.h"
#include "gen/generation_plan.h"
#include "gen/default_constant.h"
#include "gen/option_facts.h"
#include "gen/option_subsets.h"
#include "gen/internal_error.h"
#include "gen/line_text.h"
#include "gen/name_lines.h"
#include "gen/header_fragments.h"
#include "gen/safe_text.h"
#include "model/numeric_text.h"
#include "skel_fragments.h"

namespace {

bool has_default_value(const quorrel_option &opt) { return opt.has_default && opt.default_value; }

const std::string_view args_info_name = "args_info";

// An occurrence bound as a C constant: the number without leading zeros
// (they would make it octal, or invalid with an 8 or 9). Bounds beyond int
// were rejected when the option was defined.
std::string_view bound_constant(const std::unique_ptr<std::string> &bound) {
  if (!bound)
    return "0";
  const std::string &text = *bound;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
      compare_decimal(text, largest_bound()) > 0)
    QUORREL_BUG();
  const std::string::size_type first = text.find_first_not_of('0');
  return first == std::string::npos ? std::string_view("0") : std::string_view(text).substr(first);
}

// A name with a suffix ("opt_given"), joined in a buffer kept from option to
// option.
class Suffixed {
 public:
  std::string_view join(std::string_view name, std::string_view suffix) {
    const std::size_t size = name.size() + suffix.size();
    if (size > sizeof small) {
      large.assign(name).append(suffix);
      return large;
    }
    std::memcpy(small, name.data(), name.size());
    std::memcpy(small + name.size(), suffix.data(), suffix.size());
    return std::string_view(small, size);
  }

 private:
  char small[128];
  std::string large;
};

}  // namespace

void generate_given_init(LineText &out, const SectionInput &in) {
  clear_given_fragment given;
  given.struct_name = args_info_name;
  for (const auto &opt : in.options) {
    given.var_name = var_of(*opt);
    given.group = opt->multiple && opt->group_name;
    given.write(out);
  }
  write_name_lines<counter_init_fragment>(in.groups, "group", out);
  write_name_lines<counter_init_fragment>(in.modes, "mode", out);
}

void generate_clear_arg(LineText &out, const SectionInput &in) {
  PlainValues plain_out{out};
  std::string value;  // the initial value, when it is computed
  clear_arg_fragment clear;
  for (const auto &opt : in.options) {
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    if (opt->arg_type == ARG_NO)
      continue;
    const std::string &var = var_of(*opt);
    const bool with_default = has_default_value(*opt);
    clear.var_name = var;
    clear.suffix = "arg";
    clear.value = "NULL";
    clear.has_arg = true;
    clear.string_copy = false;
    clear.has_orig = opt->arg_type != ARG_FLAG;
    // A multiple option's arrays start as NULL; a single value from its
    // default.
    if (!opt->multiple) {
      if (opt->arg_type == ARG_STRING) {
        if (with_default) {
          value = c_string_safe(*opt->default_value);
          clear.value = value;
          clear.string_copy = true;
        }
      } else if (opt->arg_type == ARG_FLAG) {
        clear.suffix = "flag";
        clear.value = opt->flag_state > 0 ? "1" : "0";
      } else if (opt->arg_type == ARG_ENUM) {
        if (with_default) {
          value = from_value_to_enum(var, *opt->default_value);
        } else {
          value = var;
          value += "__NULL";
        }
        clear.value = value;
      } else {
        // A numeric option keeps its value member untouched without a
        // default; its default is a number checked when it was defined.
        clear.has_arg = with_default;
        if (with_default) {
          value = numeric_default_constant(*opt->default_value, opt->arg_type);
          clear.value = value;
        }
      }
    }
    // Names, escaped texts and numbers: only the value could hold a line
    // feed, and it is looked at once.
    plain_out.plain = !has_line_feed(clear.value.data(), clear.value.size());
    clear.write(plain_out);
  }
}

void generate_init_args_info(LineText &out, const SectionInput &in) {
  // The members point into the richest help array there is. Its rows are
  // those of the help list, counted here the way the list makes them:
  // headings of sections, groups and modes, free texts, the option's own
  // row, its details. A strictly hidden option has no row of its own (nor
  // does its section heading, unless a free text goes with it), so the
  // count steps over only rows that exist.
  const std::string &array = in.plan.richest_help_array;
  const bool has_details = in.plan.has_details;
  // The row of each option, or no_row; the rows are all counted before the
  // first line is written, as a row-less option points past the last one.
  constexpr unsigned no_row = ~0u;
  std::vector<unsigned> option_rows;
  option_rows.reserve(in.options.size());
  unsigned rows = 0;
  const std::string *last_section = nullptr;
  const std::string *last_group = nullptr;
  const std::string *last_mode = nullptr;
  for (const auto &record : in.options) {
    const quorrel_option &opt = *record;
    const bool visible = !opt.hidden || !in.plan.strict_hidden;
    if (opt.section && (!last_section || *last_section != *opt.section) &&
        (visible || opt.text_before || opt.text_after)) {
      last_section = &*opt.section;
      rows += opt.section_desc ? 2 : 1;
    }
    if (opt.group_name && (!last_group || *last_group != *opt.group_name)) {
      last_group = &*opt.group_name;
      ++rows;
    }
    if (opt.mode_name && (!last_mode || *last_mode != *opt.mode_name)) {
      last_mode = &*opt.mode_name;
      ++rows;
    }
    if (opt.text_before)
      ++rows;
    option_rows.push_back(visible ? rows : no_row);
    if (visible)
      ++rows;
    if (opt.details && has_details && visible)
      ++rows;
    if (opt.text_after)
      ++rows;
  }

  auto row = option_rows.begin();
  // Names and numbers: no value holds a line feed.
  PlainValues plain_out{out};
  init_args_info_fragment init;
  init.help_strings = array;
  for (const auto &record : in.options) {
    const quorrel_option &opt = *record;
    init.var_name = var_of(opt);
    // Without a row of its own, a strictly hidden option's help member
    // points at the array's terminating null element: it reads as no help
    // at all rather than as another option's row.
    char digits[16];
    const std::to_chars_result end =
        std::to_chars(digits, digits + sizeof digits, *row == no_row ? rows : *row);
    init.num = std::string_view(digits, static_cast<std::size_t>(end.ptr - digits));
    ++row;
    init.multiple = opt.multiple;
    if (opt.multiple) {
      init.min = bound_constant(opt.multiple_min);
      init.max = bound_constant(opt.multiple_max);
    }
    init.write(plain_out);
  }
}

namespace {

void write_free_option(LineText &out, const quorrel_option &opt) {
  if (!is_valid_arg_type(opt.arg_type))
    QUORREL_BUG();
  if (!takes_argument(opt))
    return;
  if (opt.multiple) {
    free_multiple_fragment release;
    release.structure = args_info_name;
    release.var_name = var_of(opt);
    release.has_string_type = opt.arg_type == ARG_STRING;
    release.write(out);
  } else {
    free_string_fragment release;
    release.structure = args_info_name;
    release.var_name = var_of(opt);
    release.has_string_type = opt.arg_type == ARG_STRING;
    release.write(out);
  }
}

}  // namespace

void generate_option_release(LineText &out, const quorrel_option &opt) {
  write_free_option(out, opt);
}

void generate_free(LineText &out, const SectionInput &in) {
  for (const auto &opt : in.options) {
    write_free_option(out, *opt);
  }
}

void generate_list_free(LineText &out, const SectionInput &in) {
  if (!in.plan.multiple_options)
    return;
  free_list_fragment release;
  for (const quorrel_option *opt : in.plan.subsets.listed) {
    release.list_name = var_of(*opt);
    release.string_list = opt->arg_type == ARG_STRING;
    release.write(out);
  }
}

void generate_file_save_loop(LineText &out, const SectionInput &in) {
  const std::string &parser = in.plan.parser_name;
  // Reused from option to option.
  Suffixed given, original;
  std::string values, name_scratch;
  const std::string empty;
  // Names and an escaped name: no value holds a line feed.
  PlainValues plain_out{out};
  for (const auto &opt : in.options) {
    if (!is_valid_arg_type(opt->arg_type))
      QUORREL_BUG();
    const std::string &var = var_of(*opt);
    const std::string &long_name = literal_safe(opt->long_name ? *opt->long_name : empty, name_scratch);
    if (opt->accepted_values)
      values.assign(parser).append(1, '_').append(var).append("_values");
    if (opt->multiple) {
      file_save_multiple_fragment save;
      save.opt_var = var;
      save.opt_name = long_name;
      save.values = opt->accepted_values ? std::string_view(values) : "0";
      save.has_arg = opt->arg_type != ARG_NO;
      save.write(plain_out);
    } else {
      file_save_fragment save;
      save.given_field = given.join(var, "_given");
      save.opt_name = long_name;
      save.values = opt->accepted_values ? std::string_view(values) : "0";
      save.has_arg = takes_argument(*opt);
      if (save.has_arg)
        save.arg = original.join(var, "_orig");
      save.write(plain_out);
    }
  }
}
