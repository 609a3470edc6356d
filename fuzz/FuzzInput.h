#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace holvinde::fuzz {

// Hands out the fuzzer's bytes as small numbers and strings.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : data_(reinterpret_cast<const char*>(data), size) {}

  int Number(int low, int high) {
    if (data_.empty()) return low;
    const auto byte = static_cast<unsigned char>(data_.front());
    data_.remove_prefix(1);
    return low + byte % (high - low + 1);
  }

  // Up to the next '\n' (or the rest).
  std::string Line() {
    const auto end = data_.find('\n');
    std::string line(data_.substr(0, end));
    data_.remove_prefix(end == std::string_view::npos ? data_.size() : end + 1);
    return line;
  }

  std::string Rest() {
    std::string rest(data_);
    data_ = {};
    return rest;
  }

  bool Empty() const { return data_.empty(); }

 private:
  std::string_view data_;
};

}  // namespace holvinde::fuzz
