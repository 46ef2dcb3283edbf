#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rtl {

// The bytes of a whole file, read straight into one buffer of their own: no copy through a
// smaller buffer and no filling of the room before the read, for the large lists that are only
// looked at and written on. Errors are those of readWholeFile.
class FileBytes {
public:
    explicit FileBytes(const std::string& path);

    std::string_view view() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
};

}  // namespace rtl
