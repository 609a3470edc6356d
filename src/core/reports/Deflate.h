#pragma once

#include <cstdint>
#include <vector>

namespace holvinde {

using Bytes = std::vector<std::uint8_t>;

// The data as a zlib stream: one deflate block with the fixed Huffman codes
// and greedy LZ77 matching over the whole 32 KiB window. Small pictures
// compress well enough this way, and the encoder needs no library.
Bytes ZlibCompress(const Bytes& data);

// The same stream format, with matches found through a hash of three bytes
// and a short chain of earlier places: linear time, for large pictures where
// the thorough search above would take seconds.
Bytes ZlibCompressQuick(const Bytes& data);

// Adler-32 checksum of zlib streams.
std::uint32_t Adler32(const Bytes& data);

}  // namespace holvinde
