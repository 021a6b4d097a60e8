// Writing the generated files, all or none: every output goes to a new file
// beside its target, and the targets are replaced only once every new file
// is complete. Nothing else in the tool opens an output.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class OutputFiles {
 public:
  OutputFiles();
  OutputFiles(const OutputFiles &) = delete;
  OutputFiles &operator=(const OutputFiles &) = delete;
  // Removes every new file that was not put in place.
  ~OutputFiles();

  // Starts the output for PATH and returns the stream to write it to;
  // null after "Error creating PATH" when it cannot be created. An
  // existing device or named pipe is written in place; a symbolic link is
  // followed, the new file goes beside the file it points to.
  std::ostream *begin(const std::string &path);
  // Flushes and closes the output begun last; false after a message
  // naming it when any of its writes failed.
  bool end();
  // Puts every new file in the place of its target; false after a message
  // when one cannot be, and then every target is as it was.
  bool commit();

  struct Output;
  // Memory for an output's write buffer.
  struct Block {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
  };

 private:
  std::vector<std::unique_ptr<Output>> outputs_;
  Block spare_;  // the write buffer of the output closed last
};
