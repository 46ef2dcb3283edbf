#pragma once

#include <string>
#include <vector>

namespace forms {
class TControl;
}  // namespace forms

// The line kinds of the web export files, shared by the settings and the costs export.
namespace startup::php {

enum class Kind { Text, Number };

// Rewrites DataFolder + fileName atomically with the lines, each ended by CR LF.
void writeExportFile(const std::string& fileName, const std::vector<std::string>& lines);

// The entry name of a control: its window's name and its own, in lower case ("form9_edit10").
std::string entryName(const forms::TControl& control);

class Lines {
public:
    Lines() { lines_.push_back("<?php"); }

    void declaration(const std::string& name) { lines_.push_back("$" + name + " = array();"); }
    // An element of an array; tight gives "[]= " in place of "[] = ".
    void element(const std::string& name, const std::string& value, Kind kind, bool tight = false);
    void scalar(const std::string& name, const std::string& value, Kind kind);
    void separator() { lines_.push_back("#"); }

    // Closes the file with "?>" and hands the lines over.
    std::vector<std::string> finish();

private:
    // A number entry is written bare only when it is a plain decimal number; any other value,
    // the empty one included, becomes a text entry of the same name.
    static std::string literal(const std::string& value, Kind kind);

    std::vector<std::string> lines_;
};

}  // namespace startup::php
