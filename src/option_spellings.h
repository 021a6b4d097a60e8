// The tool's option --unamed-opts also answers to its correct spelling,
// --unnamed-opts. The tool's parser knows one name per option, and a second
// long name starting with "un" would make today's --u and --un ambiguous,
// so the spelling is mapped before the parser sees the words: an option word
// --unn... that abbreviates --unnamed-opts (or is it) becomes --unamed-opts,
// with its "=VALUE" kept. Words after "--", and words taken as the argument
// of the option before them, are left alone.
#pragma once

#include <string>
#include <vector>

// The command-line words after the program name.
std::vector<std::string> with_known_spellings(const std::vector<std::string> &words);

// A copy of argc/argv with the known spellings, for the tool's parser.
class SpelledCommandLine {
 public:
  SpelledCommandLine(int argc, char **argv);
  int argc() const { return static_cast<int>(pointers.size()) - 1; }
  char **argv() { return pointers.data(); }

 private:
  std::vector<std::string> words;
  std::vector<char *> pointers;  // the program name, the words, a null
};
// The text of an args statement, whose words are separated by blanks and
// tabs; the separators are kept as they are.
std::string with_known_spellings(const std::string &args_text);
