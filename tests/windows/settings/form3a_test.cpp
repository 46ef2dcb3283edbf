/*
 * Runs Form3a, a dialog with one text field whose checks depend on the caption and label it is
 * given before it is shown. The test walks a table of mode, text and expected messages, and
 * pressOk plays each row through a full modal run. What pressOk sees while the dialog is still
 * open is kept in the fixture's fields, because the table loop compares it only after the dialog
 * has closed.
 */
#include "windows/settings/form3a.h"

#include "forms/std_controls.h"
#include "startup/startup_fixture.h"

#include <string>
#include <vector>

namespace {

// The line break is \n\r, in that order, and the comparison is exact. The hex escape ends at BD
// because the x after it is no hex digit.
const std::string kSizeMessage =
    "Invalid Input for Size. The Size should contain the physical size in brackets after the name.\n\r"
    "e.g. A4 (210x297mm) or Legal (8\xBDx14\")";

class ItemDialogTest : public startup_test::StartupTest {
protected:
    ItemDialogTest() { host->setAutoOk(true); }

    // Shows the dialog in a mode, types the text and presses OK; a refused text is then
    // cancelled. True when OK closed it.
    bool pressOk(const std::string& caption, const std::string& label, const std::string& text) {
        // Caption and label choose the checks and also word the messages. A bad number is named by
        // the caption without its first word ("Add Leaves Per Pad Detail" gives "Leaves Per Pad
        // Detail"), a refused text by the label without its colon.
        Form3a->setCaption(caption);
        Form3a->Label1->setCaption(label);
        Form3a->Edit1->setText("");
        bool closed = false;
        host->onModal("Form3a", [&](forms::TForm&) {
            Form3a->Edit1->userSetText(text);
            Form3a->Button1->Click();
            // Result, focus and text are read before Cancel is pressed, since that press sets a
            // new result and ends the dialog.
            closed = Form3a->ModalResult() == forms::mrOk;
            focused = Form3a->ActiveControl() ? Form3a->ActiveControl()->Name() : "";
            keptText = Form3a->Edit1->Text();
            if (!closed) Form3a->Button2->Click();
        });
        const int result = Form3a->ShowModal();
        EXPECT_EQ(result, closed ? forms::mrOk : forms::mrCancel);
        return closed;
    }

    // State left by the last pressOk, overwritten by each call. The focused name is empty when no
    // control was active.
    std::string focused, keptText;
};

TEST_F(ItemDialogTest, OkChecksTheTextByModeAndStaysOpenWithTheFirstFailure) {
    struct Case {
        const char* caption;
        const char* label;
        std::string text;
        std::vector<std::string> messages;  // empty: the dialog closes with OK
    };
    // Whole-number modes accept zero, a negative and a $ number, but neither a fraction nor a
    // trailing blank. Text modes refuse an empty text, the placeholder in either spelling and
    // blanks alone, yet keep leading blanks in front of real text. In the size modes two checks
    // can fail in one press, so the messages form a list whose order counts.
    const Case cases[] = {
        {"Edit Run Detail", "Run:", "125", {}},
        {"Edit Run Detail", "Run:", "0", {}},
        {"Add Run Detail", "Run:", "-5", {}},
        {"Add Run Detail", "Run:", "$1F", {}},  // the settings' whole-number grammar
        {"Edit Run Detail", "Run:", "12a", {"Invalid Input for Run Detail"}},
        {"Edit Run Detail", "Run:", "12.5", {"Invalid Input for Run Detail"}},
        {"Edit Run Detail", "Run:", "125 ", {"Invalid Input for Run Detail"}},
        {"Add Leaves Per Pad Detail", "Leaves Per Pad:", "x", {"Invalid Input for Leaves Per Pad Detail"}},
        {"Add Impressions per Hour Detail",
         "Impressions (p/h):",
         "3000.5",
         {"Invalid Input for Impressions per Hour Detail"}},
        {"Edit No. of New Plates Detail", "No. of New Plates:", "", {"Invalid Input for No. of New Plates"}},
        {"Edit Description Detail", "Description:", "", {"Invalid Input for Description"}},
        {"Add Color Detail", "Color:", "Please Select...", {"Invalid Input for Color"}},
        {"Add Color Detail", "Color:", "Please select...", {"Invalid Input for Color"}},
        // What the settings file cannot carry is refused like an empty text.
        {"Add Payment Detail", "Payment:", "#", {"Invalid Input for Payment"}},
        {"Add Payment Detail", "Payment:", " ", {"Invalid Input for Payment"}},
        {"Add Payment Detail", "Payment:", "Net\r\n30", {"Invalid Input for Payment"}},
        {"Add Payment Detail", "Payment:", "Net 30\x1A", {"Invalid Input for Payment"}},
        {"Add Payment Detail", "Payment:", "  Net 30", {}},
        // Envelope sizes take any text.
        {"Edit Envelope Size Detail", "Envelope Size Detail:", "DL", {}},
        {"Edit Stock/Film/Plate Size", "Stock Size Detail:", "A4 (210x297mm)", {}},
        {"Edit Stock Size", "Stock Size Detail:", "Box (100x200mm)", {kSizeMessage}},
        {"Edit Size of Printed and Finished Sheet Detail", "Size of Sheet:", "Legal (8\xBDx14\")", {}},
        {"Edit Size of Printed and Finished Sheet Detail", "Size of Sheet:", "210x297mm)", {kSizeMessage}},
        // The size modes test the size even after the empty-text message.
        {"Edit Stock/Film/Plate Size", "Stock Size Detail:", "", {"Invalid Input for Stock Size Detail", kSizeMessage}},
        {"Edit Size of Printed and Finished Sheet Detail",
         "Size of Sheet:",
         "Please Select...",
         {"Invalid Input for Size of Sheet", kSizeMessage}},
        // A size text broken across lines stays refused although its size reads well.
        {"Edit Stock/Film/Plate Size",
         "Stock Size Detail:",
         "A4\n(210x297mm)",
         {"Invalid Input for Stock Size Detail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + ": " + c.text);
        // Messages pile up in the host across all cases, so only those from this index on belong
        // to this press.
        const std::size_t before = host->boxes().size();
        EXPECT_EQ(pressOk(c.caption, c.label, c.text), c.messages.empty());
        std::vector<std::string> shown;
        for (std::size_t i = before; i < host->boxes().size(); ++i) {
            shown.push_back(host->boxes()[i].request.text);
            EXPECT_EQ(host->boxes()[i].request.kind, forms::TMsgDlgType::mtError);
        }
        EXPECT_EQ(shown, c.messages);
        // After a refusal the field must have the focus and still hold the text exactly as typed,
        // ready to be corrected.
        if (!c.messages.empty()) {
            EXPECT_EQ(focused, "Edit1");
            EXPECT_EQ(keptText, c.text);
        }
    }
}

}  // namespace
