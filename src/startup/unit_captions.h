#pragma once

// The sixteen captions of eight windows that name the units of the measurement system.
namespace startup {

// The metric texts when the Settings Details window's measurement system (ComboBox32) reads
// exactly "Metric", the imperial ones for any other text. Applied at start-up, after every
// settings read and when the measurement system changes.
void applyUnitCaptionSet();

// The same by choice.
void UnitCaptionSet(bool metric);

}  // namespace startup
