/*
 * Collects output in one block of 262144 bytes and hands it to the target when a piece no longer
 * fits, on sync, on finish and at destruction. All these paths go through pass_on, which also
 * empties the block.
 */
#include "gen/block_writer.h"

#include <cstring>

namespace {

const std::size_t BLOCK_SIZE = 1 << 18;

}  // namespace

BlockWriter::BlockWriter(std::ostream &target)
    : target(target), block(new char[BLOCK_SIZE]), out(this) {
  setp(block.get(), block.get() + BLOCK_SIZE);
}

BlockWriter::~BlockWriter() { pass_on(); }

void BlockWriter::finish() {
  if (!pass_on())
    target.setstate(std::ios_base::badbit);
  target.flush();
}

bool BlockWriter::pass_on() {
  const std::streamsize size = pptr() - pbase();
  // The pointers are reset whatever the write's outcome, so text that failed to go out is not kept
  // for another try.
  setp(block.get(), block.get() + BLOCK_SIZE);
  if (size > 0)
    target.write(block.get(), size);
  return !target.fail();
}

BlockWriter::int_type BlockWriter::overflow(int_type c) {
  if (!pass_on())
    return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize BlockWriter::xsputn(const char *data, std::streamsize size) {
  if (size <= epptr() - pptr()) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
  }
  // A piece larger than the room left: what is collected goes first, then
  // the piece itself or its start.
  if (!pass_on())
    return 0;
  // The block is empty by now, so any piece below 262144 bytes fits it; a larger one goes to the
  // target directly, which saves a copy.
  if (size >= static_cast<std::streamsize>(BLOCK_SIZE)) {
    target.write(data, size);
    return target.fail() ? 0 : size;
  }
  std::memcpy(pptr(), data, static_cast<std::size_t>(size));
  pbump(static_cast<int>(size));
  return size;
}

int BlockWriter::sync() { return pass_on() ? 0 : -1; }
