// Naming and opening the output files.
#pragma once

#include <fstream>
#include <memory>
#include <string>

// "BASE.EXTENSION".
std::string create_filename(const std::string &base, const std::string &extension);
// DIR/NAME in the first of the two directories that is set, else NAME: an
// output file goes to its own directory, else the common one, else here.
std::string in_directory(const std::string &name, const std::string &first, const std::string &second);
// Creates (or truncates) the file for writing. When it cannot be created the
// tool says so and exits with status 1: nothing useful can follow.
std::unique_ptr<std::ofstream> open_fstream(const std::string &path);
