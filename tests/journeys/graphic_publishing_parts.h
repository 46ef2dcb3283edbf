#pragma once

#include "support/journey_driver.h"

#include <QPoint>

#include <optional>
#include <string>
#include <vector>

namespace forms {
class TControl;
}

// The graphic report that the publishing, printing and preview-editing journeys share.
namespace journeys {

extern const char* const kBakeryQuoteTitle;

// A line of the designer drawn as a person draws it: the line button pressed, carried onto the
// section's canvas with the button held and let go at the drop point; the pointer then moves to endX
// (on the drop point's row, 10 below) and clicks there. Points are those of the canvas's whole area.
journey::Journey drawDesignerLine(journey::Driver& d, forms::TControl& button, forms::TControl& canvas, QPoint drop,
                                  int endX);

// Corner Bakery's quote with two items (the second not saved), open on the job window; then a new graphic report
// "Bakery Quote" of quote variables designed through the designer's widgets: a Header text
// "<<Company_Name>>" at (100, 40) and an Individual Jobs text "<<QTY_1>>" at (100, 10), both of the default size,
// written through "Insert Text/Variable...", the Header's page break cleared, and a Footer line from (100, 20) 400 wide
// dragged from the Footer's first line button. The designer is left showing, on the Footer.
journey::Journey graphicQuoteReport(journey::Driver& d);

// A text of the published page: its text and where it stands.
struct Placed {
    std::string text;
    int left = 0, top = 0;
    bool operator==(const Placed&) const = default;
};

// The texts of the quote's published page: the Header's company (its text 19 high, so H = 55), then
// each item's quantity (J = 25); the Footer's line is at 55 + 2 x 25 + 20.
inline const std::vector<Placed> kBakeryPage{{"Corner Bakery", 100, 40}, {"1000", 100, 65}, {"750", 100, 90}};
constexpr int kBakeryFooterLineTop = 125;

// The preview's texts on the page (parked ones left out).
std::vector<Placed> pageTexts();

// The text of a PDF file as pdftotext gives it; nullopt when poppler-utils is not installed.
std::optional<std::string> pdfText(const QString& pdf);

}  // namespace journeys
