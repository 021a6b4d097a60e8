#include "option_spellings.h"

#include <algorithm>
#include <cstring>

#include "cmdline.h"

namespace {

const char *const WRITTEN = "unnamed-opts";
const char *const KNOWN = "unamed-opts";
// "--u" and "--un" abbreviate both spellings and already reach the option.
const std::size_t SHORTEST_MAPPED = 3;

enum class Argument { none, optional, required };

struct ToolOption {
  char short_name;
  const char *long_name;  // in the help row, not terminated after the name
  std::size_t long_length;
  Argument argument;

  bool named(const std::string &name) const {
    return name.size() == long_length && name.compare(0, name.size(), long_name, long_length) == 0;
  }
  bool abbreviated_by(const std::string &name) const {
    return name.size() <= long_length && name.compare(0, name.size(), long_name, name.size()) == 0;
  }
};

// The tool's options, read from its own detailed help, whose option rows
// are "  -s, --long=ARG ...", "      --long[=ARG] ..." or without argument.
// The names stay in the rows: nothing is copied.
std::vector<ToolOption> tool_options() {
  std::vector<ToolOption> found;
  for (const char *const *row = quorrel_args_info_detailed_help; *row; ++row) {
    const char *const text = *row;
    ToolOption opt{0, nullptr, 0, Argument::none};
    if (std::strncmp(text, "  -", 3) == 0 && text[3] != '\0' && std::strncmp(text + 4, ", --", 4) == 0)
      opt.short_name = text[3];
    else if (std::strncmp(text, "      --", 8) != 0)
      continue;
    opt.long_name = text + 8;
    opt.long_length = std::strcspn(opt.long_name, "=[ \n");
    const char *const end = opt.long_name + opt.long_length;
    if (*end == '=')
      opt.argument = Argument::required;
    else if (end[0] == '[' && end[1] == '=')
      opt.argument = Argument::optional;
    found.push_back(opt);
  }
  return found;
}

// Whether the option word takes the next word as its argument: a long
// option with a required argument and no "=VALUE", by its name or an
// abbreviation that names it alone; or short options ending in one whose
// required argument is not attached.
bool takes_next_word(const std::string &word) {
  const std::vector<ToolOption> options = tool_options();
  if (word.compare(0, 2, "--") == 0) {
    if (word.find('=') != std::string::npos)
      return false;
    const std::string name = word.substr(2);
    const ToolOption *match = nullptr;
    int prefix_matches = 0;
    for (const ToolOption &opt : options) {
      if (opt.named(name))
        return opt.argument == Argument::required;
      if (!name.empty() && opt.abbreviated_by(name)) {
        match = &opt;
        ++prefix_matches;
      }
    }
    return prefix_matches == 1 && match->argument == Argument::required;
  }
  for (std::size_t i = 1; i < word.size(); ++i) {
    for (const ToolOption &opt : options) {
      if (opt.short_name != word[i])
        continue;
      if (opt.argument == Argument::required)
        return i + 1 == word.size();
      if (opt.argument == Argument::optional)
        return false;  // the rest of the word, if any, is its argument
    }
  }
  return false;
}

// "--unn...[=VALUE]" abbreviating or naming --unnamed-opts, as --unamed-opts.
std::string spelled(const std::string &word) {
  if (word.compare(0, 2, "--") != 0)
    return word;
  const std::size_t equals = word.find('=');
  const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
  if (name.size() < SHORTEST_MAPPED || name.size() > std::strlen(WRITTEN) ||
      std::string(WRITTEN).compare(0, name.size(), name) != 0)
    return word;
  return "--" + std::string(KNOWN) + (equals == std::string::npos ? "" : word.substr(equals));
}

// Walks the words as the parser will, respelling each option word.
void map_option_words(std::vector<std::string> &words) {
  bool is_argument = false;
  for (std::string &word : words) {
    if (is_argument) {
      is_argument = false;
      continue;
    }
    if (word == "--")
      break;
    if (word.size() < 2 || word[0] != '-')
      continue;  // not an option: the parser moves such words behind the options
    word = spelled(word);
    is_argument = takes_next_word(word);
  }
}

}  // namespace

std::vector<std::string> with_known_spellings(const std::vector<std::string> &words) {
  std::vector<std::string> mapped = words;
  map_option_words(mapped);
  return mapped;
}

SpelledCommandLine::SpelledCommandLine(int argc, char **argv)
    : words(with_known_spellings(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc))) {
  pointers.push_back(argc > 0 ? argv[0] : nullptr);
  for (std::string &word : words)
    pointers.push_back(&word[0]);
  pointers.push_back(nullptr);
}

std::string with_known_spellings(const std::string &args_text) {
  // The words, each followed by the blanks and tabs after it.
  std::vector<std::string> words;
  std::vector<std::string> separators;
  const std::size_t first = args_text.find_first_not_of(" \t");
  std::string out = args_text.substr(0, first);
  for (std::size_t i = first; i < args_text.size();) {
    const std::size_t end = std::min(args_text.find_first_of(" \t", i), args_text.size());
    const std::size_t next = std::min(args_text.find_first_not_of(" \t", end), args_text.size());
    words.push_back(args_text.substr(i, end - i));
    separators.push_back(args_text.substr(end, next - end));
    i = next;
  }
  map_option_words(words);
  for (std::size_t k = 0; k < words.size(); ++k)
    out += words[k] + separators[k];
  return out;
}
