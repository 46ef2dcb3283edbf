#include "windows/guided/form48.h"

#include "forms/std_controls.h"

#include <algorithm>

TForm48* Form48 = nullptr;

const std::array<std::array<TForm48::EditMember, 15>, 12> TForm48::kInkCells = {{
    {{
        &TForm48::Ink1_1, &TForm48::Ink1_2, &TForm48::Ink1_3, &TForm48::Ink1_4, &TForm48::Ink1_5, &TForm48::Ink1_6,
        &TForm48::Ink1_7, &TForm48::Ink1_8, &TForm48::Ink1_9, &TForm48::Ink1_10, &TForm48::Ink1_11, &TForm48::Ink1_12,
        &TForm48::Ink1_13, &TForm48::Ink1_14, &TForm48::Ink1_15,
    }},
    {{
        &TForm48::Ink2_1, &TForm48::Ink2_2, &TForm48::Ink2_3, &TForm48::Ink2_4, &TForm48::Ink2_5, &TForm48::Ink2_6,
        &TForm48::Ink2_7, &TForm48::Ink2_8, &TForm48::Ink2_9, &TForm48::Ink2_10, &TForm48::Ink2_11, &TForm48::Ink2_12,
        &TForm48::Ink2_13, &TForm48::Ink2_14, &TForm48::Ink2_15,
    }},
    {{
        &TForm48::Ink3_1, &TForm48::Ink3_2, &TForm48::Ink3_3, &TForm48::Ink3_4, &TForm48::Ink3_5, &TForm48::Ink3_6,
        &TForm48::Ink3_7, &TForm48::Ink3_8, &TForm48::Ink3_9, &TForm48::Ink3_10, &TForm48::Ink3_11, &TForm48::Ink3_12,
        &TForm48::Ink3_13, &TForm48::Ink3_14, &TForm48::Ink3_15,
    }},
    {{
        &TForm48::Ink4_1, &TForm48::Ink4_2, &TForm48::Ink4_3, &TForm48::Ink4_4, &TForm48::Ink4_5, &TForm48::Ink4_6,
        &TForm48::Ink4_7, &TForm48::Ink4_8, &TForm48::Ink4_9, &TForm48::Ink4_10, &TForm48::Ink4_11, &TForm48::Ink4_12,
        &TForm48::Ink4_13, &TForm48::Ink4_14, &TForm48::Ink4_15,
    }},
    {{
        &TForm48::Ink5_1, &TForm48::Ink5_2, &TForm48::Ink5_3, &TForm48::Ink5_4, &TForm48::Ink5_5, &TForm48::Ink5_6,
        &TForm48::Ink5_7, &TForm48::Ink5_8, &TForm48::Ink5_9, &TForm48::Ink5_10, &TForm48::Ink5_11, &TForm48::Ink5_12,
        &TForm48::Ink5_13, &TForm48::Ink5_14, &TForm48::Ink5_15,
    }},
    {{
        &TForm48::Ink6_1, &TForm48::Ink6_2, &TForm48::Ink6_3, &TForm48::Ink6_4, &TForm48::Ink6_5, &TForm48::Ink6_6,
        &TForm48::Ink6_7, &TForm48::Ink6_8, &TForm48::Ink6_9, &TForm48::Ink6_10, &TForm48::Ink6_11, &TForm48::Ink6_12,
        &TForm48::Ink6_13, &TForm48::Ink6_14, &TForm48::Ink6_15,
    }},
    {{
        &TForm48::Ink7_1, &TForm48::Ink7_2, &TForm48::Ink7_3, &TForm48::Ink7_4, &TForm48::Ink7_5, &TForm48::Ink7_6,
        &TForm48::Ink7_7, &TForm48::Ink7_8, &TForm48::Ink7_9, &TForm48::Ink7_10, &TForm48::Ink7_11, &TForm48::Ink7_12,
        &TForm48::Ink7_13, &TForm48::Ink7_14, &TForm48::Ink7_15,
    }},
    {{
        &TForm48::Ink8_1, &TForm48::Ink8_2, &TForm48::Ink8_3, &TForm48::Ink8_4, &TForm48::Ink8_5, &TForm48::Ink8_6,
        &TForm48::Ink8_7, &TForm48::Ink8_8, &TForm48::Ink8_9, &TForm48::Ink8_10, &TForm48::Ink8_11, &TForm48::Ink8_12,
        &TForm48::Ink8_13, &TForm48::Ink8_14, &TForm48::Ink8_15,
    }},
    {{
        &TForm48::Ink9_1, &TForm48::Ink9_2, &TForm48::Ink9_3, &TForm48::Ink9_4, &TForm48::Ink9_5, &TForm48::Ink9_6,
        &TForm48::Ink9_7, &TForm48::Ink9_8, &TForm48::Ink9_9, &TForm48::Ink9_10, &TForm48::Ink9_11, &TForm48::Ink9_12,
        &TForm48::Ink9_13, &TForm48::Ink9_14, &TForm48::Ink9_15,
    }},
    {{
        &TForm48::Ink10_1, &TForm48::Ink10_2, &TForm48::Ink10_3, &TForm48::Ink10_4, &TForm48::Ink10_5,
        &TForm48::Ink10_6, &TForm48::Ink10_7, &TForm48::Ink10_8, &TForm48::Ink10_9, &TForm48::Ink10_10,
        &TForm48::Ink10_11, &TForm48::Ink10_12, &TForm48::Ink10_13, &TForm48::Ink10_14, &TForm48::Ink10_15,
    }},
    {{
        &TForm48::Ink11_1, &TForm48::Ink11_2, &TForm48::Ink11_3, &TForm48::Ink11_4, &TForm48::Ink11_5,
        &TForm48::Ink11_6, &TForm48::Ink11_7, &TForm48::Ink11_8, &TForm48::Ink11_9, &TForm48::Ink11_10,
        &TForm48::Ink11_11, &TForm48::Ink11_12, &TForm48::Ink11_13, &TForm48::Ink11_14, &TForm48::Ink11_15,
    }},
    {{
        &TForm48::Ink12_1, &TForm48::Ink12_2, &TForm48::Ink12_3, &TForm48::Ink12_4, &TForm48::Ink12_5,
        &TForm48::Ink12_6, &TForm48::Ink12_7, &TForm48::Ink12_8, &TForm48::Ink12_9, &TForm48::Ink12_10,
        &TForm48::Ink12_11, &TForm48::Ink12_12, &TForm48::Ink12_13, &TForm48::Ink12_14, &TForm48::Ink12_15,
    }},
}};

