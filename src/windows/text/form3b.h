#pragma once

#include "forms/form.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TRichEdit;
class TTabSheet;
class TToolBar;
class TToolButton;
class TUpDown;
}  // namespace forms

namespace paperwork {
class RichToolbar;
}

// The text report editor: the name, variable type and three rich-text bands (Header, Individual
// Jobs, Footer) of the text report in CurrentReportSlot. The Create Manually and Modify commands
// of the main window show it modally; its OK saves the report into its slot before it closes, and
// its Preview saves and then shows the merge in the View/Edit Report window. The settings read
// gives the bands the report font.
class TForm3b : public forms::TForm {
public:
    explicit TForm3b(forms::TComponent* owner);
    ~TForm3b() override;

    forms::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    // The report's name and variable type; the paperwork commands set them before it is shown.
    forms::TEdit* Edit1 = nullptr;
    forms::TComboBox* ComboBox1 = nullptr;

    forms::TPageControl* PageControl1 = nullptr;
    forms::TTabSheet *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    forms::TToolBar *ToolBar1 = nullptr, *ToolBar2 = nullptr, *ToolBar3 = nullptr;

    // The three bands (header, individual jobs, footer), each with its font name and size boxes.
    forms::TComboBox* FontName = nullptr;
    forms::TComboBox* FontName1 = nullptr;
    forms::TComboBox* FontName2 = nullptr;
    forms::TEdit* FontSize = nullptr;
    forms::TEdit* FontSize1 = nullptr;
    forms::TEdit* FontSize2 = nullptr;
    forms::TUpDown* UpDown1 = nullptr;
    forms::TUpDown* UpDown2 = nullptr;
    forms::TUpDown* UpDown3 = nullptr;
    forms::TRichEdit* Editor = nullptr;
    forms::TRichEdit* Editor1 = nullptr;
    forms::TRichEdit* Editor2 = nullptr;

    // Header band tool bar.
    forms::TToolButton *CutButton = nullptr, *CopyButton = nullptr, *UndoButton = nullptr, *PasteButton = nullptr,
                       *BoldButton = nullptr, *ItalicButton = nullptr, *UnderlineButton = nullptr, *LeftAlign = nullptr,
                       *CenterAlign = nullptr, *RightAlign = nullptr, *BulletsButton = nullptr, *ToolButton18 = nullptr,
                       *ToolButton3 = nullptr;
    // Individual Jobs band tool bar.
    forms::TToolButton *ToolButton4 = nullptr, *ToolButton5 = nullptr, *ToolButton6 = nullptr, *ToolButton7 = nullptr,
                       *BoldButton1 = nullptr, *ItalicButton1 = nullptr, *UnderlineButton1 = nullptr,
                       *LeftAlign1 = nullptr, *CenterAlign1 = nullptr, *RightAlign1 = nullptr,
                       *BulletsButton1 = nullptr, *ToolButton19 = nullptr, *ToolButton25 = nullptr;
    // Footer band tool bar.
    forms::TToolButton *ToolButton26 = nullptr, *ToolButton27 = nullptr, *ToolButton28 = nullptr,
                       *ToolButton29 = nullptr, *BoldButton2 = nullptr, *ItalicButton2 = nullptr,
                       *UnderlineButton2 = nullptr, *LeftAlign2 = nullptr, *CenterAlign2 = nullptr,
                       *RightAlign2 = nullptr, *BulletsButton2 = nullptr, *ToolButton21 = nullptr,
                       *ToolButton43 = nullptr;

    // The bands' context menus.
    forms::TPopupMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr;
    forms::TMenuItem *Delete1 = nullptr, *CutToClipboard1 = nullptr, *CopyToClipboard1 = nullptr,
                     *PasteFromClipboard1 = nullptr;
    forms::TMenuItem *Clear1 = nullptr, *CuttoClipboard2 = nullptr, *CopytoClipboard2 = nullptr,
                     *PastetoClipboard1 = nullptr;
    forms::TMenuItem *Clear2 = nullptr, *Cut1 = nullptr, *CopytoClipboard3 = nullptr, *PastetoClipboard2 = nullptr;

    // "OK" (checks, then saves, then closes), "Cancel" and "Preview...".
    forms::TButton *Button1 = nullptr, *Button2 = nullptr, *Button4 = nullptr;

    // Registers CurrentReportSlot from Edit1 and ComboBox1 as a text slot, with its menu entries;
    // writes nothing to disk. Slots outside 1..12 change nothing.
    void OK2();
    // Saves the report into CurrentReportSlot through paperwork::saveReport: the three bands, the
    // registration and settings.dat, or nothing at all. True when saved; CurrentReportSlot then
    // names the slot it went to.
    bool OKroutine();
    // The OK checks: ModalResult mrOk when all pass, else none, with the first failure's message.
    void Button1Routine();
    // The Insert Variable entry of the Header and Footer bands, for InsertVariableTarget.
    void variableset1();

    void FormShow(forms::TObject* Sender);
    void FormPaint(forms::TObject* Sender);
    void Edit1Change(forms::TObject* Sender);
    void PageControl1Change(forms::TObject* Sender);
    void Button1Click(forms::TObject* Sender);
    void Button4Click(forms::TObject* Sender);
    void ToolButton3Click(forms::TObject* Sender);
    void ToolButton25Click(forms::TObject* Sender);
    void ToolButton43Click(forms::TObject* Sender);

    // The band commands; each finds its band from the control that sent it.
    void CutClick(forms::TObject* Sender);
    void CopyClick(forms::TObject* Sender);
    void PasteClick(forms::TObject* Sender);
    void UndoClick(forms::TObject* Sender);
    void ClearClick(forms::TObject* Sender);
    void TableElementClick(forms::TObject* Sender);
    void FontNameChange(forms::TObject* Sender);
    void FontSizeChange(forms::TObject* Sender);
    void StyleButtonClick(forms::TObject* Sender);
    void AlignButtonClick(forms::TObject* Sender);
    void BulletsButtonClick(forms::TObject* Sender);
    void EditorSelectionChange(forms::TObject* Sender);
    void EditorChange(forms::TObject* Sender);

    // The tool bar of band 0 (Header), 1 (Individual Jobs) or 2 (Footer).
    paperwork::RichToolbar& toolbar(int band) { return *toolbars_.at(static_cast<std::size_t>(band)); }

    // One band page's controls, by member and name (form3b_layout.cpp).
    struct BandParts;

private:
    void buildNameRow();
    void buildBand(const BandParts& parts, int band);
    void buildButtons();
    void wire();
    void wireBand(const BandParts& parts);
    // The band of a tool button, box, editor or menu item of the bands.
    int bandOf(forms::TObject* sender) const;
    forms::TRichEdit* editorOf(int band) const;
    bool typeChosen() const;
    // OK checks 3 and 4, which Preview runs too: false after the failure's message and focus.
    bool fontAndTitleChecks();
    // The notes of Preview about what the job in hand cannot show.
    void previewNotes();
    void showInsertVariable();

    std::array<std::unique_ptr<paperwork::RichToolbar>, 3> toolbars_;
    std::map<const forms::TObject*, int> bandOfControl_;
    // The title that CurrentReportSlot held when the window opened, or when this window last saved
    // it: a save checks under the lock that the slot still holds it.
    std::string slotTitleAtOpen_;
};

extern TForm3b* Form3b;
