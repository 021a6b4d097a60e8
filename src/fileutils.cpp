/*
 * Builds output names by joining base and extension with a full stop and by prefixing the first
 * non-empty directory.
 */
#include "fileutils.h"

#include <cstdio>
#include <cstdlib>
#include <new>

std::string create_filename(const std::string &base, const std::string &extension) {
  try {
    return base + "." + extension;
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "Error in memory allocation! %s %d\n", "fileutils", __LINE__);
    std::exit(1);
  }
}

std::string in_directory(const std::string &name, const std::string &first, const std::string &second) {
  // With both empty the name stays bare, as a slash in front would make it an absolute path.
  const std::string &dir = !first.empty() ? first : second;
  return dir.empty() ? name : dir + "/" + name;
}
