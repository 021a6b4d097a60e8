// The help facts: texts, usage lines, help lists and the lines made of them.
#include "help/help_facts.h"

#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "gen/internal_error.h"
#include "gen/option_predicates.h"
#include "gen/safe_text.h"
#include "gen/text_wrap.h"
#include "help/option_facts.h"
#include "model/acceptedvalues.h"
#include "model/description.h"
#include "text/utf8.h"

namespace {

// The option column is padded up to the description column, which never
// lies further right than this.
const std::string::size_type MAX_DESC_COLUMN = 32;

std::string wrapped(unsigned from_column, unsigned second_indent, const std::string &text) {
  std::string out;
  wrap_cstr(out, from_column, second_indent, text);
  return out;
}

std::string wrapped_or_empty(const std::optional<std::string> &text) { return text ? wrapped(0, 0, *text) : ""; }

// The columns an option column takes where the program prints it: its
// escapes as what they stand for, a UTF-8 character as one column. Plain
// ASCII without escapes takes as many columns as it has characters.
std::string::size_type shown_width(std::string_view column) {
  for (const char c : column)
    if (c == '\\' || static_cast<unsigned char>(c) >= 0x80)
      return utf8_columns(c_string_printed(c_string_safe(std::string(column))));
  return column.size();
}

// Appends "  -s, --long=TYPE", or six blanks instead of the short option.
void append_option_column(std::string &out, const quorrel_option &opt) {
  if (opt.short_name) {
    const char start[] = {' ', ' ', '-', opt.short_name, ',', ' '};
    out.append(start, sizeof start);
  } else {
    out.append(6, ' ');
  }
  out += "--";
  out += *opt.long_name;
  if (takes_argument(opt)) {
    if (opt.arg_optional)
      out += "[=";
    else
      out += '=';
    out += help_type_text(opt);
    if (opt.arg_optional)
      out += ']';
  }
}

// Where the descriptions start: after the widest option column plus two
// blanks, hidden options included, but at most MAX_DESC_COLUMN.
std::string::size_type description_column(const OptionList &options) {
  std::string::size_type column = 0;
  std::string option_column;
  for (const auto &opt : options) {
    option_column.clear();
    append_option_column(option_column, *opt);
    const std::string::size_type width = shown_width(option_column) + 2;
    if (width > column)
      column = width;
  }
  return column < MAX_DESC_COLUMN ? column : MAX_DESC_COLUMN;
}

// Appends "\n Group: name" or "\n Mode: name", and the description on the
// next line.
void append_heading(std::string &out, const char *kind, const std::string &name,
                    const std::optional<std::string> &desc) {
  out += "\\n";
  out += kind;
  out += name;
  if (desc && !desc->empty()) {
    out += "\\n  ";
    wrap_cstr(out, 2, 0, *desc);
  }
}

// Appends the description, then "  (possible values=... default=...)" as
// far as there are any, then a blank and the required marker when there is
// one. `values` is the accepted values as the help shows them.
template <typename Values>
void append_annotated_description(std::string &text, const std::string &descript,
                                  const std::optional<std::string> &defval, bool has_values,
                                  const Values &values, const std::string &show_required) {
  text += descript;
  if (defval || has_values) {
    text += "  (";
    if (has_values) {
      text += "possible values=";
      values(text);
      if (defval)
        text += ' ';
    }
    if (defval) {
      text += "default=";
      text += *defval;
    }
    text += ')';
  }
  if (!show_required.empty()) {
    text += ' ';
    text += show_required;
  }
}

// One option's item of the long usage line.
void append_option_usage(const quorrel_option &opt, std::ostream &stream) {
  stream << ' ';
  if (!opt.required)
    stream << '[';
  if (takes_argument(opt)) {
    const std::string type = help_type_text(opt);
    if (opt.short_name)
      stream << '-' << opt.short_name << type << '|';
    stream << "--" << *opt.long_name << '=' << type;
  } else {
    if (opt.short_name)
      stream << '-' << opt.short_name << '|';
    stream << "--" << *opt.long_name;
  }
  if (!opt.required)
    stream << ']';
}

std::vector<std::string> usage_lines(const Description &d, const Settings &settings) {
  const std::string package = d.package ? *d.package : "";
  std::vector<std::string> lines;

  std::ostringstream usage;
  usage << package;
  if (settings.long_help) {
    for (const auto &opt : d.options)
      if (opt->required && !opt->hidden && !opt->mode_name)
        append_option_usage(*opt, usage);
    for (const auto &opt : d.options)
      if (!opt->required && !opt->hidden && !opt->mode_name)
        append_option_usage(*opt, usage);
  } else {
    usage << " [OPTIONS]...";
  }
  if (settings.unnamed_options)
    usage << " [" << *settings.unnamed_options << "]...";
  lines.push_back(usage.str());

  if (settings.long_help && has_options_with_mode(d.options)) {
    // The options of each mode, in list order, modes in byte order.
    std::map<std::string, std::vector<const quorrel_option *>> modes;
    for (const auto &opt : d.options)
      if (opt->mode_name)
        modes[*opt->mode_name].push_back(opt.get());
    for (const auto &mode : modes) {
      std::ostringstream line;
      line << package;
      for (const quorrel_option *opt : mode.second)
        if (opt->required && !opt->hidden)
          append_option_usage(*opt, line);
      for (const quorrel_option *opt : mode.second)
        if (!opt->required && !opt->hidden)
          append_option_usage(*opt, line);
      lines.push_back(line.str());
    }
  }
  return lines;
}

std::string usage_text(const Description &d, const std::vector<std::string> &lines) {
  if (d.usage)
    return wrapped(0, 0, *d.usage);
  // Columns of the continuation lines count from after "Usage: " and "  or : ".
  const unsigned prefix_width = 7;
  std::string result = wrapped(prefix_width, 2, lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i)
    result += "\\n  or : " + wrapped(prefix_width, 2, lines[i]);
  return result;
}

using Members = HelpFacts::Members;

// Group and mode names to their options that are not hidden, in list
// order, from one walk over the options.
void members_by_name(const OptionList &options, Members &groups, Members &modes) {
  for (const auto &opt : options) {
    if (opt->hidden)
      continue;
    if (opt->group_name)
      groups[*opt->group_name].push_back(opt.get());
    if (opt->mode_name)
      modes[*opt->mode_name].push_back(opt.get());
  }
}

bool group_is_required(const std::map<std::string, Group> &groups, const std::string &group) {
  const auto found = groups.find(group);
  return found != groups.end() && found->second.required;
}

// Makes one help list, option by option: which headings, texts, option
// lines and details it shows, and where. The lists of a run are made in one
// walk over the options.
class HelpListMaker {
 public:
  HelpListMaker(const Description &d, std::vector<HelpItem> &items, bool show_hidden,
                bool include_details)
      : groups(d.groups), items(items), show_hidden(show_hidden), include_details(include_details) {
    // Room for a row of details for every other option, so that the list
    // rarely grows.
    items.reserve(d.options.size() + d.options.size() / 2 + 16);
  }

