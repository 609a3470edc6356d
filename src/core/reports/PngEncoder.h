#pragma once

#include <cstdint>

#include "core/reports/Deflate.h"
#include "core/reports/IndexedImage.h"

namespace holvinde {

// A palette PNG of the picture at two bits per pixel (four colours), the
// smallest form that keeps a picture fragment inside its 876 bytes.
// `quick` compresses with ZlibCompressQuick and the "up" filter only, for
// pictures too large for the thorough search.
Bytes EncodePng(const IndexedImage& image, bool quick = false);

// CRC-32 as PNG chunks use it.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

}  // namespace holvinde
