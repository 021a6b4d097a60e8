/*
 * Reads a text file whole and splits it into named sections, each a list of paragraph and example
 * blocks. One pass over the lines does the work: a heading closes the section before it and opens
 * the next, and other lines join the last block or start a new one. The first error ends the pass
 * with a message, and sections parsed up to then stay in the caller's vector.
 */
#include "docs/man_include.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "text/ascii.h"

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

// The words of `text` with one blank between them.
std::string single_blanks(const std::string &text) {
  std::string out;
  for (char c : text) {
    if (!blank(c))
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  // The loop lets at most one blank through after a word, so a single pop_back is enough.
  if (!out.empty() && out.back() == ' ')
    out.pop_back();
  return out;
}

// A section name as compared: its words in upper case.
std::string name_key(const std::string &name) { return upper_ascii(single_blanks(name)); }

std::string trimmed(const std::string &text) {
  std::string::size_type begin = 0, end = text.size();
  while (begin < end && blank(text[begin]))
    ++begin;
  while (end > begin && blank(text[end - 1]))
    --end;
  return text.substr(begin, end - begin);
}

// Tabs to the blanks up to the next multiple of eight columns, counting
// characters rather than bytes, so that an example keeps its alignment.
std::string tabs_expanded(const std::string &line) {
  std::string out;
  std::size_t column = 0;
  for (char c : line) {
    if (c == '\t') {
      // A tab gives at least one blank: at column 3 it adds five, at column 8 a full eight up to
      // 16.
      do
        out += ' ';
      while (++column % 8 != 0);
      continue;
    }
    out += c;
    // UTF-8 continuation bytes (10xxxxxx) take no column of their own, so a two-byte letter counts
    // once.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      ++column;
  }
  return out;
}

}  // namespace

bool parse_man_include(const std::string &text, const std::string &file_name,
                       const std::vector<std::string> &own_sections,
                       std::vector<ManIncludedSection> &sections, std::string &error) {
  std::map<std::string, unsigned> first_line;  // section key -> its heading's line
  unsigned heading_line = 0;
  bool after_blank = false;
  auto fail = [&](unsigned line, const std::string &message) {
    error = file_name + ":" + std::to_string(line) + ": " + message;
    return false;
  };
  // Runs at each heading and once more at the end of the text. The error names the line of the
  // empty section's heading, not the line where the lack is noticed.
  auto finish_section = [&]() {
    if (!sections.empty() && sections.back().blocks.empty())
      return fail(heading_line, "section " + sections.back().name + " has no text");
    return true;
  };

  unsigned number = 0;
  std::string::size_type start = 0;
  while (start < text.size()) {
    std::string::size_type end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // Dropping '\r' as well lets files with CRLF line ends parse alike, and a line of blanks alone
    // counts as empty.
    while (!line.empty() && (blank(line.back()) || line.back() == '\r'))
      line.pop_back();

    if (line.empty()) {
      after_blank = true;
      continue;
    }
    if (line.front() == '[' && line.back() == ']') {
      if (!finish_section())
        return false;
      // The line has at least two characters here, since a lone '[' does not end in ']'; "[]"
      // gives an empty name, refused below.
      const std::string name = single_blanks(line.substr(1, line.size() - 2));
      const std::string key = name_key(name);
      if (key.empty())
        return fail(number, "a section heading needs a name between the brackets");
      for (const std::string &own : own_sections)
        if (key == name_key(own))
          return fail(number, "the manual page writes the section " + own + " itself");
      const auto earlier = first_line.find(key);
      if (earlier != first_line.end())
        return fail(number, "section " + name + " is given twice (first at line " +
                                std::to_string(earlier->second) + ")");
      first_line.emplace(key, number);
      heading_line = number;
      sections.push_back(ManIncludedSection{name, {}});
      after_blank = false;
      continue;
    }
    if (sections.empty())
      return fail(number, "text before the first section heading (a line such as [EXAMPLES])");

    // Tested before trimmed removes the indent; a single leading blank or a tab still makes a
    // paragraph line.
    const bool example = line.compare(0, 2, "  ") == 0;
    std::vector<ManIncludedBlock> &blocks = sections.back().blocks;
    // An empty line or a change between paragraph and example starts a block: "a", "  b", "c" in a
    // row give three. Empty lines right after the heading do not set the block's after_blank.
    if (blocks.empty() || after_blank || blocks.back().example != example)
      blocks.push_back(ManIncludedBlock{example, after_blank && !blocks.empty(), {}});
    blocks.back().lines.push_back(example ? tabs_expanded(line) : trimmed(line));
    after_blank = false;
  }
  return finish_section();
}

bool read_man_include(const std::string &path, const std::vector<std::string> &own_sections,
                      std::vector<ManIncludedSection> &sections, std::string &error) {
  auto fail = [&](int code) {
    error = "Error reading the --man-include file: " + path + ": " + std::strerror(code);
    return false;
  };
  std::FILE *file = std::fopen(path.c_str(), "r");
  if (!file)
    return fail(errno);
  // Cleared so that a value left by an earlier call is not reported as the read error.
  errno = 0;
  std::string text;
  char buffer[8192];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    text.append(buffer, count);
  // fread returns 0 at the end of the file and on failure alike, so ferror decides. The code is
  // saved before fclose, which may change errno; EIO stands in when none was set.
  const int read_error = std::ferror(file) ? (errno ? errno : EIO) : 0;
  std::fclose(file);
  if (read_error)
    return fail(read_error);
  return parse_man_include(text, path, own_sections, sections, error);
}
