/*
 * Serves in-memory files to the loader through the FileAccess interface, so that fuzz input
 * arrives in small pieces. Add stores a file's bytes under its path. OpenForReading returns a
 * reader that refers to those stored bytes and keeps its own position, so the MemoryFiles must
 * outlive every reader it hands out.
 */
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "core/files/FileAccess.h"

namespace holvinde::fuzz {

// Files held in memory, handed to the loader in reads of at most `chunk`
// bytes, so that lines are cut across read boundaries in every way.
class MemoryFiles : public FileAccess {
 public:
  // A chunk of 0 is taken as 1, so every Read before the end returns at least one byte.
  explicit MemoryFiles(std::size_t chunk) : chunk_(std::max<std::size_t>(chunk, 1)) {}

  // Adding a path again replaces its bytes.
  void Add(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }

  bool Exists(const std::string& path) const override { return files_.count(path) > 0; }

  std::unique_ptr<InputFile> OpenForReading(const std::string& path,
                                            std::error_code& error) const override {
    const auto it = files_.find(path);
    if (it == files_.end()) {
      error = std::make_error_code(std::errc::no_such_file_or_directory);
      return nullptr;
    }
    return std::make_unique<Input>(it->second, chunk_);
  }

 private:
  class Input : public InputFile {
   public:
    Input(const std::string& bytes, std::size_t chunk) : bytes_(bytes), chunk_(chunk) {}
    long Read(char* buffer, std::size_t size) override {
      // Takes the smallest of the request, the chunk and what is left. For example, with 10 bytes,
      // chunk 3, at_ 9 and size 64, n is 1; at the end n is 0, so Read returns 0.
      const std::size_t n = std::min({size, chunk_, bytes_.size() - at_});
      std::memcpy(buffer, bytes_.data() + at_, n);
      at_ += n;
      return static_cast<long>(n);
    }

   private:
    const std::string& bytes_;
    std::size_t chunk_;
    std::size_t at_ = 0;
  };

  std::size_t chunk_;
  std::map<std::string, std::string> files_;
};

}  // namespace holvinde::fuzz
