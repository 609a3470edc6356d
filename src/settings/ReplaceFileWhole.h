#pragma once

#include <string>
#include <string_view>

namespace holvinde {

// Writes bytes to a new temporary file in the folder of path and renames it
// over path, so the file at path is either the complete new content or left
// as it was. Returns false (and removes the temporary file) when any step
// fails: the folder is missing or not writable, the disk is full, or
// something that cannot be replaced (a folder) stands at path.
bool ReplaceFileWhole(const std::string& path, std::string_view bytes);

}  // namespace holvinde
