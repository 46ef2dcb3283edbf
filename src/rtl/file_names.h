#pragma once

#include <string>

// File names on Linux are UTF-8, texts are Windows-1252; these two are the one conversion between
// them. A path holds a file name as the file system spells it; a file made from texts (a job file
// named after its customer) is named with fileNameOfText, and a name is shown, or compared with a
// text, through textOfFileName. A name stored in the old byte form (the text's own bytes, which is
// how files were once named) is no UTF-8: it shows as those bytes and opens as stored.
namespace rtl {

std::string fileNameOfText(const std::string& text);
std::string textOfFileName(const std::string& name);

}  // namespace rtl
