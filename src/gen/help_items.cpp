// Which headings, texts, option lines and details the help shows, and where.
#include "gen/help_items.h"

#include <map>

#include "gen/cmdline_parser_creator.h"
#include "model/globals.h"

namespace {

// Items without a description point here, so desc() has something to refer to. It has static
// storage, so copied items may keep the pointer after the walk.
const shared_text NO_DESC;

using Members = std::shared_ptr<const std::vector<const quorrel_option *>>;

// Group or mode name to the options of it that the list shows, in list
// order, from one walk over the options.
std::map<std::string, Members> members_by_name(bool show_hidden, bool of_groups) {
  std::map<std::string, std::vector<const quorrel_option *>> lists;
  for (const auto &opt : quorrel_options) {
    const std::optional<std::string> &name = of_groups ? opt->group_name : opt->mode_name;
    if (name && (!opt->hidden || show_hidden))
      lists[*name].push_back(opt.get());
  }
  std::map<std::string, Members> members;
  for (auto &list : lists)
    members[list.first] = std::make_shared<const std::vector<const quorrel_option *>>(
        std::move(list.second));
  return members;
}

// A name whose options are all hidden has no entry and gets an empty list, not null, because null
// means that members were not asked for.
Members members_of(const std::map<std::string, Members> &members, const std::string &name) {
  const auto found = members.find(name);
  return found != members.end() ? found->second
                                : std::make_shared<const std::vector<const quorrel_option *>>();
}

// A group name that is not in quorrel_groups counts as not required.
bool group_is_required(const std::string &group) {
  const auto found = quorrel_groups.find(group);
  return found != quorrel_groups.end() && found->second.required;
}

}  // namespace

bool CmdlineParserCreator::help_shows_hidden(bool include_hidden, bool include_details) const {
  return !settings.strict_hidden && (include_details || include_hidden);
}

// The copied items still point into the option records, so they must not outlive quorrel_options.
std::vector<HelpItem> CmdlineParserCreator::help_items(bool show_hidden, bool include_details,
                                                       bool with_members) const {
  std::vector<HelpItem> items;
  visit_help_items(show_hidden, include_details, with_members,
                   [&items](const HelpItem &item) { items.push_back(item); });
  return items;
}

void CmdlineParserCreator::each_help_item(bool show_hidden, bool include_details,
                                          bool with_members, void *context,
                                          void (*visit)(void *, const HelpItem &)) const {
  const std::map<std::string, Members> group_members =
      with_members ? members_by_name(show_hidden, true) : std::map<std::string, Members>();
  const std::map<std::string, Members> mode_members =
      with_members ? members_by_name(show_hidden, false) : std::map<std::string, Members>();
  const std::string *last_section = nullptr;
  const std::string *last_group = nullptr;
  const std::string *last_mode = nullptr;
  bool option_written = false;

  for (const auto &record : quorrel_options) {
    const quorrel_option &opt = *record;
    const bool visible = !opt.hidden || show_hidden;
    auto item = [&](HelpItem::Kind kind, const std::string &text) {
      return HelpItem{kind, &opt, &text, &NO_DESC, false, false, nullptr};
    };
    auto add = [&](HelpItem::Kind kind, const std::string &text) { visit(context, item(kind, text)); };

    // A section is announced by a visible option, or by an option with text.
    if (opt.section && (!last_section || *last_section != *opt.section) &&
        (visible || opt.text_before || opt.text_after)) {
      HelpItem heading = item(HelpItem::Kind::section, *opt.section);
      heading.desc_in = &opt.section_desc;
      heading.after_option = option_written;
      visit(context, heading);
      last_section = &*opt.section;
    }
    // Group and mode headings come with their first option, visible or not.
    if (opt.group_name && (!last_group || *last_group != *opt.group_name)) {
      HelpItem heading = item(HelpItem::Kind::group, *opt.group_name);
      heading.desc_in = &opt.group_desc;
      heading.required_group = group_is_required(*opt.group_name);
      if (with_members)
        heading.members = members_of(group_members, *opt.group_name);
      visit(context, heading);
      last_group = &*opt.group_name;
    }
    if (opt.mode_name && (!last_mode || *last_mode != *opt.mode_name)) {
      HelpItem heading = item(HelpItem::Kind::mode, *opt.mode_name);
      heading.desc_in = &opt.mode_desc;
      if (with_members)
        heading.members = members_of(mode_members, *opt.mode_name);
      visit(context, heading);
      last_mode = &*opt.mode_name;
    }
    if (opt.text_before)
      add(HelpItem::Kind::text, *opt.text_before);
    if (visible) {
      add(HelpItem::Kind::option, *opt.long_name);
      option_written = true;
    }
    if (opt.details && include_details && visible)
      add(HelpItem::Kind::details, *opt.details);
    if (opt.text_after)
      add(HelpItem::Kind::text, *opt.text_after);
  }
}
