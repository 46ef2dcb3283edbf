#pragma once

#include "forms/form.h"

#include <string>
#include <utility>
#include <vector>

namespace forms {
class TButton;
class TCheckBox;
class TImage;
class TLabel;
class TMemo;
class TShape;
}  // namespace forms

// The welcome window: the main window's refresh timer shows it modally, at most once per run,
// while the setting "Show Startup Dialog Box:" is "Yes". It says how this copy is preset (country,
// currency, tax, units) and links to the first set-up tasks: settings, costs, the address-book
// import, the next job number and the default paperwork.
class TForm18 : public forms::TForm {
public:
    explicit TForm18(forms::TComponent* owner);

    // Fills the texts and links for the edition and the settings, lays the window out for the
    // country, marks the window as shown for the run and warns of a large screen font.
    void FormShow(forms::TObject* Sender);
    void FormMouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    // "Close": a ticked "Don't show this dialog box again" is stored in the settings first.
    void Button2Click(forms::TObject* Sender);

    // The links. "Change Default Settings" and "Change Default Costs" open their windows as the
    // menus do (the settings read at the click), and only while the settings may be written.
    void Label4Click(forms::TObject* Sender);
    void Label5Click(forms::TObject* Sender);
    void Label13Click(forms::TObject* Sender);
    void Label14Click(forms::TObject* Sender);
    void Label8Click(forms::TObject* Sender);
    void Label15Click(forms::TObject* Sender);
    void Label10Click(forms::TObject* Sender);
    void Label26Click(forms::TObject* Sender);
    void Label27Click(forms::TObject* Sender);
    void Label9Click(forms::TObject* Sender);
    void Label28Click(forms::TObject* Sender);
    void Label32Click(forms::TObject* Sender);
    void Label12Click(forms::TObject* Sender);
    void Label25Click(forms::TObject* Sender);
    void Label34Click(forms::TObject* Sender);

    // The strip at the top, shown in the Quellvane edition only.
    forms::TImage* Image1 = nullptr;
    // The heading; it names the edition as the caption does.
    forms::TLabel* Label1 = nullptr;
    // Greeting and country, currency and tax, units; then "version from" and the product's page.
    forms::TLabel *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr, *Label33 = nullptr, *Label34 = nullptr;
    forms::TMemo* Memo1 = nullptr;
    // Outlines of the "Settings", "Default Paperwork (Reports)" and "Free Setup Support" boxes.
    forms::TShape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr;
    forms::TLabel *Label2 = nullptr, *Label3 = nullptr, *Label16 = nullptr;
    // "Change Default Settings", "Change Default Costs", "Import Address Book", "Next Available Job No".
    forms::TLabel *Label4 = nullptr, *Label5 = nullptr, *Label13 = nullptr, *Label14 = nullptr;
    // The count of reports and the line above the links.
    forms::TLabel *Label6 = nullptr, *Label7 = nullptr;
    // The links of report slots 1 to 8, in slot order as reportLinks() lists them.
    forms::TLabel *Label8 = nullptr, *Label15 = nullptr, *Label10 = nullptr, *Label26 = nullptr, *Label27 = nullptr,
                  *Label9 = nullptr, *Label28 = nullptr, *Label32 = nullptr;
    // "To add more reports " and its link "Please Click Here".
    forms::TLabel *Label11 = nullptr, *Label12 = nullptr;
    // The support box's text and its mail link.
    forms::TLabel *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label25 = nullptr;
    forms::TCheckBox* CheckBox1 = nullptr;
    forms::TButton* Button2 = nullptr;

    // The report links of slots 1 to 8.
    std::vector<forms::TLabel*> reportLinks() const;
    // The address the support link mails: the maker's, or the reseller firm's once the window has
    // been shown in the Quellvane edition.
    const std::string& supportAddress() const { return supportAddress_; }

private:
    void buildGreeting();
    void buildSettingsBox();
    void buildPaperworkBox();
    void buildSupportBox();
    void wire();
    void showEdition();
    void showReports();
    void showPresets();
    void colourBoxes();
    void fitToCountry();
    void warnOfLargeFont();

    std::string supportAddress_;
    // The window's height and its controls' tops as built.
    int builtHeight_ = 0;
    std::vector<std::pair<forms::TControl*, int>> builtTops_;
};

extern TForm18* Form18;
