// Naming the output files (output_files.h writes them).
#pragma once

#include <string>

// "BASE.EXTENSION".
std::string create_filename(const std::string &base, const std::string &extension);
// DIR/NAME in the first of the two directories that is set, else NAME: an
// output file goes to its own directory, else the common one, else here.
std::string in_directory(const std::string &name, const std::string &first, const std::string &second);
