// Standard output of the show modes and of the tool's own help and version
// texts, checked: a text cut short by a full disk, a file-size limit or a
// closed descriptor ends the run with a message and status 1.
#pragma once

#include <string_view>

// Gives stdio's standard output a buffer that holds the tool's own help and
// version texts whole, so that they are written, and a failure seen with its
// reason, when standard output is finished. Called before anything is
// printed.
void hold_standard_output();
// Writes the bytes to standard output, after what stdio holds; the first
// failure is kept for finish_standard_output.
void write_standard_output(std::string_view bytes);
// Flushes and closes standard output; false after "Error writing standard
// output: REASON" when a write, the flush or the close failed.
bool finish_standard_output();
