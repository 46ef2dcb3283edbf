#pragma once

#include "rtl/text_file.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The job list's record update written the plain way: the whole list split into lines by the
// data-file line rule, the file's complete records given lines 1 to 9 anew (or the record added
// after an incomplete last record is padded), every line written back with CR LF. The save must
// produce exactly these bytes.
namespace testing_support {

inline std::string jobListSavedByLines(const std::string& listBytes, const std::array<std::string, 10>& record,
                                       const std::string& fileName) {
    constexpr std::size_t kRecordLines = 10;
    std::vector<std::string> lines;
    rtl::TextFileReader reader = rtl::TextFileReader::fromContent(listBytes);
    while (!reader.eof()) lines.push_back(reader.readLine());
    bool found = false;
    for (std::size_t start = 0; start + kRecordLines <= lines.size(); start += kRecordLines) {
        const std::string& line10 = lines[start + kRecordLines - 1];
        const std::string path = line10.substr(0, line10.find("||"));
        if (path.substr(path.rfind('/') + 1) != fileName) continue;
        for (std::size_t i = 0; i + 1 < kRecordLines; ++i) lines[start + i] = record[i];
        found = true;
    }
    if (!found) {
        lines.resize((lines.size() + kRecordLines - 1) / kRecordLines * kRecordLines);
        lines.insert(lines.end(), record.begin(), record.end());
    }
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace testing_support
