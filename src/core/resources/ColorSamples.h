#pragma once

#include <optional>
#include <span>

#include "core/resources/Bitmap.h"

namespace holvinde {

// The report dialog's colour samples (bitmaps 173, 175 to 178) are the
// 16-colour bitmap files that tools/recorderpictures draws into its samples/
// folder, built into the program. The file bytes of a sample; empty for any
// other id.
std::span<const unsigned char> ColorSampleFile(int bitmapId);

// The picture of an uncompressed 4-bit Windows bitmap file; nothing when the
// bytes are not such a file or are cut short.
std::optional<Bitmap> DecodeBmp4(std::span<const unsigned char> bytes);

// The colour sample of a bitmap id as a picture; nothing for other ids.
std::optional<Bitmap> LoadColorSample(int bitmapId);

}  // namespace holvinde
