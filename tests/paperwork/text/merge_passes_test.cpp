/*
 * Tests the substitution passes on small tables made here, each pairing a token name with a
 * function that returns its value. A pass walks its table in order and replaces the tokens of one
 * name at a time in a MergeBuffer, so the order of the table decides what happens to tokens that
 * arrive inside values. The tests also fix the padding of each token form and what remains in the
 * buffer after an error.
 */
#include "paperwork/text/merge_passes.h"

#include "jobs/item_slot.h"
#include "paperwork/text/merge_buffer.h"
#include "rtl/errors.h"
#include "paperwork/text/text_merge_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using paperwork::JobMergeVariable;
using paperwork::MergeBuffer;
using paperwork::RunMergeInput;
using paperwork::RunMergeVariable;

class MergePassesTest : public paperwork_test::TextMergeTest {};

// No value is different from an empty one: the tokens of such a name stay in the text as typed.
std::optional<std::string> none() { return std::nullopt; }
std::optional<std::string> quantity() { return "500"; }
std::optional<std::string> noteHoldingQuantity() { return "see <<QTY>>"; }
std::optional<std::string> noteHoldingJob() { return "see <<Job>>"; }
std::optional<std::string> job() { return "Leaflets"; }
std::optional<std::string> price() { return "12.00"; }
std::optional<std::string> notANumber() { throw rtl::EConvertError("'' is not a valid floating point value"); }

// Within a pass a value that brings in the token of a later name is substituted again; the token
// of a name already done stays.
TEST_F(MergePassesTest, ATokenInAValueIsReplacedOnlyByALaterName) {
    // Notes brings in the QTY token, and QTY comes later, so it becomes 500. Finish brings in the
    // Job token, but Job is already done, so that token stays.
    const std::vector<JobMergeVariable> table = {
        {"Job", job}, {"Notes", noteHoldingQuantity}, {"Finish", noteHoldingJob}, {"QTY", quantity}, {"Date", none}};
    EXPECT_EQ(merged("<<Notes>>|<<Finish>>|<<Date>>|&&Date&&",
                     [&](MergeBuffer& b) { paperwork::replaceJobVariables(b, table); }),
              "see 500|see <<Job>>|<<Date>>|&&Date&&");
}

// A failing value or length stops the pass at its name.
TEST_F(MergePassesTest, AnErrorStopsThePassWithTheNamesBeforeItSubstituted) {
    const std::vector<JobMergeVariable> failingValue = {{"Job", job}, {"Price", notANumber}, {"QTY", quantity}};
    // The buffer is held here so that its text can still be inspected after the pass has thrown.
    MergeBuffer first("<<Job>> <<Price>> <<QTY>>");
    EXPECT_THROW(paperwork::replaceJobVariables(first, failingValue), rtl::EConvertError);
    EXPECT_EQ(first.text(), "Leaflets <<Price>> <<QTY>>");

    // An empty length is not a number; this one belongs to No._of_New_Plates.
    setLength(15, "");
    const std::vector<RunMergeVariable> failingLength = {
        {"Job", [](const RunMergeInput&) -> std::optional<std::string> { return "Leaflets"; }},
        {"No._of_New_Plates", [](const RunMergeInput&) -> std::optional<std::string> { return "2"; }},
        {"QTY", [](const RunMergeInput&) -> std::optional<std::string> { return "500"; }}};
    MergeBuffer second("<<Job>> <<No._of_New_Plates>> ||No._of_New_Plates|| <<QTY>>");
    EXPECT_THROW(paperwork::replaceRunVariables(second, failingLength, "1", jobs::ItemSlot()), rtl::EConvertError);
    // The plain token of the failing name stays too, although it needs no padding, so the length
    // is read before any of that name's tokens are replaced.
    EXPECT_EQ(second.text(), "Leaflets <<No._of_New_Plates>> ||No._of_New_Plates|| <<QTY>>");
    // Without a padded token of the name its length is never read.
    MergeBuffer third("<<Job>> <<No._of_New_Plates>> <<QTY>>");
    paperwork::replaceRunVariables(third, failingLength, "1", jobs::ItemSlot());
    EXPECT_EQ(third.text(), "Leaflets 2 500");
}

TEST_F(MergePassesTest, TheEnvelopeStockKeepsItsOrdinaryLabelForEnvelopeJobs) {
    setLength(22, "4");
    const std::vector<RunMergeVariable> table = {
        {"Stock/Envelope_Stock",
         [](const RunMergeInput& in) -> std::optional<std::string> { return in.slot.text("ComboBox28"); }}};
    for (const char* description : {"Envelopes", "Leaflets"}) {
        jobs::ItemSlot slot;
        slot.setText("ComboBox1", description);
        slot.setText("ComboBox28", "DL");
        // With the value "DL" and length 4, the && form gives the label, the value and five
        // spaces; the %% form gives the label and the value filled on the right to four
        // characters; the << form gives the bare value.
        EXPECT_EQ(merged("&&Stock/Envelope_Stock&&|%%Stock/Envelope_Stock%%|<<Stock/Envelope_Stock>>",
                         [&](MergeBuffer& b) { paperwork::replaceRunVariables(b, table, "1", slot); }),
                  "Stock/Envelope Stock: DL     |Stock/Envelope Stock: DL  |DL")
            << description;
    }
}

// Totals have padded and plain forms only: every padded token first, then every plain token.
TEST_F(MergePassesTest, TheTotalsPassReplacesPaddedThenPlainTokensOnly) {
    setLength(36, "7");
    const std::vector<JobMergeVariable> table = {
        {"Total_Job_Price", price}, {"Notes", noteHoldingQuantity}, {"QTY", quantity}, {"Date", none}};
    // The price "12.00" has five characters and the length is 7, so the || form puts two spaces in
    // front of it, while the << form adds none.
    EXPECT_EQ(merged("||Total_Job_Price||<<Total_Job_Price>>&&Total_Job_Price&&%%Total_Job_Price%%|<<Notes>>|<<Date>>",
                     [&](MergeBuffer& b) { paperwork::replaceTotalsVariables(b, table); }),
              "  12.0012.00&&Total_Job_Price&&%%Total_Job_Price%%|see 500|<<Date>>");
}

}  // namespace
