/*
 * Converts names both ways; bytes that are not UTF-8 come back unchanged.
 */
#include "rtl/file_names.h"

#include "rtl/text.h"

namespace rtl {

std::string fileNameOfText(const std::string& text) { return toUtf8(text); }

std::string textOfFileName(const std::string& name) { return isUtf8(name) ? fromUtf8(name) : name; }

}  // namespace rtl
