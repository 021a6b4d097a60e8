// Collects generated text and passes it on to its stream in large blocks,
// so that the many small pieces a rendering writes cost a copy each and the
// file sees few, large writes.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>

class BlockWriter : private std::streambuf {
 public:
  explicit BlockWriter(std::ostream &target);
  BlockWriter(const BlockWriter &) = delete;
  BlockWriter &operator=(const BlockWriter &) = delete;
  // Passes on what is left.
  ~BlockWriter() override;

  // The stream to write to.
  std::ostream &stream() { return out; }
  // Passes on what is collected and flushes the target; a failed write
  // leaves the target stream failed.
  void finish();

 private:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char *data, std::streamsize size) override;
  int sync() override;
  bool pass_on();

  std::ostream &target;
  std::unique_ptr<char[]> block;
  std::ostream out;
};
