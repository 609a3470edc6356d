#pragma once

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace holvinde {

// The size of a Windows bitmap file, read from its headers, or nothing when
// the path is not a regular file or does not hold a readable bitmap. The
// headless window's stand-in for a real image reader.
std::optional<Size> ProbeBitmapFile(const std::string& path);

}  // namespace holvinde
