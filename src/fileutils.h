// Naming and opening the output files.
#pragma once

#include <fstream>
#include <memory>
#include <string>

// "BASE.EXTENSION".
std::string create_filename(const std::string &base, const std::string &extension);
// Creates (or truncates) the file for writing. When it cannot be created the
// tool says so and exits with status 1: nothing useful can follow.
std::unique_ptr<std::ofstream> open_fstream(const std::string &path);
