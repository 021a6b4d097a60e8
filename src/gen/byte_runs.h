// Finding the next byte of a text that needs a closer look (one to escape,
// a line end).
#pragma once

#include <cstddef>

// The position of the first byte of data[from, size) that is one of
// `Stops` or, with `High`, not below 0x80; `size` when there is none.
template <bool High, char... Stops>
std::size_t next_stop(const char *data, std::size_t from, std::size_t size) {
  for (std::size_t i = from; i < size; ++i) {
    const char byte = data[i];
    if ((High && static_cast<unsigned char>(byte) >= 0x80) || ((byte == Stops) || ...))
      return i;
  }
  return size;
}