  void add(const quorrel_option &opt) {
    const bool visible = !opt.hidden || show_hidden;
    auto item = [&](HelpItem::Kind kind) {
      HelpItem made{};
      made.kind = kind;
      made.option = &opt;
      return made;
    };
    // A section is announced by a visible option, or by an option with text.
    if (opt.section && (!last_section || *last_section != *opt.section) &&
        (visible || opt.text_before || opt.text_after)) {
      HelpItem heading = item(HelpItem::Kind::section);
      heading.after_option = option_written;
      items.push_back(heading);
      last_section = &*opt.section;
    }
    // Group and mode headings come with their first option, visible or not.
    if (opt.group_name && (!last_group || *last_group != *opt.group_name)) {
      HelpItem heading = item(HelpItem::Kind::group);
      heading.required_group = group_is_required(groups, *opt.group_name);
      items.push_back(heading);
      last_group = &*opt.group_name;
    }
    if (opt.mode_name && (!last_mode || *last_mode != *opt.mode_name)) {
      items.push_back(item(HelpItem::Kind::mode));
      last_mode = &*opt.mode_name;
    }
    if (opt.text_before)
      items.push_back(item(HelpItem::Kind::text));
    if (visible) {
      items.push_back(item(HelpItem::Kind::option));
      option_written = true;
    }
    if (opt.details && include_details && visible)
      items.push_back(item(HelpItem::Kind::details));
    if (opt.text_after) {
      HelpItem text = item(HelpItem::Kind::text);
      text.text_after = true;
      items.push_back(text);
    }
  }

 private:
  const std::map<std::string, Group> &groups;
  std::vector<HelpItem> &items;
  const bool show_hidden;
  const bool include_details;
  const std::string *last_section = nullptr;
  const std::string *last_group = nullptr;
  const std::string *last_mode = nullptr;
  bool option_written = false;
};

}  // namespace

