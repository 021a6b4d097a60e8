// description_generator SEED: writes a valid description file to standard
// output, the same one for the same seed. It uses every option kind with
// every property (types, defaults, values, enums, multiple with bounds,
// argoptional, hidden, details, groups, modes, sections, text, dependon,
// required), odd names, long texts and backslash escapes of every sort, and
// an args statement with a choice of the tool's options.
// "--without multiple-no-arg" leaves out `multiple' on options without an
// argument, "--without multiple-zero-default" the default 0 of a multiple
// option: their parsers do not compile warning-free yet. "--without
// nul-names" leaves out NUL escapes in names, "--without blank-headings"
// group and mode descriptions that start with a blank (their parsers do
// not compile, their pages do not lint clean yet).
//
// Names are made unique as C identifiers too (a distinct number in each),
// so that only the texts vary; defaults are well inside their type's range.
//
// A second generator, seeded alike, adds what came later without changing
// the draws of the first: a seed's description is the one it always was,
// with some of these in it: long names that end in "++", "-" or "=" or hold
// a backslash or an escape, NUL escapes in names (and so in dependon),
// group and mode descriptions that start with a blank, and long-only
// options that share a prefix and an argument kind.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

std::mt19937 rng;
std::mt19937 later_rng;             // draws for the later constructs
std::vector<std::string> left_out;  // features named by --without

bool without(const char *feature) {
  for (const std::string &f : left_out)
    if (f == feature)
      return true;
  return false;
}

unsigned pick(unsigned n) { return n ? static_cast<unsigned>(rng() % n) : 0; }
bool chance(unsigned percent) { return pick(100) < percent; }
unsigned later_pick(unsigned n) { return n ? static_cast<unsigned>(later_rng() % n) : 0; }
bool later_chance(unsigned percent) { return later_pick(100) < percent; }

template <typename T, std::size_t N>
const T &one_of(const T (&items)[N]) {
  return items[pick(N)];
}

// Pieces of text as written in the description, between the quotes. None
// ends in a backslash, so a piece never joins with the closing quote.
const char *const words[] = {"alpha", "beta", "gamma", "the", "value", "of", "an", "option",
                             "(parenthesis)", "`quoted'", "x,y", "a=b", "#hash", "semi;colon"};
const char *const valid_escapes[] = {
    "\\t", "\\101", "\\1011", "\\x41", "\\x0042", "\\u00e9", "\\U0001F600", "\\u0024",
    "\\\\n", "\\n", "\\\"quoted\\\"", "\\\\\\\\", "\\?", "\\'", "\\0", "\\045", "\\x25",
    "\\0451", "\\45d", "\\x25s", "\\a", "\\b", "\\f", "\\v", "\\r", "\\xff", "\\377"};
const char *const invalid_escapes[] = {
    "\\q",    "\\e",    "\\E",     "\\x",     "\\xg",    "\\x22b",      "\\x100", "\\400",
    "\\8",    "\\9z",   "\\u12",   "\\u0041", "\\U0041", "\\uD800",     "\\u0025", "\\U00110000",
    "\\ end", "\\%",    "\\(",     "\\u00",   "\\U12345", "\\x0100"};
const char *const odd_bits[] = {
    "%",   "%d",   "%n",   "%s%s", "100%", "?\?=",  "?\?/",   "?\?'", "*/",   "/*",   "//",
    "\t",  "\r",   "\xc3\xa9", "\xe2\x82\xac", "\xff", "\xc3", "\xed\xa0\x80", "'", "{}", "$(x)",
    "$$",  "\n",   "\n\n", "   ", "\\n\\n"};

std::string long_word(unsigned length) {
  std::string word;
  for (unsigned i = 0; i < length; ++i)
    word += static_cast<char>('a' + pick(26));
  return word;
}

std::string piece() {
  switch (pick(10)) {
    case 0: case 1: return one_of(valid_escapes);
    case 2: case 3: return one_of(invalid_escapes);
    case 4: return one_of(odd_bits);
    case 5: return long_word(1 + pick(chance(20) ? 120 : 12));
    default: return one_of(words);
  }
}

// A text of about `count` pieces; it ends in a plain word.
std::string text(unsigned count) {
  std::string out;
  for (unsigned i = 0; i < count; ++i) {
    out += piece();
    out += chance(85) ? " " : "";
  }
  return out + one_of(words);
}

std::string any_text() {
  if (chance(3))
    return text(600 + pick(400));  // longer than a C99 literal may be
  if (chance(10))
    return text(40 + pick(80));
  return text(pick(8));
}

