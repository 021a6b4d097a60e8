// The help facts of one run, made once from the model and the settings: the
// texts the help prints, the usage lines, and the items of each help list
// (headings, free texts, option lines, details, in help order). The C help
// arrays, the show modes, the manual page and the completions all read them.
// Texts are C string contents: a line break is backslash-n.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "help/help_items.h"
#include "model/description.h"
#include "model/option.h"
#include "settings.h"

// Whether the help asked for with these switches shows hidden options:
// never when they are strictly hidden.
inline bool help_shows_hidden(bool strict_hidden, bool include_hidden, bool include_details) {
  return !strict_hidden && (include_details || include_hidden);
}

// What a run reads of the help facts, so that nothing else is made: the
// help lists, by what they show, and the members of the groups and modes.
struct HelpNeeds {
  struct List {
    bool show_hidden;
    bool include_details;
  };
  std::vector<List> lists;
  bool members = false;

  // Everything: every list and the members.
  static HelpNeeds all() { return {{{false, false}, {false, true}, {true, false}, {true, true}}, true}; }
};

struct HelpFacts {
  // The purpose, description and version text, wrapped; empty when not given.
  std::string purpose;
  std::string description;
  std::string versiontext;
  // What follows "Usage: ": the usage statement, else the usage lines, each
  // wrapped, joined by "  or : ".
  std::string usage;
  // The generated usage line and, in the long form, one line per mode, each
  // without "Usage: " and unwrapped.
  std::vector<std::string> usage_lines;
  // Where the descriptions of the option lines start.
  std::string::size_type description_column = 0;
  // The marker after the description of a required option.
  std::string show_required;
  // Hidden options are never shown, not even with details.
  bool strict_hidden = false;

  // Whether the help asked for with these switches shows hidden options:
  // never when they are strictly hidden.
  bool shows_hidden(bool include_hidden, bool include_details) const {
    return help_shows_hidden(strict_hidden, include_hidden, include_details);
  }
  // What a help shows, in help order, with or without hidden options and
  // details (a list the facts were made for).
  const std::vector<HelpItem> &items(bool show_hidden, bool include_details) const;
  // The options of a group or mode heading's group or mode that are not
  // hidden, in list order (what the manual page lists).
  const std::vector<const quorrel_option *> &members(const HelpItem &heading) const;

  // The distinct lists, and which one each pair of switches reads (-1: not
  // made): lists the description cannot tell apart (no option hidden, none
  // with details) are made once.
  std::vector<std::vector<HelpItem>> lists;
  int list_of[4] = {-1, -1, -1, -1};
  // The options of each group and mode that the headings list: group or
  // mode name to its options that are not hidden, in list order.
  using Members = std::map<std::string, std::vector<const quorrel_option *>>;
  Members group_members;
  Members mode_members;
  Members::mapped_type no_members;  // what members() gives a heading without any
};

// The help facts of the completed model, with the package texts as they
// stand now, as far as `needs` asks for them.
HelpFacts help_facts(const Description &description, const Settings &settings,
                     const HelpNeeds &needs = HelpNeeds::all());

// An option's description with its default, values and required marker as
// the help line shows it, unwrapped.
void append_help_description(std::string &out, const HelpFacts &help, const quorrel_option &opt);
std::string help_description(const HelpFacts &help, const quorrel_option &opt);
// An option's help line: its names, padded to the description column, and
// the wrapped description. `description` is room for the unwrapped one.
void append_option_line(std::string &out, const HelpFacts &help, const quorrel_option &opt,
                        std::string &description);
// The help lines of a list, as the generated help prints them.
std::vector<std::string> help_lines(const HelpFacts &help, bool include_hidden,
                                    bool include_details);

// The row of a heading, free text or details; with `section_desc`, the
// row of a section's description.
void append_item_row(std::string &line, const HelpItem &item, bool section_desc);
// The rows a help list shows for an item other than an option line, each
// made in `line` and handed to `add` (a section with a description has two).

template <typename Add>
void item_rows(const HelpItem &item, std::string &line, Add &&add) {
  append_item_row(line, item, false);
  add();
  if (item.kind == HelpItem::Kind::section && item.desc()) {
    append_item_row(line, item, true);
    add();
  }
}
