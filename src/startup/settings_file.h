#pragma once

#include "rtl/errors.h"
#include "startup/run_state.h"

#include <array>
#include <string>

// settings.dat in the data folder: every setting of the shop, read into the Settings Details window
// (and the choice lists that offer a setting) and written back from it. The file has no header and
// no section names: its 40 sections follow each other in a fixed order, one value a line, and the
// reader finds its place only by counting lines. A list is stored as its items (one line per
// stored column), a line "#", then each default line followed by "#"; a single setting is its
// line, mostly followed by "#".
namespace startup {

// A settings write refused before anything was written: an item the file cannot carry (a first
// stored value that is empty or "#", which a reader takes as the end of the list), a value
// holding a line break or Ctrl-Z (which would shift or cut every later line), or a cost per item
// of a binding or custom process that is not a number. The message names the list and the item.
class SettingsWriteError : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// Reads the settings file at path into the windows' controls, section by section, then rebuilds
// the Cost Details tables. A file that ends early reads as empty lines from there on. A missing
// file throws EInOutError before anything changes; an ink price or binding cost that is not a
// number, a font size that is not a whole number or a custom-process cost that is not a number
// ends the read with EConvertError, leaving what was read so far in the controls.
void readSettingsFile(const std::string& path);

// The bytes settingswrite stores: sorts every list of the Settings Details window (with its
// columns) first, as the write does. Throws SettingsWriteError without touching any file.
std::string settingsFileContent();

// The settings write: composes the file first, so a refusal leaves every file as it was; then
// settings.bak becomes a copy of settings.dat up to any Ctrl-Z, settings.dat is replaced (both
// atomically), the web export follows and a dated snapshot is taken. A missing settings.dat throws
// EInOutError before anything is written.
void settingswrite();

// The four process colours of the ink list, in the order they are asked for.
constexpr std::array<const char*, 4> kProcessColours = {"Cyan", "Magenta", "Yellow", "Black"};

// What the run knows of each process colour (RunState::ProcessColours), in the order of
// kProcessColours. Start-up clears it once, before the first settings read.
std::array<ProcessColour, 4>& processColours();
void clearProcessColours();

// The twelve report slots of the paperwork (RunState::ReportSlots), as settings.dat stores them.
ReportSlotTable& reportSlotTable();

// A report slot of kind "#" is a text report (three rich-text bands); any other kind ("" or "Y")
// is a graphic report with its template file.
bool isTextReport(const std::string& kind);

}  // namespace startup