// A name that is unique, also as a C identifier: the number n is its only
// run of digits.
std::string odd_name(unsigned n, const char *kind) {
  static const char *const odd[] = {"plain", "with-dash", "with.dot", "with space", "a+b",
                                    "slash/x", "pct%", "pct%n", "back\\q", "esc\\x25",
                                    "q\\\"uote", "tri?\?=", "\xc3\xa9t\xc3\xa9", "under_score",
                                    "Upper", "int", "return", "x"};
  std::string name = chance(60) ? std::string(kind) : std::string(one_of(odd));
  const std::string number = std::to_string(n);
  // Names a shell or the help may spell otherwise; the tool may reject some.
  if (later_chance(3)) {
    const std::string spelled[] = {"c" + number + "++", "ab" + number + "-", "cd" + number + "=",
                                   "y" + number + "c\\x41d", "b" + number + "\\\\s",
                                   "b" + number + "\\s"};
    return spelled[later_pick(6)];
  }
  // A NUL escape, which ends the name where C reads it.
  if (later_chance(1) && !without("nul-names")) {
    static const char *const nuls[] = {"\\0", "\\x00", "\\000"};
    return name + "-n" + number + nuls[later_pick(3)] + "z";
  }
  return name + "-n" + number + "x";
}

// A group or mode description, at times starting with a blank.
std::string heading_text(std::string text) {
  if (later_chance(25) && !without("blank-headings"))
    text.insert(0, later_chance(50) ? " " : "  ");
  return text;
}

struct Option {
  std::string long_name;
  bool typed = false;
};

const char *const types[] = {"string", "int",        "short",    "long", "float",
                             "double", "longdouble", "longlong", "enum"};

std::string number_for(const std::string &type) {
  static const char *const integers[] = {"0", "1", "42", "-7", "0x1F", "017", "32767", "-100"};
  static const char *const floats[] = {"0", "1.5", "-0.25", "1e3", "2.5e-3", "3"};
  if (type == "float" || type == "double" || type == "longdouble")
    return one_of(floats);
  return one_of(integers);
}

std::string quoted(const std::string &text) { return "\"" + text + "\""; }

// Values for a string or enum option (unique, also as enum constants), or
// numbers for a numeric one.
std::vector<std::string> values_for(const std::string &type) {
  std::vector<std::string> values;
  const unsigned count = 1 + pick(5);
  for (unsigned i = 0; i < count; ++i) {
    if (type == "string" || type == "enum" || type.empty()) {
      static const char *const odd[] = {"v", "a-b", "+x", "with space", "pct%", "e\\x41",
                                        "q\\q", "dot.v", "\xc3\xa9"};
      values.push_back(std::string(one_of(odd)) + "v" + std::to_string(i));
    } else {
      values.push_back(std::to_string(i * 3));
    }
  }
  return values;
}

void write_option(std::string &out, const char *keyword, const Option &opt, char short_name,
                  const std::string &group, const std::string &mode,
                  const std::vector<Option> &earlier) {
  out += std::string(keyword) + " " + quoted(opt.long_name) + " " + short_name + " " +
         quoted(any_text());
  const bool in_group = !group.empty();
  const unsigned kind = pick(10);
  // Group options cannot be flags; a plain option without argument is kind 0.
  std::string type;
  if (kind == 1 && !in_group) {
    out += std::string(" flag ") + (chance(50) ? "on" : "off");
  } else {
    if (kind >= 2 || in_group)
      type = one_of(types);
    std::vector<std::string> values;
    if (type == "enum" || ((type == "string" || type.empty()) && chance(25)) ||
        (!type.empty() && type != "enum" && type != "string" && chance(8)))
      values = values_for(type);
    // Values make an option without a type a string option.
    if (!type.empty() && (type != "string" || values.empty() || chance(50)))
      out += " " + type;
    if (!values.empty()) {
      out += " values=";
      for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + quoted(values[i]);
    }
    const bool has_argument = !type.empty() || !values.empty();
    const bool multiple = chance(20) && (has_argument || !without("multiple-no-arg"));
    if (has_argument && chance(40)) {
      std::string value;
      if (!values.empty())
        value = values[pick(static_cast<unsigned>(values.size()))];
      else if (type == "string")
        value = chance(3) ? any_text() : text(pick(6));
      else
        value = number_for(type);
      if (!(multiple && value == "0" && without("multiple-zero-default")))
        out += " default=" + quoted(value);
    }
    if (has_argument && chance(25))
      out += " typestr=" + quoted(text(1 + pick(2)));
    if (has_argument && chance(15))
      out += " argoptional";
    if (multiple) {
      static const char *const ranges[] = {"", "(2)", "(1-3)", "(2-)", "(-4)", "(0-2)"};
      out += std::string(" multiple") + one_of(ranges);
    }
    if (!in_group && chance(60))
      out += chance(30) ? " required" : " optional";
  }
  if (!mode.empty())
    out += " mode=" + quoted(mode);
  if (in_group)
    out += " group=" + quoted(group);
  if (chance(15))
    out += " hidden";
  if (chance(20))
    out += "\n  details=" + quoted(any_text());
  if (!earlier.empty() && chance(10))
    out += " dependon=" + quoted(earlier[pick(static_cast<unsigned>(earlier.size()))].long_name);
  out += "\n";
}

