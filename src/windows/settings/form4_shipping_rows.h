/*
 * Maps rows and bands of the Shipping tab to members of TForm4, so that code can loop over
 * controls that have unrelated numbers. The entries are pointers to members and need a window to
 * be applied to, as in this->*kBandLine1[c - 1]. Rows and bands count from 1 in the code that uses
 * them, while the arrays count from 0.
 */
#pragma once

#include "windows/settings/form4.h"

#include <array>

// The named controls of the Shipping tab by row and band, shared by the tab's behaviour and the
// destinations and thresholds dialog.
namespace shipping_rows {

constexpr int kBands = 9;
constexpr int kDestinations = 10;

inline const std::array<forms::TLabel * TForm4::*, kBands> kBandLine1 = {
    &TForm4::Label93, &TForm4::Label94, &TForm4::Label95,  &TForm4::Label96, &TForm4::Label97,
    &TForm4::Label98, &TForm4::Label99, &TForm4::Label100, &TForm4::Label101};
inline const std::array<forms::TLabel * TForm4::*, kBands> kBandLine2 = {
    &TForm4::Label135, &TForm4::Label136, &TForm4::Label137, &TForm4::Label138, &TForm4::Label139,
    &TForm4::Label140, &TForm4::Label141, &TForm4::Label142, &TForm4::Label143};
// The numbering skips Label107, so a label cannot be worked out from its row number.
inline const std::array<forms::TLabel * TForm4::*, kDestinations> kDestinationLabels = {
    &TForm4::Label102, &TForm4::Label103, &TForm4::Label104, &TForm4::Label105, &TForm4::Label106,
    &TForm4::Label108, &TForm4::Label109, &TForm4::Label110, &TForm4::Label111, &TForm4::Label112};
inline const std::array<forms::TComboBox * TForm4::*, kDestinations> kTaxChoices = {
    &TForm4::ComboBox36, &TForm4::ComboBox37, &TForm4::ComboBox38, &TForm4::ComboBox39, &TForm4::ComboBox40,
    &TForm4::ComboBox41, &TForm4::ComboBox42, &TForm4::ComboBox43, &TForm4::ComboBox44, &TForm4::ComboBox45};
inline const std::array<forms::TLabel * TForm4::*, kBands> kCostThresholds = {
    &TForm4::Label117, &TForm4::Label118, &TForm4::Label119, &TForm4::Label120, &TForm4::Label121,
    &TForm4::Label122, &TForm4::Label123, &TForm4::Label124, &TForm4::Label125};
// Has the same type as kCostThresholds, which lets thresholdsOf return either by reference.
inline const std::array<forms::TLabel * TForm4::*, kBands> kWeightThresholds = {
    &TForm4::Label126, &TForm4::Label127, &TForm4::Label128, &TForm4::Label129, &TForm4::Label130,
    &TForm4::Label131, &TForm4::Label132, &TForm4::Label133, &TForm4::Label134};

}  // namespace shipping_rows
