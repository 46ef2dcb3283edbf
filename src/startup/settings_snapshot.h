#pragma once

#include "rtl/date_time.h"

#include <string>

// The dated copies of settings.dat that every settings write leaves in the data folder, from which
// the "Recover Settings" window restores a damaged file. They are never pruned.
namespace startup {

// base " " date " " hour "." minutes am/pm ".dat", base being the file name less its last four
// characters: "settings 5.3.2018 2.07pm.dat" for settings.dat on 5 March 2018 at 14:07 under
// "Day Month Year". The date follows the date format ("Day Month Year", "Month Day Year" or
// "Year Month Day"); any other format gives "".
std::string snapshotName(const std::string& fileName, const std::string& dateFormat, rtl::TDateTime moment);

// Copies DataFolder + fileName to its dated name at the program clock's present moment under the
// Settings Details window's date format, replacing a copy of the same minute. Makes no copy for
// an unknown date format; a copy that fails is not reported and changes nothing else.
void filedatestamp(const std::string& fileName);

}  // namespace startup
