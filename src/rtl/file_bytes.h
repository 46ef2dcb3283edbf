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

// Asks the system to back the block [data, data + bytes) with huge pages before it is first
// touched; blocks under 2 MB and systems that do not offer them are left as they are. A large block
// of fresh memory otherwise costs one page fault every 4 kB when first written, which on a busy
// machine outweighs the writing itself.
void preferHugePages(void* data, std::size_t bytes);

}  // namespace rtl