const std::array<std::array<TForm48::EditMember, 26>, 4> TForm48::kCostCells = {{
    {{
        &TForm48::Edit_e13g, &TForm48::Edit_e1, &TForm48::Edit_e2, &TForm48::Edit_e5, &TForm48::Edit_e9,
        &TForm48::Edit_e3, &TForm48::Edit_e6, &TForm48::Edit_e13b, &TForm48::Edit_e7, &TForm48::Edit_e11,
        &TForm48::Edit_e13e, &TForm48::Edit_e8, &TForm48::Edit_e13i, &TForm48::Edit_e4, &TForm48::Edit_e12,
        &TForm48::Edit_e10, &TForm48::Edit_e13, &TForm48::Edit_e13c, &TForm48::Edit_e15, &TForm48::Edit_e13d,
        &TForm48::Edit_e13j, &TForm48::Edit_e13a, &TForm48::Edit_e13h, &TForm48::Edit_e20, &TForm48::Edit_e14m,
        &TForm48::Edit_e14,
    }},
    {{
        &TForm48::Edit_f13g, &TForm48::Edit_f1, &TForm48::Edit_f2, &TForm48::Edit_f5, &TForm48::Edit_f9,
        &TForm48::Edit_f3, &TForm48::Edit_f6, &TForm48::Edit_f13b, &TForm48::Edit_f7, &TForm48::Edit_f11,
        &TForm48::Edit_f13e, &TForm48::Edit_f8, &TForm48::Edit_f13i, &TForm48::Edit_f4, &TForm48::Edit_f12,
        &TForm48::Edit_f10, &TForm48::Edit_f13, &TForm48::Edit_f13c, &TForm48::Edit_f15, &TForm48::Edit_f13d,
        &TForm48::Edit_f13j, &TForm48::Edit_f13a, &TForm48::Edit_f13h, &TForm48::Edit_f20, &TForm48::Edit_f14m,
        &TForm48::Edit_f14,
    }},
    {{
        &TForm48::Edit_g13g, &TForm48::Edit_g1, &TForm48::Edit_g2, &TForm48::Edit_g5, &TForm48::Edit_g9,
        &TForm48::Edit_g3, &TForm48::Edit_g6, &TForm48::Edit_g13b, &TForm48::Edit_g7, &TForm48::Edit_g11,
        &TForm48::Edit_g13e, &TForm48::Edit_g8, &TForm48::Edit_g13i, &TForm48::Edit_g4, &TForm48::Edit_g12,
        &TForm48::Edit_g10, &TForm48::Edit_g13, &TForm48::Edit_g13c, &TForm48::Edit_g15, &TForm48::Edit_g13d,
        &TForm48::Edit_g13j, &TForm48::Edit_g13a, &TForm48::Edit_g13h, &TForm48::Edit_g20, &TForm48::Edit_g14m,
        &TForm48::Edit_g14,
    }},
    {{
        &TForm48::Edit_c13g, &TForm48::Edit_c1, &TForm48::Edit_c2, &TForm48::Edit_c5, &TForm48::Edit_c9,
        &TForm48::Edit_c3, &TForm48::Edit_c6, &TForm48::Edit_c13b, &TForm48::Edit_c7, &TForm48::Edit_c11,
        &TForm48::Edit_c13e, &TForm48::Edit_c8, &TForm48::Edit_c13i, &TForm48::Edit_c4, &TForm48::Edit_c12,
        &TForm48::Edit_c10, &TForm48::Edit_c13, &TForm48::Edit_c13c, &TForm48::Edit_c15, &TForm48::Edit_c13d,
        &TForm48::Edit_c13j, &TForm48::Edit_c13a, &TForm48::Edit_c13h, &TForm48::Edit_c20, &TForm48::Edit_c14m,
        &TForm48::Edit_c14,
    }},
}};

