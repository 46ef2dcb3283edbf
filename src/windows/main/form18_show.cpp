// The welcome window's showing and its links.
#include "forms/canvas.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/email_link.h"
#include "rtl/text.h"
#include "startup/path_file.h"
#include "startup/run_state.h"
#include "startup/settings_file.h"
#include "startup/web_addresses.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/main/form18.h"
#include "windows/main/form29.h"
#include "forms/web_links.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <array>
#include <string>

namespace {

constexpr forms::TColor kOutlineGrey = forms::RGB(150, 150, 150);
constexpr forms::TColor kPaleYellow = forms::RGB(255, 255, 170);
// How far the "uss" and "uks" layouts close up the lines they leave out.
constexpr int kHiddenLinesHeight = 32;

std::string countryName(const std::string& code) {
    static const std::array<std::pair<const char*, const char*>, 6> kCountries = {{
        {"uk", "United Kingdom"},
        {"ca", "Canada"},
        {"sa", "South Africa"},
        {"au", "Australia"},
        {"nz", "New Zealand"},
        {"al", "the Year/Month/Day format date and"},
    }};
    for (const auto& [c, name] : kCountries)
        if (code == c) return name;
    return "United States";
}

std::string countWord(int n) {
    static const char* const kWords[] = {"none",  "one",   "two",  "three", "four",   "five",  "six",
                                         "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    return n >= 0 && n <= 12 ? kWords[n] : std::to_string(n);
}

// "Print/Edit " + title + "..." gives the title.
std::string reportTitle(const std::string& printCaption) {
    constexpr std::size_t kPrefix = 11, kSuffix = 3;
    if (printCaption.size() <= kPrefix + kSuffix) return {};
    return printCaption.substr(kPrefix, printCaption.size() - kPrefix - kSuffix);
}

std::array<forms::TMenuItem*, 12> printItems() {
    TForm1& m = *Form1;
    return {m.pep1, m.pep2, m.pep3, m.pep4, m.pep5, m.pep6, m.pep7, m.pep8, m.pep9, m.pep10, m.pep11, m.pep12};
}

}  // namespace

// Every showing starts from the layout the window was built with, so that showing it again never
// moves a control twice. The steps run in this order: the Quellvane layout first, so that the country's layout moves
// the controls from where the edition put them.
void TForm18::FormShow(forms::TObject*) {
    setHeight(builtHeight_);
    for (const auto& [control, top] : builtTops_) control->setTop(top);
    for (forms::TControl* c : {Label30, Label31, Label33, Label34, Label28, Label32}) c->setVisible(true);
    Image1->setVisible(false);
    supportAddress_ = startup::web::kMakerSupportMail;

    showEdition();
    showReports();
    Form1->allpanels();
    if (startup::DigitalEdition()) {
        Label28->setVisible(false);
        Label32->setVisible(false);
    }
    showPresets();
    Form1->WelcomeShown = true;
    colourBoxes();
    fitToCountry();
    Label25->setCaption(supportAddress_);
    warnOfLargeFont();
}

void TForm18::showEdition() {
    if (!startup::run().ResellerEdition) return;
    setCaption("Welcome to  Quellvane");
    Label1->setCaption("Welcome to  Quellvane");
    for (forms::TControl* c : {Label31, Label33, Label34}) c->setVisible(false);
    Image1->setVisible(true);
    Label1->setTop(50);
    Label29->setTop(80);
    Label30->setTop(96);
    supportAddress_ = startup::web::kResellerSupportMail;
}

void TForm18::showReports() {
    const std::array<forms::TMenuItem*, 12> items = printItems();
    const std::vector<forms::TLabel*> links = reportLinks();
    for (std::size_t i = 0; i < links.size(); ++i) links[i]->setCaption(reportTitle(items[i]->Caption()));
    int shown = 0;
    for (forms::TMenuItem* item : items) shown += item->Visible() ? 1 : 0;
    Label6->setCaption("There are " + countWord(shown) + " different reports already setup");
}

void TForm18::showPresets() {
    const std::string country = countryName(Form1b->Label7->Caption());
    if (startup::DigitalEdition())
        Label29->setCaption("Thank you for downloading " +
                            std::string(startup::run().ResellerEdition ? "Quellvane" : "Digivane") +
                            ". This version has been preset for " + country);
    else
        Label29->setCaption("Thank you for downloading Pressvane. This version has been preset for " + country);
    const TForm4& s = *Form4;
    Label30->setCaption("with a currency prefix of '" + rtl::Trim(s.Edit141->Text()) + "' and " +
                        rtl::Trim(s.Edit7->Text()) + " (" + rtl::Trim(s.Edit8->Text()) + ") set at " +
                        rtl::Trim(s.Edit9->Text()) + "%.");
    Label31->setCaption(s.ComboBox32->Text() == "Imperial"
                            ? "Please note this copy is setup for Imperial Units. If you need a version with Metric "
                              "Units, please download a Metric"
                            : "Please note this copy is setup for Metric Units. If you need a version with Imperial "
                              "Units, please download an Imperial");
}

void TForm18::colourBoxes() {
    for (forms::TShape* box : {Shape1, Shape2, Shape3}) {
        forms::TPen pen = box->Pen();
        pen.Color = kOutlineGrey;
        box->setPen(pen);
    }
    for (forms::TShape* box : {Shape1, Shape2}) box->setBrush({forms::clBtnFace, forms::TBrushStyle::bsClear});
    Shape3->setBrush({kPaleYellow, forms::TBrushStyle::bsSolid});
    for (forms::TLabel* text : {Label16, Label17, Label18, Label19, Label25}) {
        text->setTransparent(false);
        text->setColor(kPaleYellow);
    }
}

// The "uss" and "uks" copies show no currency, units or web lines: what follows them closes up.
void TForm18::fitToCountry() {
    const std::string code = Form1b->Label7->Caption();
    if (code != "uss" && code != "uks") return;
    const int below = Label34->Top() + Label34->Height();
    for (forms::TControl* c : {Label30, Label31, Label33, Label34}) c->setVisible(false);
    for (int i = 0; i < ControlCount(); ++i) {
        forms::TControl* c = Controls(i);
        if (c->Top() >= below) c->setTop(c->Top() - kHiddenLinesHeight);
    }
    setHeight(Height() - kHiddenLinesHeight);
}

// The window is laid out for 96 pixels per inch; a larger screen font clips its texts. Linux
// desktops scale fonts through their display settings, so that is where the advice points.
void TForm18::warnOfLargeFont() {
    const int dpi = startup::run().ScreenDpi;
    if (dpi <= 100) return;
    forms::MessageDlg("The font size on your computer is currently set to " + std::to_string(dpi) +
                          "dpi which will cause problems with the display of this software product.\n\r\n\r"
                          "For this software product to display correctly, please set the display scaling of "
                          "your desktop to 100% (96dpi). This can be done in the display settings of your desktop.",
                      forms::TMsgDlgType::mtError, forms::mbOK);
}

void TForm18::FormMouseMove(forms::TObject*, forms::TShiftState, int, int) { Form1->LastPointerY = 100; }

void TForm18::Button2Click(forms::TObject*) {
    if (CheckBox1->Checked()) {
        Form4->ComboBox31->setText("No");
        startup::settingswrite();
    }
    Close();
}

// The settings a window shows and the files its OK compares with are read together, at the click,
// as the menus read them: a colleague's save since the welcome window came up is what the window
// shows, never something its OK overwrites unasked.
void TForm18::Label4Click(forms::TObject*) {
    startup::run().QuietLocks = false;
    Form4->PageControl1->setActivePage(Form4->TabSheet7);
    if (startup::run().ReadWriteMode) openSettingsDetails(Form4->TabSheet7, true);
}

void TForm18::Label5Click(forms::TObject*) {
    startup::run().QuietLocks = false;
    Form9->PageControl1->setActivePage(Form9->TabSheet1);
    if (startup::run().ReadWriteMode) openCostDetails(Form9->TabSheet1);
}

void TForm18::Label13Click(forms::TObject* Sender) { Form1->ImportData1Click(Sender); }

void TForm18::Label14Click(forms::TObject*) {
    if (Form29->ShowModal() == forms::mrOk) Form29->OKroutine();
}

void TForm18::Label8Click(forms::TObject* Sender) { Form1->rep1Click(Sender); }
void TForm18::Label15Click(forms::TObject* Sender) { Form1->rep2Click(Sender); }
void TForm18::Label10Click(forms::TObject* Sender) { Form1->rep3Click(Sender); }
void TForm18::Label26Click(forms::TObject* Sender) { Form1->rep4Click(Sender); }
void TForm18::Label27Click(forms::TObject* Sender) { Form1->rep5Click(Sender); }
void TForm18::Label9Click(forms::TObject* Sender) { Form1->rep6Click(Sender); }
void TForm18::Label28Click(forms::TObject* Sender) { Form1->rep7Click(Sender); }
void TForm18::Label32Click(forms::TObject* Sender) { Form1->rep8Click(Sender); }

void TForm18::Label12Click(forms::TObject* Sender) { Form1->CreateUsingGraphicInterfaceRecommended1Click(Sender); }

// The subject names the edition; the Quellvane subject keeps the blank it has always begun with.
void TForm18::Label25Click(forms::TObject*) {
    const char* subject = !startup::DigitalEdition()       ? "Pressvane Setup Enquiry"
                          : startup::run().ResellerEdition ? " Quellvane Setup Enquiry"
                                                           : "Digivane Setup Enquiry";
    weblinks::openMailMessage(jobs::mailtoLink(supportAddress_, subject), supportAddress_);
}

void TForm18::Label34Click(forms::TObject*) { weblinks::openWebPage(startup::web::kProductPage); }
