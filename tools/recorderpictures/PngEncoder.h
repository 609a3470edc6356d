#pragma once

#include <cstdint>

#include "Deflate.h"
#include "IndexedImage.h"

namespace holvinde {

// A palette PNG of the picture at two bits per pixel (four colours), the
// smallest form that keeps a picture fragment inside its 876 bytes.
Bytes EncodePng(const IndexedImage& image);

// CRC-32 as PNG chunks use it.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

}  // namespace holvinde
