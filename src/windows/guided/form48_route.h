#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class TForm48;
namespace forms {
class TLabel;
class TPanel;
}  // namespace forms

// The guided editor's steps and the road an item takes through them. Next, Previous and the trail
// all derive from guided::route(), never from the way the user came.
namespace guided {

enum class Step {
    Run,
    PrePress,
    General,
    Colors,
    Film,
    Ink,
    DigitalPrinter,
    WideFormatPrinter,
    DocketBooks,
    Stock,
    BooksAndMagazines,
    SpecialReq1,
    SpecialReq2,
    Finishing,
    Outwork,
    Packaging,
    Finish,
};

// One step: its trail word, its panel and the suffix of its four trail labels (bc1_a<suffix> ..
// bc1_d<suffix>); the cost page has no trail.
struct StepInfo {
    Step step;
    std::string_view word;
    forms::TPanel* TForm48::*panel;
    std::string_view suffix;
};
// Every step in the order of the road: a route is always a subsequence of this table.
extern const std::array<StepInfo, 17> kSteps;
const StepInfo& info(Step step);

// The printing method of a press as the settings' press list names it ("Mechanical Press",
// "Digital Printing", "Wide Format Printing"); "" for a press that is not in the list.
std::string pressTypeOf(const std::string& press);

// Products that take the "Docket Books" or the "Books and Magazines" step. The bare "Book" is no
// book product: it takes no books step, so Next, Previous and the trail agree on it.
bool docketProduct(const std::string& description);
bool bookProduct(const std::string& description);

// The steps an item of that description and press takes, "Run" first and "Finish" last. A press
// whose printing method is none of the three takes no press step.
std::vector<Step> route(const std::string& description, const std::string& press);

// The trail of one step: its four labels' captions, and whether the step stands on the first line
// (a, b, c on line 1, d on line 2) or on the second (a on line 1, c, b, d on line 2). A step off
// the route gets an empty trail.
struct Trail {
    std::string a, b, c, d;
    bool firstLine = true;
};
Trail trailOf(const std::vector<Step>& steps, Step at);

}  // namespace guided
