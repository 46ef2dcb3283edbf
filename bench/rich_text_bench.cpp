/*
 * Times the reading and writing of RTF on one large generated document. The write benchmark
 * serialises the built document directly, while the read benchmark parses text that the same
 * writer made from it, so a change in the writer also changes what is read. The document is built
 * outside the timed loops.
 */
#include "forms/rtf_reader.h"
#include "forms/rtf_writer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 50,000 paragraphs of mixed paperwork, some 8 MB of RTF: titles in a larger bold font, lines with
// right and decimal tabs, coloured fields and a hidden note, bullets, and table rows of one cell of
// box-drawn lines in a fixed font; a page header kept as its source.
forms::RichDocument paperwork() {
    using forms::RichCharFormat;
    forms::RichDocument d;
    // Each character is appended with the number intern returned for its format, so a format has
    // to be interned before any text can use it.
    const std::uint32_t body = d.intern({"Arial", 20, 0, forms::clDefault});
    const std::uint32_t title = d.intern({"Times New Roman", 32, forms::fsBold, forms::clDefault});
    const std::uint32_t field = d.intern({"Arial", 20, forms::fsItalic, forms::clRed});
    const std::uint32_t boxes = d.intern({"Courier New", 20, 0, forms::clDefault});
    auto add = [&](const std::u32string& s, std::uint32_t f) {
        for (char32_t c : s) d.append(c, f);
    };
    const std::uint32_t note = d.intern({"Arial", 20, 0, forms::clDefault, true});
    forms::RichParaFormat tabs;
    // Gives stops at 1440, 2880, 4320 and 5760, in turn right, decimal, right and decimal.
    for (int i = 1; i <= 4; ++i)
        tabs.tabs.push_back(
            {i * 1440, i % 2 ? forms::RichTabKind::Right : forms::RichTabKind::Decimal, forms::RichTabLeader::Dots});
    forms::RichParaFormat cell;
    cell.inTable = true;
    forms::RichRow row;
    row.cells.emplace_back();
    row.cells[0].rightEdge = 9000;
    row.cells[0].borders.bottom = {forms::RichBorderStyle::Single, 10, forms::clBlack, 0};
    d.keptParts.push_back({forms::RichKeptKind::Header, "{\\header\\pard\\qr{\\f0 <Company>}\\par}", 0});
    forms::RichParaFormat bullet;
    bullet.bullet = true;
    bullet.leftIndent = 360;
    forms::RichParaFormat centred;
    centred.alignment = forms::RichAlignment::Centre;
    for (int i = 0; i < 50000; ++i) {
        // Text for i = 0 goes into the paragraph a new document already has, so that first title
        // keeps the default format and is not centred.
        if (i) d.appendParagraph(i % 4 == 0 ? centred : i % 4 == 1 ? tabs : i % 4 == 2 ? bullet : cell);
        switch (i % 4) {
            case 0:
                add(U"Estimate for job " + std::u32string(1, U'0' + i % 10) + U" \u2013 caf\u00e9 leaflets", title);
                break;
            case 1:
                add(U"Quantity\t5,000\tPrice\t", body);
                add(U"\u00a3"
                    U"1,234.56",
                    field);
                add(U"\tnet of VAT, delivered to the customer's door", body);
                add(U" (internal: cost 980.00)", note);
                break;
            case 2:
                // Braces and the backslash are RTF syntax, so this text has to be escaped on
                // writing and unescaped on reading.
                add(U"Coated 130 gsm silk, printed four colours both sides {CMYK} with a \\ in it", body);
                break;
            default:
                add(U"\u2502 Item \u2502 Qty \u2502 Price \u2502 \u250c\u2500\u2500\u2500\u2510 and some more text",
                    boxes);
                // The mark and the row go on whichever paragraph is last, so they must be set
                // before the next appendParagraph.
                d.lastParagraph().mark = forms::RichMark::Row;
                d.lastParagraph().row = row;
                break;
        }
    }
    return d;
}

const std::string& paperworkRtf() {
    // Built on the first call and kept, because the library may call a benchmark function several
    // times while it settles the iteration count.
    static const std::string rtf = forms::writeRtf(paperwork());
    return rtf;
}

void BM_RtfRead(benchmark::State& state) {
    const std::string& rtf = paperworkRtf();
    // The document read is a temporary, so freeing it is part of each timed iteration.
    for (auto _ : state) benchmark::DoNotOptimize(forms::readRtf(rtf));
    state.counters["bytes"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_RtfRead)->Unit(benchmark::kMillisecond);

void BM_RtfWrite(benchmark::State& state) {
    const forms::RichDocument d = paperwork();
    for (auto _ : state) benchmark::DoNotOptimize(forms::writeRtf(d));
}
BENCHMARK(BM_RtfWrite)->Unit(benchmark::kMillisecond);

}  // namespace
