#include "costing/number_out.h"
#include "forms/ext_controls.h"
#include "forms/std_controls.h"
#include "fuzz_support.h"
#include "windows/run/form2.h"
#include "windows/run/form53.h"
#include "windows/settings/form4.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The fields of one input, one a line: the flags (the first byte's bits: printed-sheet mode,
// imperial units, a stock that is in the list), then the description, the stock size, the size
// through the press, the final size and the four bleeds. Missing lines are empty.
std::vector<std::string> fieldsOf(const std::string& bytes) {
    std::vector<std::string> fields(9);
    std::size_t field = 0, start = 0;
    for (std::size_t i = 0; i <= bytes.size() && field < fields.size(); ++i) {
        if (i == bytes.size() || bytes[i] == '\n') {
            fields[field++] = bytes.substr(start, i - start);
            start = i + 1;
        }
    }
    return fields;
}

bool fitsInt(std::int64_t v) { return v >= 0 && v <= INT_MAX; }

}  // namespace

// The sheet layout picture over sizes, bleeds, description and units from the fuzzer: prepared and
// painted as its window does on showing. It never hangs, draws a bounded number of operations, and
// counts what the number out counts for the same sheet and piece, or 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Environment::get();
    const std::vector<std::string> f = fieldsOf(fuzz::bytesOf(data, size));
    const unsigned flags = f[0].empty() ? 0u : static_cast<unsigned char>(f[0][0]);
    fuzz::expectingReportedErrors([&] {
        Form4->ComboBox32->setText(flags & 2u ? "Imperial" : "Metric");
        Form2->ComboBox1->setText(f[1]);
        Form2->ComboBox2->Items().Clear();
        Form2->ComboBox2->Items().Add("Fuzz Stock");
        Form4->ListBox1c->Items().Clear();
        Form4->ListBox1c->Items().Add(f[2]);
        Form2->ComboBox2->setText(flags & 4u ? "Fuzz Stock" : "Gone Stock");
        Form2->ComboBox22->setText(f[3]);
        Form2->ComboBox48->setText(f[4]);
        Form2->Edit171->setText(f[5]);
        Form2->Edit172->setText(f[6]);
        Form2->Edit173->setText(f[7]);
        Form2->Edit174->setText(f[8]);
    });

    Form53->setCaption(flags & 1u ? TForm53::kPrintedCaption : TForm53::kStockCaption);
    Form53->FormShow(Form53);
    Form53->PaintBox1->paint();
    const auto drawn = static_cast<long long>(Form53->PaintBox1->Canvas().ops().size());
    if (drawn > TForm53::kMaxDrawnPieces + 64) fuzz::fail("the picture draws without bound");

    const costing::SheetLayout& z = Form53->layout();
    if (Form53->Label8->Caption() != "Total Copies: " + std::to_string(z.count)) fuzz::fail("the count shown differs");
    if (!z.fits || z.areaX <= 0 || z.areaY <= 0) {
        if (z.count != 0) fuzz::fail("a layout that cannot be fitted counts pieces");
    } else if (fitsInt(z.areaX) && fitsInt(z.areaY) && fitsInt(z.pieceX) && fitsInt(z.pieceY)) {
        const costing::StageCount expected =
            costing::stageCount(static_cast<int>(z.areaX), static_cast<int>(z.areaY), static_cast<int>(z.pieceX),
                                static_cast<int>(z.pieceY), 1);
        if (expected.count != z.count) fuzz::fail("the count differs from the number out's");
    }
    return 0;
}
