/*
 * Builds the name of a dated copy from a file name, a date format and a moment, then makes that
 * copy inside the data folder. snapshotName only composes text and takes the moment as a
 * parameter; filedatestamp feeds it the current date format and clock, and takes an empty name as
 * the sign to copy nothing.
 */
#include "startup/settings_snapshot.h"

#include "forms/std_controls.h"
#include "rtl/file_system.h"
#include "rtl/text.h"
#include "startup/run_state.h"
#include "startup/settings_view.h"

namespace startup {

namespace {

std::string datePart(const std::string& dateFormat, int year, int month, int day) {
    const std::string d = rtl::IntToStr(day), m = rtl::IntToStr(month), y = rtl::IntToStr(year);
    if (dateFormat == "Day Month Year") return d + "." + m + "." + y;
    if (dateFormat == "Month Day Year") return m + "." + d + "." + y;
    if (dateFormat == "Year Month Day") return y + "." + m + "." + d;
    return "";
}

}  // namespace

std::string snapshotName(const std::string& fileName, const std::string& dateFormat, rtl::TDateTime moment) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    rtl::DecodeDate(moment, year, month, day);
    rtl::DecodeTime(moment, hour, minute, second, ms);
    const std::string date = datePart(dateFormat, year, month, day);
    if (date.empty()) return "";
    // A name of four characters or fewer has nothing left before its extension, so the base is
    // empty and the result starts with the space.
    const std::string base = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : "";
    const std::string halfDay = hour > 11 ? "pm" : "am";
    // Only hours above 12 are reduced, so midnight stays 0 and noon stays 12: 00:05 gives
    // "0.05am", 12:05 gives "12.05pm" and 13:05 gives "1.05pm".
    const int shownHour = hour > 12 ? hour - 12 : hour;
    const std::string minutes = (minute < 10 ? "0" : "") + rtl::IntToStr(minute);
    return base + " " + date + " " + rtl::IntToStr(shownHour) + "." + minutes + halfDay + ".dat";
}

void filedatestamp(const std::string& fileName) {
    const std::string name = snapshotName(fileName, startup::settings().dateFormat(), rtl::Now());
    if (name.empty()) return;
    rtl::CopyFile(run().DataFolder + fileName, run().DataFolder + name, false);
}

}  // namespace startup
