#pragma once

#include <array>
#include <string>

#include "windows/settings/item_dialog.h"

namespace forms {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
}  // namespace forms

// The press dialog: adds or edits one press of the Settings Details window's press list, opened
// modally by the press Add and Edit buttons of the Settings Details and Cost Details windows
// (openAdd, openEdit). A press is a mechanical press priced by the hour, a digital printer priced
// by click rates in four run tiers, or a wide-format printer priced by its printing modes; the
// dialog shows the options group of the chosen method and keeps the others' values. The caption is
// the mode ("Add Press/Digital Printer Detail", "Edit Press/Digital Printer Detail", or "Digital
// Printer" in place of "Press/Digital Printer" in the Digivane edition); the contract it shares
// with the other costed item dialogs is in item_dialog.h. Created once: fields keep what the last
// opener or user left.
class TForm11 : public item_dialog::ItemDialog {
public:
    explicit TForm11(forms::TComponent* owner);

    // "Press/Digital Printer *:" (Digivane: "Digital Printer *:"), the press's name.
    forms::TLabel* Label1 = nullptr;
    forms::TEdit* Edit1 = nullptr;
    // "Printing Method *:": "Mechanical Press", "Digital Printing", "Wide Format Printing".
    forms::TLabel* Label16 = nullptr;
    forms::TComboBox* ComboBox3 = nullptr;

    // "Mechanical Press Options:": Edit2 hourly charge rate (Label2), Edit3 maximum impressions
    // per hour (Label5), ComboBox1 colours "1".."12" (Label4), ComboBox2 perfecting "Yes"/"No"
    // (Label6), Edit6 make-ready cost per plate, Edit24 Edit25 wash-ups after a light and a dark
    // colour.
    forms::TGroupBox* GroupBox1 = nullptr;
    forms::TLabel *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    forms::TEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit6 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr;
    forms::TComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;

    // "Digital Printing Options:": the run thresholds Edit9 Edit10 Edit11 between the four tier
    // columns, whose captions Label22 Label23 Label25 Label27 follow them; the click rates of the
    // tiers left to right, B/W at 5% (Edit4..Edit4c) and 100% (Edit7..Edit7c), colour at 5%
    // (Edit5..Edit5c) and 100% (Edit8..Edit8c).
    forms::TGroupBox* GroupBox2 = nullptr;
    forms::TEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr;
    forms::TLabel *Label22 = nullptr, *Label23 = nullptr, *Label25 = nullptr, *Label27 = nullptr;
    forms::TEdit *Edit4 = nullptr, *Edit4a = nullptr, *Edit4b = nullptr, *Edit4c = nullptr;
    forms::TEdit *Edit7 = nullptr, *Edit7a = nullptr, *Edit7b = nullptr, *Edit7c = nullptr;
    forms::TEdit *Edit5 = nullptr, *Edit5a = nullptr, *Edit5b = nullptr, *Edit5c = nullptr;
    forms::TEdit *Edit8 = nullptr, *Edit8a = nullptr, *Edit8b = nullptr, *Edit8c = nullptr;

    // "Wide Format Printing Options:": Edit12 cost per metre (never shown, kept in the options),
    // Edit13 setup cost, Edit14 maximum roll width with its unit caption Label14; the printing
    // modes as lines in ListBox7 with name, costing method and cost in the hidden ListBox1..3 at
    // the same index; ComboBox7 "Default:" offers the lines. Button21..23 add, edit and delete a
    // mode through the printing-mode dialog.
    forms::TGroupBox* GroupBox3 = nullptr;
    forms::TLabel *Label33 = nullptr, *Label34 = nullptr, *Label14 = nullptr;
    forms::TEdit *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;
    forms::TListBox *ListBox7 = nullptr, *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr;
    forms::TComboBox* ComboBox7 = nullptr;
    forms::TButton *Button21 = nullptr, *Button22 = nullptr, *Button23 = nullptr;

    // Hidden: OpenerLabel ("form4" or "form9") and DefaultMarker.
    forms::TLabel* Label3 = nullptr;
    forms::TLabel* Label15 = nullptr;
    // "Labor Calculator...".
    forms::TButton* Button27 = nullptr;

    // The groups at one place, the current method's shown; the default's items from the mode
    // lines; the roll width's unit by the measurement system.
    void FormShow(forms::TObject* Sender);
    // A method that is no item: an error box; otherwise only its group shows. No field changes.
    void ComboBox3Change(forms::TObject* Sender);
    void ComboBox2Change(forms::TObject* Sender);
    // The tier captions of a threshold, on every change, from code too: a text that is no whole
    // number takes the focus, is refused and loses its last character.
    void Edit9Change(forms::TObject* Sender);
    void Edit10Change(forms::TObject* Sender);
    void Edit11Change(forms::TObject* Sender);
    // Printing modes: add (at most twelve), edit the selected one, delete it unless it is the
    // default.
    void Button21Click(forms::TObject* Sender);
    void Button22Click(forms::TObject* Sender);
    void Button23Click(forms::TObject* Sender);
    // The labour calculator, whose OK sets only the Cost Details window's pre-press rate.
    void Button27Click(forms::TObject* Sender);

    // The three options groups with their methods, in the order of the method's items.
    forms::TGroupBox* groupOf(const std::string& method) const;
    // The sixteen rate fields, B/W 5%, B/W 100%, colour 5%, colour 100%, tiers left to right.
    std::array<forms::TEdit*, 16> rateFields() const;

private:
    void wire();
    // The checks of the current method in order (form11_ok.cpp). The write gives the name to every
    // stored slot whose press the run editor no longer lists, then prices the printing row of every
    // stored slot again.
    std::size_t modeSet() const override;
    item_dialog::ItemLists lists() const override;
    forms::TStringGrid& grid() const override;
    void clearFields() override;
    void fillFields(int index) override;
    std::vector<item_dialog::Check> checks() override;
    item_dialog::Item item() override;
    std::vector<std::string> gridRow(int index, const item_dialog::Item& item) const override;
    void written() override;
    void buildMechanicalGroup();
    void buildDigitalGroup();
    void buildWideFormatGroup();
    // Only the group of the method shows.
    void showGroupOf(const std::string& method);
    // The tier caption rules of the three thresholds.
    void thresholdChanged(forms::TEdit* field);
    void setTierCaptions(forms::TEdit* changed);
    bool modeLimitReached() const;
};

extern TForm11* Form11;