const std::array<forms::TPanel* TForm48::*, 18> TForm48::kStepPanels = {
    &TForm48::Panel1,  &TForm48::Panel2,  &TForm48::Panel3,  &TForm48::Panel4,  &TForm48::Panel5,  &TForm48::Panel6,
    &TForm48::Panel7,  &TForm48::Panel8,  &TForm48::Panel9,  &TForm48::Panel10, &TForm48::Panel11, &TForm48::Panel12,
    &TForm48::Panel13, &TForm48::Panel14, &TForm48::Panel15, &TForm48::Panel16, &TForm48::Panel17, &TForm48::Panel18,
};

TForm48::TForm48(forms::TComponent* owner) : forms::TForm(owner, "TForm48", "Form48") {
    buildFrame();
    buildTrails();
    buildRunStep();
    buildPrePressStep();
    buildGeneralStep();
    buildColorsStep();
    buildFilmStep();
    buildInkStep();
    buildDigitalStep();
    buildWideFormatStep();
    buildDocketStep();
    buildStockStep();
    buildBooksStep();
    buildSpecReq1Step();
    buildSpecReq2Step();
    buildFinishingStep();
    buildOutworkStep();
    buildPackagingStep();
    buildCostPage();
    for (std::string_view key : kCostRowKeys)
        for (char column : kCostColumns)
            costCell(column, key)->OnChange = [this](forms::TObject* sender) { costCellChange(sender); };
}

forms::TEdit* TForm48::inkCell(int row, int column) const {
    if (row < 1 || row > 12 || column < 1 || column > 15) return nullptr;
    return this->*kInkCells[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

forms::TEdit* TForm48::costCell(char column, std::string_view key) const {
    const size_t col = kCostColumns.find(column);
    const auto row = std::find(kCostRowKeys.begin(), kCostRowKeys.end(), key);
    if (col == std::string_view::npos || row == kCostRowKeys.end()) return nullptr;
    return this->*kCostCells[col][static_cast<size_t>(row - kCostRowKeys.begin())];
}

forms::TPanel* TForm48::stepPanel(int n) const {
    if (n < 1 || n > 18) return nullptr;
    return this->*kStepPanels[static_cast<size_t>(n - 1)];
}
