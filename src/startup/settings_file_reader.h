#pragma once

#include "rtl/text_file.h"

#include <string>
#include <vector>

// What the files of the settings reader share.
namespace startup::settings_reading {

// The file as the reader walks it: one line at a time, empty lines past the end.
class SettingsLines {
public:
    explicit SettingsLines(const std::string& path) : in_(path) {}
    std::string next() { return in_.readLine(); }
    // Passes over a line without looking at it, as the reader does with the "#" after a value.
    void skip() { in_.readLine(); }

private:
    rtl::TextFileReader in_;
};

// A list ends at a line "#" or an empty line (which is also what the end of the file reads as).
inline bool endsList(const std::string& line) { return line.empty() || line == "#"; }

// Sections 1 to 29 and 30 to 40.
void readListSections(SettingsLines& in);
void readSingleSections(SettingsLines& in);

// The ink list (section 20): the fixed first row, the dropped "CMYK", the "Average Cost" row and
// the process colours, asked for once a run when the file lacks them.
void readInkSection(SettingsLines& in, std::vector<std::string>& names, std::string& dflt);

}  // namespace startup::settings_reading