HelpFacts help_facts(const Description &d, const Settings &settings, const HelpNeeds &needs) {
  HelpFacts help;
  help.purpose = wrapped_or_empty(d.purpose);
  help.description = wrapped_or_empty(d.description);
  help.versiontext = wrapped_or_empty(d.versiontext);
  help.usage_lines = usage_lines(d, settings);
  help.usage = usage_text(d, help.usage_lines);
  if (!needs.lists.empty())
    help.description_column = description_column(d.options);
  help.show_required = settings.show_required;
  help.strict_hidden = settings.strict_hidden;

  // Hidden options and details only make a list differ where the
  // description has them.
  const bool any_hidden = d.options.some_hidden();
  const bool any_details = d.options.some_details();
  if (needs.members)
    members_by_name(d.options, help.group_members, help.mode_members);
  std::vector<std::pair<bool, bool>> made;  // what each list shows
  for (const HelpNeeds::List &list : needs.lists) {
    const bool include_details = list.include_details;
    const bool show_hidden = list.show_hidden;
    const int variant = (show_hidden ? 2 : 0) + (include_details ? 1 : 0);
    // The list these switches make for this description.
    const bool made_hidden = show_hidden && any_hidden;
    const bool made_details = include_details && any_details;
    const int same = (made_hidden ? 2 : 0) + (made_details ? 1 : 0);
    if (help.list_of[same] < 0) {
      help.list_of[same] = static_cast<int>(made.size());
      made.emplace_back(made_hidden, made_details);
    }
    help.list_of[variant] = help.list_of[same];
  }
  help.lists.resize(made.size());
  std::vector<HelpListMaker> makers;
  makers.reserve(made.size());
  for (std::size_t i = 0; i < made.size(); ++i)
    makers.emplace_back(d, help.lists[i], made[i].first, made[i].second);
  for (const auto &opt : d.options)
    for (HelpListMaker &maker : makers)
      maker.add(*opt);
  return help;
}

const std::vector<HelpItem> &HelpFacts::items(bool show_hidden, bool include_details) const {
  const int list = list_of[(show_hidden ? 2 : 0) + (include_details ? 1 : 0)];
  if (list < 0)
    QUORREL_BUG();
  return lists[static_cast<std::size_t>(list)];
}

const std::vector<const quorrel_option *> &HelpFacts::members(const HelpItem &heading) const {
  const Members &of_kind = heading.kind == HelpItem::Kind::group ? group_members : mode_members;
  const auto found = of_kind.find(heading.text());
  return found != of_kind.end() ? found->second : no_members;
}

void append_help_description(std::string &out, const HelpFacts &help, const quorrel_option &opt) {
  // The accepted values each in escaped double quotes, joined by ", ".
  const AcceptedValues *values = opt.accepted_values.get();
  append_annotated_description(
      out, *opt.description, help_default_text(opt), values && !values->empty(),
      [values](std::string &text) {
        bool first = true;
        for (const std::string &value : *values) {
          if (!first)
            text += ", ";
          first = false;
          text += "\\\"";
          text += value;
          text += "\\\"";
        }
      },
      opt.required ? help.show_required : std::string());
}

std::string help_description(const HelpFacts &help, const quorrel_option &opt) {
  std::string text;
  append_help_description(text, help, opt);
  return text;
}

void append_option_line(std::string &out, const HelpFacts &help, const quorrel_option &opt,
                        std::string &description) {
  const std::string::size_type desc_column = help.description_column;
  const std::string::size_type start = out.size();
  append_option_column(out, opt);
  const std::string::size_type width = shown_width(std::string_view(out).substr(start));
  if (width < MAX_DESC_COLUMN && width < desc_column) {
    out.append(desc_column - width, ' ');
  } else {
    out += "\\n";
    out.append(MAX_DESC_COLUMN, ' ');
  }
  description.clear();
  append_help_description(description, help, opt);
  wrap_cstr(out, static_cast<unsigned>(desc_column), 2, description);
}

void append_item_row(std::string &line, const HelpItem &item, bool section_desc) {
  switch (item.kind) {
    case HelpItem::Kind::section:
      if (section_desc) {
        line += "  ";
        wrap_cstr(line, 2, 0, *item.desc());
      } else {
        wrap_cstr(line, 0, 0, (item.after_option ? "\\n" : "") + item.text() + ":");
      }
      break;
    case HelpItem::Kind::group:
      append_heading(line, " Group: ", item.text(), item.desc());
      break;
    case HelpItem::Kind::mode:
      append_heading(line, " Mode: ", item.text(), item.desc());
      break;
    case HelpItem::Kind::text:
      wrap_cstr(line, 0, 0, item.text());
      break;
    case HelpItem::Kind::details:
      line += "  ";
      wrap_cstr(line, 2, 0, item.text());
      break;
    case HelpItem::Kind::option:
      break;
  }
}

std::vector<std::string> help_lines(const HelpFacts &help, bool include_hidden,
                                    bool include_details) {
  std::vector<std::string> lines;
  std::string line;
  std::string description;
  for (const HelpItem &item :
       help.items(help.shows_hidden(include_hidden, include_details), include_details)) {
    if (item.kind == HelpItem::Kind::option) {
      append_option_line(line, help, *item.option, description);
      lines.push_back(line);
      line.clear();
    } else {
      item_rows(item, line, [&]() {
        lines.push_back(line);
        line.clear();
      });
    }
  }
  return lines;
}
