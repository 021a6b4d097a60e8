#include "docs/man_page.h"

#include <sstream>
#include <vector>

#include "docs/roff_text.h"
#include "formatted_output.h"
#include "gen/cmdline_parser_creator.h"
#include "gen/help_items.h"
#include "gen/option_facts.h"
#include "model/globals.h"

namespace {

// A text as the program's help prints it: its escapes decoded.
std::string shown(const std::string &text) { return formatted_string(text); }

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

// Writes the text's lines: a line break between lines, `paragraph` (a
// request) where the text has an empty line. False when nothing was written.
bool write_text(std::ostream &out, const std::string &text, const char *paragraph) {
  const std::vector<std::string> lines = text_lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      out << paragraph << '\n';
    } else {
      if (i > 0 && !lines[i - 1].empty())
        out << ".br\n";
      out << lines[i] << '\n';
    }
  }
  return !lines.empty();
}

// As write_text, with `request` before the text when there is any.
void write_paragraph(std::ostream &out, const char *request, const std::string &text,
                     const char *paragraph) {
  if (!text_lines(text).empty()) {
    out << request << '\n';
    write_text(out, text, paragraph);
  }
}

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

std::string upper_ascii(std::string text) {
  for (char &c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string quoted(const std::string &roff) { return "\"" + roff + "\""; }

void write_title(std::ostream &out, const std::string &date) {
  const std::string package = shown(*quorrel_package);
  out << ".TH " << quoted(roff_escaped(upper_ascii(package))) << " 1 " << quoted(date) << ' '
      << quoted(roff_escaped(package + " " + shown(*quorrel_version))) << ' '
      << quoted("User Commands") << '\n';
  // Option names and code are no words to hyphenate.
  out << ".nh\n";
  out << ".SH NAME\n" << roff_escaped(package);
  const std::string sentence = quorrel_purpose ? first_sentence(*quorrel_purpose) : "";
  if (!sentence.empty())
    out << " \\- " << roff_escaped(sentence);
  out << '\n';
}

void write_synopsis(std::ostream &out, CmdlineParserCreator &generator) {
  out << ".SH SYNOPSIS\n";
  if (quorrel_usage && !text_lines(*quorrel_usage).empty()) {
    write_text(out, *quorrel_usage, ".br");
    return;
  }
  bool first = true;
  for (const std::string &line : generator.usage_lines()) {
    if (!first)
      out << ".br\n";
    out << roff_escaped(shown(line)) << '\n';
    first = false;
  }
}

void write_description(std::ostream &out) {
  const bool purpose = quorrel_purpose && !text_lines(*quorrel_purpose).empty();
  const bool description = quorrel_description && !text_lines(*quorrel_description).empty();
  if (!purpose && !description)
    return;
  out << ".SH DESCRIPTION\n";
  if (purpose)
    write_text(out, *quorrel_purpose, ".PP");
  if (description) {
    if (purpose)
      out << ".PP\n";
    write_text(out, *quorrel_description, ".PP");
  }
}

// A group or mode heading: the kind, the name in bold and what the help
// leaves unsaid (which options, how many of them), then its description.
void write_heading(std::ostream &out, const HelpItem &item) {
  const std::string name = bold(roff_escaped(shown(item.text)));
  const std::string members =
      item.members.empty() ? "its options" : option_list(item.members);
  out << ".PP\n";
  if (item.kind == HelpItem::Kind::group)
    out << "Group " << name << " ("
        << (item.required_group ? "exactly one of " : "at most one of ") << members << ")\n";
  else
    out << "Mode " << name << " (" << members << ")\n";
  if (item.desc && !text_lines(*item.desc).empty()) {
    out << ".br\n";
    write_text(out, *item.desc, ".br");
  }
}

void write_options(std::ostream &out, CmdlineParserCreator &generator) {
  const std::vector<HelpItem> items = generator.help_items(false, true);
  if (items.empty())
    return;
  out << ".SH OPTIONS\n";
  for (const HelpItem &item : items) {
    switch (item.kind) {
      case HelpItem::Kind::section:
        out << ".SS " << quoted(roff_escaped(shown(item.text))) << '\n';
        if (item.desc)
          write_text(out, *item.desc, ".PP");
        break;
      case HelpItem::Kind::group:
      case HelpItem::Kind::mode:
        write_heading(out, item);
        break;
      case HelpItem::Kind::text:
        write_paragraph(out, ".PP", item.text, ".PP");
        break;
      case HelpItem::Kind::option:
        out << ".TP\n" << option_tag(*item.option) << '\n';
        if (!write_text(out, generator.help_description(*item.option), ".sp"))
          out << "\\&\n";
        break;
      case HelpItem::Kind::details:
        write_paragraph(out, ".sp", item.text, ".sp");
        break;
    }
  }
}

void write_version(std::ostream &out) {
  out << ".SH VERSION\n"
      << roff_escaped(shown(*quorrel_package + " " + *quorrel_version)) << '\n';
  if (quorrel_versiontext)
    write_paragraph(out, ".PP", *quorrel_versiontext, ".PP");
}

}  // namespace

std::string man_page(CmdlineParserCreator &generator, const std::string &date) {
  std::ostringstream out;
  write_title(out, date);
  write_synopsis(out, generator);
  write_description(out);
  write_options(out, generator);
  write_version(out);
  return out.str();
}