std::string description() {
  std::string out;
  // Each option at most once: the tool rejects a repeated one.
  const char *const argss[][2] = {{"-l", "-l"},
                                  {"-u", "--unamed-opts=ARGS"},
                                  {"--strict-hidden", "--strict-hidden"},
                                  {"--show-required", "--show-required=REQ"},
                                  {"--default-optional", "--default-optional"},
                                  {"--include-getopt", "--include-getopt"},
                                  {"--conf-parser", "--conf-parser"},
                                  {"--string-parser", "--string-parser"}};
  std::string args;
  for (const auto &a : argss)
    if (chance(15))
      args += std::string(args.empty() ? "" : " ") + a[pick(2)];
  if (!args.empty())
    out += "args " + quoted(args) + "\n";
  out += "package " + quoted(chance(70) ? "prog" : text(1 + pick(2))) + "\n";
  out += "version " + quoted(chance(70) ? "1.0" : text(1 + pick(2))) + "\n";
  if (chance(60))
    out += "purpose " + quoted(chance(10) ? "" : any_text()) + "\n";
  if (chance(40))
    out += "description " + quoted(chance(10) ? "" : any_text()) + "\n";
  if (chance(15))
    out += "usage " + quoted(text(1 + pick(6))) + "\n";
  if (chance(30))
    out += "versiontext " + quoted(chance(10) ? "" : any_text()) + "\n";

  std::string shorts = "abcdefgijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWXYZ0123456789hV";
  std::vector<Option> options;
  std::vector<std::string> groups, modes;
  unsigned serial = 0;
  const unsigned count = pick(chance(10) ? 40 : 14);
  for (unsigned i = 0; i < count; ++i) {
    const unsigned what = pick(20);
    if (what == 0) {
      out += "section " + quoted(text(1 + pick(3)));
      if (chance(50))
        out += " sectiondesc=" + quoted(any_text());
      out += "\n";
    } else if (what == 1) {
      out += "text " + quoted(any_text()) + "\n";
    }
    char short_name = '-';
    if (!shorts.empty() && chance(60)) {
      const unsigned at = pick(static_cast<unsigned>(shorts.size()));
      short_name = shorts[at];
      shorts.erase(at, 1);
    }
    Option opt;
    opt.long_name = odd_name(++serial, "opt");
    if (what == 2 || what == 3) {
      if (groups.empty() || chance(30)) {
        groups.push_back(odd_name(++serial, "grp"));
        out += "defgroup " + quoted(groups.back());
        if (chance(50))
          out += " groupdesc=" + quoted(heading_text(any_text()));
        if (chance(30))
          out += " required";
        out += "\n";
      }
      write_option(out, "groupoption", opt, short_name, groups[pick(static_cast<unsigned>(groups.size()))],
                   "", options);
    } else if (what == 4 || what == 5) {
      if (modes.empty() || chance(30)) {
        modes.push_back(odd_name(++serial, "mode"));
        out += "defmode " + quoted(modes.back());
        if (chance(50))
          out += " modedesc=" + quoted(heading_text(any_text()));
        out += "\n";
      }
      write_option(out, "modeoption", opt, short_name, "", modes[pick(static_cast<unsigned>(modes.size()))],
                   options);
    } else {
      write_option(out, "option", opt, short_name, "", "", options);
    }
    options.push_back(opt);
  }
  // Long-only options whose names share a prefix, of one argument kind.
  if (later_chance(15)) {
    static const char *const kinds[] = {"flag off", "optional", "string optional",
                                        "int optional argoptional"};
    static const char *const endings[] = {"run", "mode", "r", "runner"};
    const char *kind = kinds[later_pick(4)];
    const std::string prefix = "dry-n" + std::to_string(++serial) + "x-";
    const unsigned count = 2 + later_pick(2);
    for (unsigned i = 0; i < count; ++i)
      out += "option " + quoted(prefix + endings[i]) + " - \"shares a prefix\" " + kind + "\n";
  }
  if (chance(15))
    out += "text " + quoted(any_text()) + "\n";
  return out;
}

}  // namespace

int main(int argc, char **argv) {
  int at = 1;
  for (; at + 1 < argc && std::string(argv[at]) == "--without"; at += 2)
    left_out.push_back(argv[at + 1]);
  if (at + 1 != argc) {
    std::fprintf(stderr, "usage: description_generator [--without FEATURE]... SEED\n");
    return 2;
  }
  const auto seed = static_cast<std::mt19937::result_type>(std::strtoul(argv[at], nullptr, 10));
  rng.seed(seed);
  later_rng.seed(seed ^ 0x9e3779b9u);
  const std::string text = description();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
