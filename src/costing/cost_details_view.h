#pragma once

#include <string>

namespace forms {
class TStringList;
}

// The single costs of the Cost Details window (TForm9) that the cost rows price with, each the
// text of its field (Edit7, Edit13, ...); the row that reads one converts it. The texts stay in
// the window's fields; a Costs is a set of references to them, taken afresh for each pricing.
// Also the print-mode lists that the wide-format rows leave for the print-mode choices.
namespace costing {

struct Costs {
    // Prepress hourly rate (Edit7).
    const std::string& prepressHourly;
    // Set-up and cost per 1000 of each finishing process: numbering (set-up per machine),
    // perforation, creasing, embossing, collating, folding, round corners.
    const std::string& numberingSetUpPerMachine;  // Edit13
    const std::string& numberingPer1000;          // Edit14
    const std::string& perforationSetUp;          // Edit11
    const std::string& perforationPer1000;        // Edit12
    const std::string& creasingSetUp;             // Edit8
    const std::string& creasingPer1000;           // Edit9
    const std::string& embossingSetUp;            // Edit18
    const std::string& embossingPer1000;          // Edit19
    const std::string& collatingSetUp;            // Edit16
    const std::string& collatingPer1000;          // Edit17
    const std::string& foldingSetUp;              // Edit21
    const std::string& foldingPer1000;            // Edit22
    const std::string& roundCornersSetUp;         // Edit4
    const std::string& roundCornersPer1000;       // Edit5
    const std::string& drillingSetUp;             // Edit15
    const std::string& drillingPerDrill;          // Edit20
    const std::string& guillotiningSetUp;         // Edit1
    const std::string& guillotiningPerCut;        // Edit32
    // Wide format guillotining and cutting, per hour (Edit28).
    const std::string& wideFormatCuttingHourly;
    const std::string& laminationSetUp;       // Edit3
    const std::string& laminationRollChange;  // Edit2: changing both rolls
    const std::string& easyMixInk;            // Edit24
    const std::string& hardMixInk;            // Edit10
    // Existing plates, searching included (Edit26).
    const std::string& existingPlates;
};

Costs costs();

// The print modes of the wide-format press last priced, kept in the hidden TForm1a's lists: names,
// costing methods, costs, and "name, cost per method" lines.
struct PrintModeLists {
    forms::TStringList& names;
    forms::TStringList& methods;
    forms::TStringList& costs;
    forms::TStringList& lines;
};
PrintModeLists printModeLists();

}  // namespace costing
