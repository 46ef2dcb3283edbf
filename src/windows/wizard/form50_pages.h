#pragma once

#include "windows/wizard/form50.h"

#include <array>

// The report wizard's pages in the order of its questionnaire, each with the step code the step
// indicator shows and its page title.
namespace wizard {

struct StepPage {
    const char* step;
    forms::TPanel* TForm50::*page;
    const char* title;
};

inline constexpr std::array<StepPage, 22> kStepPages{{
    {"Report Type", &TForm50::Panel1, "Report Wizard"},
    {"Variable Type", &TForm50::Panel14, "Variable Type"},
    {"Structure", &TForm50::Panel10, "Report Structure"},
    {"H1", &TForm50::Panel9, "Header Title Font Details"},
    {"H2", &TForm50::Panel11, "Left Hand Header Details"},
    {"H3", &TForm50::Panel12, "Right Hand Header Details"},
    {"H4", &TForm50::Panel13, "Text Details for Header"},
    {"H5", &TForm50::Panel15, "Header Items Font Details"},
    {"H6", &TForm50::Panel16, "Header Text Summary"},
    {"I1", &TForm50::Panel18, "Table Details 1"},
    {"I2", &TForm50::Panel19, "Table Headers and Column Widths"},
    {"I3", &TForm50::Panel20, "Table Details 2"},
    {"I4", &TForm50::Panel21, "Table Details for  Different Runs"},
    {"I5", &TForm50::Panel22, "Individual Items Font Details"},
    {"I6", &TForm50::Panel23, "Individual Details Text Summary"},
    {"F1", &TForm50::Panel25, "Footer Table"},
    {"F2", &TForm50::Panel26, "Footer Table Column Widths"},
    {"F3", &TForm50::Panel27, "Footer Table Details"},
    {"F4", &TForm50::Panel28, "Footer Table Font Details"},
    {"F5", &TForm50::Panel29, "Text Details for Footer"},
    {"F6", &TForm50::Panel30, "Footer Text Summary"},
    {"Finish", &TForm50::Panel32, "Finish"},
}};

// The variable combos of the pages, by line.
inline constexpr std::array<int, 9> kLeftHeaderCombos{1, 2, 3, 4, 6, 8, 9, 10, 11};
inline constexpr std::array<int, 9> kRightHeaderCombos{7, 12, 13, 14, 15, 16, 17, 18, 19};
inline constexpr std::array<int, 10> kDetailCombos{21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
inline constexpr std::array<std::array<int, 4>, 3> kRunCombos{{{31, 32, 33, 34}, {36, 37, 38, 39}, {40, 41, 42, 43}}};
inline constexpr std::array<std::array<int, 9>, 3> kFooterCombos{{
    {44, 45, 46, 47, 48, 49, 50, 51, 52},
    {63, 64, 65, 66, 67, 68, 69, 70, 71},
    {54, 55, 56, 57, 58, 59, 60, 61, 62},
}};

// The width of a page and the place of every page.
// Creates a page of the wizard, hidden, at its place, with its title.
forms::TPanel* makePage(TForm50& form, forms::TPanel* TForm50::*member, const char* name);

inline constexpr int kPageLeft = 16, kPageTop = 16, kPageWidth = 592, kPageHeight = 368;

// The step indicator lies over the top of the pages, two lines high; every page's title begins a
// pixel below it, so that neither covers the other.
inline constexpr int kStepsLeft = 24, kStepsTop = 21, kStepsWidth = 576, kStepsHeight = 28;
inline constexpr int kTitleTop = kStepsTop + kStepsHeight + 1 - kPageTop;

}  // namespace wizard
