/*
 * Times the merge of job data into one text element, once with tokens to replace and once with
 * none. A started session opens the full sheet first, because the merge draws on the open job.
 * Each round then puts the raw text back into the same edit and merges it. The run without tokens
 * shows what the search costs when nothing is found.
 */
#include "graphic_merge_bench.h"

#include "bench_session.h"
#include "forms/dialogs.h"
#include "forms/rich_edit.h"
#include "jobs/job_file.h"
#include "paperwork/graphic/graphic_merge.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Ten lines of a quotation's item section: job-level, run-level and totals names in the three
// token forms.
const char* const kElementWithTokens =
    "Quotation <<Job_No.>> of <<Date>> for <<Company_Name>>\r\n"
    "Dear <<First_Name>>, thank you for your enquiry.\r\n"
    "Item <<Individual_Sub_Job_No.>>: <<Description>>, <<QTY>> copies\r\n"
    "Printed on <<Stock/Envelope_Stock>> by <<Press/Digital_Printer>>\r\n"
    "&&Binding&&&&Keep_Samples&&&&No._of_Colors&&\r\n"
    "Price: [[Individual_Job_Price]] (<<Individual_Job_Price_including_tax>> with tax)\r\n"
    "Run through the press: <<Run_Through_Press/Printer>> sheets, <<No._of_Stock_Sheets_Required>> stock\r\n"
    "Notes: <<Run_Notes>>\r\n"
    "Total <<Total_Job_Price>>, of which <<Total_Job_Price_tax_component>> tax\r\n"
    "Delivery by <<Delivery>> on <<Finish_Date>>";

// Ten lines like the other element, but with none of the three token forms, so the difference
// between the two runs comes mainly from the tokens.
const char* const kElementWithoutTokens =
    "Thank you for choosing us for your printing.\r\n"
    "All prices are valid for thirty days from the date of this quotation.\r\n"
    "Artwork supplied by the customer must be print-ready.\r\n"
    "Colours may vary slightly from proofs.\r\n"
    "Delivery times begin once the proof is approved.\r\n"
    "Overs and unders of up to five per cent are charged pro rata.\r\n"
    "Payment is due within thirty days of the invoice.\r\n"
    "Goods remain ours until paid for in full.\r\n"
    "Our standard terms and conditions apply.\r\n"
    "We look forward to working with you.";

// Job 1 of the folder's full sheet, merged into a fresh copy of the element: the job-level pass,
// the item's pass and the totals pass.
void BM_GraphicMergeElement(benchmark::State& state, DataFolder folder) {
    try {
        Session session(folder.path, "bench");
        session.start();
        // OpenFile3 takes no path: it is handed over through the open dialog's FileName, which
        // must be set first.
        Form1->OpenDialog1->FileName = fullSheetPath(session.dataFolder());
        if (!jobs::OpenFile3()) throw std::runtime_error("cannot open " + Form1->OpenDialog1->FileName);
        // The argument acts as a flag: 20 and 0 differ here only in being nonzero or zero.
        const std::string element = state.range(0) != 0 ? kElementWithTokens : kElementWithoutTokens;
        forms::TRichEdit& edit = *Form1b->create<forms::TRichEdit>("BenchElement");
        for (auto _ : state) {
            // The merge changes the edit in place. Without this reset, the second round would find
            // the tokens already replaced and time the other case.
            edit.setText(element);
            paperwork::re_replace(edit, paperwork::kJobVariables, 1);
            benchmark::DoNotOptimize(edit.Text().data());
        }
        // The edit still holds the last round's result. A "<<" left in it means that a name was
        // not merged, and the exception turns the run into an error instead of a figure.
        if (state.range(0) != 0 && edit.Text().find("<<") != std::string::npos)
            throw std::runtime_error("tokens left: " + edit.Text());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

void registerGraphicMergeBenchmarks(const std::vector<DataFolder>& folders) {
    if (folders.empty()) return;
    benchmark::RegisterBenchmark("GraphicMergeElement", BM_GraphicMergeElement, folders.front())
        ->ArgName("tokens")
        ->Arg(20)
        ->Arg(0)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
}

}  // namespace bench
