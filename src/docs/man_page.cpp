#include "docs/man_page.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "docs/roff_text.h"
#include "formatted_output.h"
#include "help/help_facts.h"
#include "help/option_facts.h"
#include "model/description.h"
#include "text/ascii.h"

namespace {

// A text as the program's help prints it: its escapes decoded.
std::string shown(const std::string &text) { return printed_text(text); }

// The lines of a shown text, each escaped, with trailing blanks dropped.
// Empty lines at either end are dropped, a run of empty lines inside becomes
// one empty line.
std::vector<std::string> text_lines(const std::string &text) {
  std::vector<std::string> lines;
  std::string line;
  const std::string decoded = shown(text);
  auto finish = [&]() {
    const std::string::size_type end = line.find_last_not_of(" \t");
    line.erase(end == std::string::npos ? 0 : end + 1);
    if (!line.empty() || (!lines.empty() && !lines.back().empty()))
      lines.push_back(line.empty() ? line : roff_escaped(line));
    line.clear();
  };
  for (char c : decoded) {
    if (c == '\n' || c == '\r')
      finish();
    else
      line += c;
  }
  finish();
  while (!lines.empty() && lines.back().empty())
    lines.pop_back();
  return lines;
}

// The page being written. It knows whether a heading was just written,
// since a paragraph request right after one would be redundant.
class Page {
 public:
  // A request or macro line of our own.
  void request(const std::string &line) {
    out << line << '\n';
    after_heading = line.compare(0, 4, ".SH ") == 0 || line.compare(0, 4, ".SS ") == 0;
  }
  // A paragraph break, unless a heading has just begun one.
  void paragraph(const char *macro) {
    if (!after_heading)
      request(macro);
  }
  // A text line, already escaped.
  void text(const std::string &line) {
    out << line << '\n';
    after_heading = false;
  }
  // A text line, already escaped, that starts a new output line. A line
  // that starts with a blank breaks the line by itself: a break request
  // before it would be redundant.
  void text_on_new_line(const std::string &line) {
    if (line.empty() || line.front() != ' ')
      request(".br");
    text(line);
  }
  // The text's lines: a line break between lines, `macro` where the text has
  // an empty line (".br" makes it one more line break); with `new_line`, the
  // first line starts a new output line too. False when the text has nothing
  // to show.
  bool lines(const std::string &text, const char *macro, bool new_line = false) {
    const bool breaks_only = std::strcmp(macro, ".br") == 0;
    const std::vector<std::string> shown_lines = text_lines(text);
    for (std::size_t i = 0; i < shown_lines.size(); ++i) {
      if (shown_lines[i].empty()) {
        if (!breaks_only)
          paragraph(macro);
      } else if (i > 0 ? breaks_only || !shown_lines[i - 1].empty() : new_line) {
        text_on_new_line(shown_lines[i]);
      } else {
        this->text(shown_lines[i]);
      }
    }
    return !shown_lines.empty();
  }
  // As lines, in a new paragraph, when the text has anything to show.
  void paragraph_of(const std::string &text, const char *macro) {
    if (!text_lines(text).empty()) {
      paragraph(macro);
      lines(text, macro);
    }
  }
  std::string str() const { return out.str(); }

 private:
  std::ostringstream out;
  bool after_heading = false;
};

std::string bold(const std::string &roff) { return "\\fB" + roff + "\\fR"; }
std::string italic(const std::string &roff) { return "\\fI" + roff + "\\fR"; }

// "-s, --long=ARG" with the names in bold and the argument in italics.
std::string option_tag(const quorrel_option &opt) {
  std::string tag;
  if (opt.short_name)
    tag += bold(roff_escaped(shown(std::string("-") + opt.short_name))) + ", ";
  tag += bold(roff_escaped(shown("--" + *opt.long_name)));
  if (takes_argument(opt)) {
    const std::string argument = "=" + italic(roff_escaped(shown(help_type_text(opt))));
    tag += opt.arg_optional ? "[" + argument + "]" : argument;
  }
  return tag;
}

std::string option_list(const std::vector<const quorrel_option *> &options) {
  std::string list;
  for (const quorrel_option *opt : options) {
    if (!list.empty())
      list += ", ";
    list += bold(roff_escaped(shown("--" + *opt->long_name)));
  }
  return list;
}

// The NAME line's text: the purpose up to its first full stop that ends a
// sentence, on one line.
std::string first_sentence(const std::string &purpose) {
  const std::string text = shown(purpose);
  std::string sentence;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n' ||
                     text[i + 1] == '\t' || text[i + 1] == '\r'))
      break;
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!blank)
      sentence += c;
    else if (!sentence.empty() && sentence.back() != ' ')
      sentence += ' ';
  }
  while (!sentence.empty() && sentence.back() == ' ')
    sentence.pop_back();
  return sentence;
}

std::string quoted(const std::string &roff) { return "\"" + roff + "\""; }

