#pragma once

#include <string>

// The where-used scan of the four settings lists whose items count in a saved job only under
// conditions on the item slot: its description or the type of the press it is printed on. Like
// the settings-in-use scans (startup/settings_scans.h) it walks the job list, reads each listed job
// file inside the data folder and fills Form63's grid; unlike them it adds one row for every
// present slot that uses the item, so a job can show more than once, and a slot adds one row
// however many of its fields name the item.
//
// A slot's press type is the entry of the press-type column ListBox6e beside the last press of
// ListBox6 that equals the slot's press. A press no longer listed counts as the first press's type
// for stock and media (empty when no press is listed) and as "Mechanical Press" for inks.
// Comparisons are whole-text, with case and blanks.
namespace startup {

enum class WhereUsedVariant {
    Media,     // "Wide Format Media:" of slots on a "Wide Format Printing" press
    Envelope,  // "Envelope Stock:" of slots described "Envelopes" or "Envelope"
    Stock,     // "Stock:", "CBF Stock:", "CF Stock:" by the slot's description and type of paper
    Ink,       // the predefined and the four mix colours of the twelve ink rows, on a "Mechanical Press"
};

// True when a present slot of a listed job uses the item; Form63's grid then lists those slots.
// An unreadable job list raises rtl::EInOutError with nothing found; Form62 is closed on every way
// out.
bool WhereUsedScan(WhereUsedVariant variant, const std::string& name);

}  // namespace startup
