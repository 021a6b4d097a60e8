// A stream buffer whose block a writer may fill in place: it asks for room,
// writes into it and then takes what it wrote as written, without handing
// the text over in a call that copies it.
#pragma once

#include <cstddef>
#include <streambuf>
#include <typeinfo>

class BlockSink : public std::streambuf {
 public:
  // The free part of the block.
  char *room() { return pptr(); }
  char *room_end() { return epptr(); }
  // Takes the first `size` bytes of the room as written.
  void advance(std::size_t size) { pbump(static_cast<int>(size)); }
  // Writes out what the block holds when less than `size` bytes are free;
  // false when that write failed or the block has not that much room. The
  // bytes of the room keep what they held.
  bool make_room(std::size_t size) {
    if (static_cast<std::size_t>(epptr() - pptr()) >= size)
      return true;
    return pubsync() == 0 && static_cast<std::size_t>(epptr() - pptr()) >= size;
  }
};

// The stream buffer as a BlockSink, or null. Writers ask for each fragment
// or section; the answer for the buffer's type is kept, as a dynamic_cast
// looks through the type's bases every time.
inline BlockSink *block_sink_of(std::streambuf *buffer) {
  if (!buffer)
    return nullptr;
  thread_local const std::type_info *known = nullptr;
  thread_local bool known_is_sink = false;
  const std::type_info *type = &typeid(*buffer);
  if (type != known) {
    known = type;
    known_is_sink = dynamic_cast<BlockSink *>(buffer) != nullptr;
  }
  return known_is_sink ? static_cast<BlockSink *>(buffer) : nullptr;
}