void write_title(Page &page, const Description &d, const std::string &date) {
  const std::string package = shown(*d.package);
  page.request(".TH " + quoted(roff_escaped(upper_ascii(package))) + " 1 " + quoted(date) + " " +
               quoted(roff_escaped(package + " " + shown(*d.version))) + " " +
               quoted("User Commands"));
  // Option names and code are no words to hyphenate.
  page.request(".nh");
  page.request(".SH NAME");
  const std::string sentence = d.purpose ? first_sentence(*d.purpose) : "";
  page.text(roff_escaped(package) + (sentence.empty() ? "" : " \\- " + roff_escaped(sentence)));
}

void write_synopsis(Page &page, const Description &d, const HelpFacts &help) {
  page.request(".SH SYNOPSIS");
  // Spread over the line, usage items would leave wide gaps.
  page.request(".ad l");
  if (d.usage && !text_lines(*d.usage).empty()) {
    page.lines(*d.usage, ".br");
  } else {
    bool first = true;
    for (const std::string &line : help.usage_lines) {
      std::string roff = roff_escaped(shown(line));
      // Without a package, a mode whose options are all hidden has an empty
      // line; as an empty text line it would be a paragraph break of its own.
      if (roff.empty())
        roff = "\\&";
      if (first)
        page.text(roff);
      else
        page.text_on_new_line(roff);
      first = false;
    }
  }
  page.request(".ad b");
}

void write_description(Page &page, const Description &d) {
  const bool purpose = d.purpose && !text_lines(*d.purpose).empty();
  const bool description = d.description && !text_lines(*d.description).empty();
  if (!purpose && !description)
    return;
  page.request(".SH DESCRIPTION");
  if (purpose)
    page.lines(*d.purpose, ".PP");
  if (description)
    page.paragraph_of(*d.description, ".PP");
}

// A group or mode heading: the kind, the name in bold and what the help
// leaves unsaid (which options, how many of them), then its description.
void write_heading(Page &page, const HelpFacts &help, const HelpItem &item) {
  const std::string name = bold(roff_escaped(shown(item.text())));
  const std::vector<const quorrel_option *> &options = help.members(item);
  const std::string members = options.empty() ? "its options" : option_list(options);
  page.paragraph(".PP");
  if (item.kind == HelpItem::Kind::group)
    page.text("Group " + name + " (" +
              (item.required_group ? "exactly one of " : "at most one of ") + members + ")");
  else
    page.text("Mode " + name + " (" + members + ")");
  if (item.desc())
    page.lines(*item.desc(), ".br", true);
}

void write_options(Page &page, const HelpFacts &help) {
  const std::vector<HelpItem> &items = help.items(false, true);
  if (items.empty())
    return;
  page.request(".SH OPTIONS");
  for (const HelpItem &item : items) {
    switch (item.kind) {
      case HelpItem::Kind::section:
        page.request(".SS " + quoted(roff_escaped(shown(item.text()))));
        if (item.desc())
          page.lines(*item.desc(), ".PP");
        break;
      case HelpItem::Kind::group:
      case HelpItem::Kind::mode:
        write_heading(page, help, item);
        break;
      case HelpItem::Kind::text:
        page.paragraph_of(item.text(), ".PP");
        break;
      case HelpItem::Kind::option:
        page.request(".TP");
        page.text(option_tag(*item.option));
        if (!page.lines(help_description(help, *item.option), ".sp"))
          page.text("\\&");
        break;
      case HelpItem::Kind::details:
        page.paragraph_of(item.text(), ".sp");
        break;
    }
  }
}

void write_exit_status(Page &page) {
  page.request(".SH EXIT STATUS");
  page.text("0 on success, 1 when the command line is rejected.");
}

void write_version(Page &page, const Description &d) {
  page.request(".SH VERSION");
  // A package and version that print as nothing (a NUL escape first) would
  // leave an empty line, a paragraph break right after the heading.
  const std::string version_line = roff_escaped(shown(*d.package + " " + *d.version));
  page.text(version_line.empty() ? "\\&" : version_line);
  if (d.versiontext)
    page.paragraph_of(*d.versiontext, ".PP");
}

// Paragraphs are filled as the page's other texts; examples are shown as
// written, line by line.
void write_included(Page &page, const ManIncludedSection &section) {
  page.request(".SH " + quoted(roff_escaped(section.name)));
  for (const ManIncludedBlock &block : section.blocks) {
    if (block.after_blank)
      page.paragraph(".PP");
    if (block.example)
      page.request(".nf");
    for (const std::string &line : block.lines)
      page.text(roff_escaped(line));
    if (block.example)
      page.request(".fi");
  }
}

}  // namespace

std::string man_page(const Description &description, const HelpFacts &help, const std::string &date,
                     const ManPageExtras &extras) {
  Page page;
  write_title(page, description, date);
  write_synopsis(page, description, help);
  write_description(page, description);
  write_options(page, help);
  if (extras.exit_status)
    write_exit_status(page);
  write_version(page, description);
  for (const ManIncludedSection &section : extras.included)
    write_included(page, section);
  return page.str();
}

std::vector<std::string> man_page_own_sections(bool exit_status) {
  std::vector<std::string> names = {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "VERSION"};
  if (exit_status)
    names.insert(names.begin() + 4, "EXIT STATUS");
  return names;
}
