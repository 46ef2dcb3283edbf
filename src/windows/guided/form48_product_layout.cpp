// The stock and finishing steps as the product shapes them. An envelope is bought made: it has
// an envelope stock and no sheet sizes or automatic quantities, and of the finishing only
// collating and perforation. Every other product has the sheet layout, whose rows stack under the
// stock rows shown (placeStockRows); the Run Details window's docket layout, which runs after the
// product's, places those.
#include "windows/guided/form48.h"

#include "forms/rich_edit.h"
#include "forms/std_controls.h"

#include <initializer_list>
#include <string_view>

namespace {

// A finishing control: its top as built and in the envelope layout, where -1 hides it.
struct FinishingPlace {
    std::string_view name;
    int top;
    int envelopeTop;
};
constexpr FinishingPlace kFinishing[] = {
    {"Label315", 23, -1},
    {"ComboBox26", 20, -1},
    {"Label36", 23, -1},
    {"ComboBox27", 20, -1},
    {"Label37", 23, -1},
    {"Edit6", 20, -1},
    {"Label44", 49, -1},
    {"ComboBox61", 46, -1},
    {"Label316", 75, -1},
    {"ComboBox58", 72, -1},
    {"Label45", 101, -1},
    {"ComboBox25", 98, -1},
    {"Label317", 124, -1},
    {"Label318", 138, -1},
    {"ComboBox12", 128, -1},
    // Collating and perforation move up to the first two rows.
    {"Label319", 159, 23},
    {"ComboBox30", 156, 20},
    {"Label321", 211, 49},
    {"ComboBox14", 208, 46},
    {"Label200", 211, 49},
    {"Edit12", 208, 46},
    {"Label320", 185, -1},
    {"ComboBox13", 182, -1},
    {"Label237", 185, -1},
    {"Edit13", 182, -1},
    {"Label238", 185, -1},
    {"Edit14", 182, -1},
    {"Label322", 237, -1},
    {"ComboBox15", 234, -1},
    {"GroupBox4", 46, -1},
    {"Button18", 124, -1},
};

// Tops of the impressions box and the stock notes as built, under the three stock rows.
constexpr int kImpressionsTop = 338;
constexpr int kNotesTop = 423;
// In the envelope layout the impressions box follows the envelope stock, and the notes the
// impressions box, or the stock when the box is hidden.
constexpr int kEnvelopeImpressionsTop = 148;
constexpr int kEnvelopeNotesTop = 180;
constexpr int kEnvelopeNotesWithoutImpressionsTop = 156;

}  // namespace

void TForm48::productLayout(bool envelope) {
    for (forms::TControl* c : std::initializer_list<forms::TControl*>{
             Button21,   Button22,   Label144,   Label151, Label152,   ComboBox2,  Label13,
             ComboBox60, ComboBox62, ComboBox22, Label134, Label28,    ComboBox48, Label99,
             ComboBox50, Label197,   ComboBox20, Label14,  ComboBox49, Label120,   GroupBox5})
        c->setVisible(!envelope);
    ComboBox28->setVisible(envelope);
    Label119->setVisible(envelope);

    for (const FinishingPlace& place : kFinishing) {
        auto* c = dynamic_cast<forms::TControl*>(FindComponent(std::string(place.name)));
        c->setVisible(!envelope || place.envelopeTop >= 0);
        c->setTop(envelope && place.envelopeTop >= 0 ? place.envelopeTop : place.top);
    }

    if (envelope) {
        // Placed as an envelope has no docket rows, so that the docket layout leaves them here.
        placeStockRows(false, false, false);
        Edit158->setTop(kEnvelopeImpressionsTop);
        Label143->setTop(kEnvelopeImpressionsTop + 2);
        const int notes = Edit158->Visible() ? kEnvelopeNotesTop : kEnvelopeNotesWithoutImpressionsTop;
        memo5->setTop(notes);
        Label164->setTop(notes + 2);
        Label165->setTop(notes + 18);
        Label166->setTop(notes + 42);
        return;
    }
    // Back under the stock rows as they stand now; the docket layout moves them with the rows.
    Edit158->setTop(kImpressionsTop + stockRowsShift_);
    Label143->setTop(kImpressionsTop + 2 + stockRowsShift_);
    memo5->setTop(kNotesTop + stockRowsShift_);
    Label164->setTop(kNotesTop + 1 + stockRowsShift_);
    Label165->setTop(kNotesTop + 17 + stockRowsShift_);
    Label166->setTop(kNotesTop + 43 + stockRowsShift_);
}
