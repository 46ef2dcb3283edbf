#include "windows/main/form1.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/layout.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/tree_view.h"

#include <string>

namespace {

// Geometry of the frame at its designed size; arrangePanes() stretches the panes with the window.
constexpr int kToolBarHeight = 62;
constexpr int kTitleStripHeight = 30;
constexpr int kStatusBarHeight = 20;
constexpr int kLeftPaneWidth = 250;
constexpr int kFolderHeaderHeight = 22;
constexpr int kSplitterHeight = 4;
constexpr int kAddressHeaderHeight = 24;
constexpr int kAddressListHeight = 196;
constexpr int kButtonBarHeight = 41;
constexpr int kToolPanelWidth = 74;
constexpr int kToolPanelHeight = 58;
constexpr int kGridColumns = 13;
constexpr int kGridColWidth = 90;

template <class T>
T* placed(forms::TForm* form, const char* name, forms::TWinControl* parent, int left, int top, int width,
          int height) {
    T* c = form->create<T>(name);
    if (parent != form) c->setParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

}  // namespace

forms::TNotifyEvent TForm1::bind(Handler h) {
    return [this, h](forms::TObject* sender) { (this->*h)(sender); };
}

forms::TMenuItem* TForm1::menuItem(forms::TMenuItem* parent, const std::string& name, const std::string& caption,
                                   Handler h) {
    auto* item = create<forms::TMenuItem>(name);
    item->setCaption(caption);
    parent->Add(item);
    if (h) item->OnClick = bind(h);
    return item;
}

void TForm1::buildFileMenu() {
    File1 = menuItem(MainMenu1->Items(), "File1", "&File");
    New1 = menuItem(File1, "New1", "New Quote/Job...", &TForm1::New1Click);
    OpenFile1 = menuItem(File1, "OpenFile1", "Open existing Quote/Job...", &TForm1::OpenFile1Click);
    SaveFile1 = menuItem(File1, "SaveFile1", "Save Quote/Job...", &TForm1::SaveFile1Click);
    SaveAs1 = menuItem(File1, "SaveAs1", "Save As Quote/Job...", &TForm1::SaveAs1Click);
    CloseFile1 = menuItem(File1, "CloseFile1", "Close Quote/Job...", &TForm1::CloseFile1Click);
    N1 = menuItem(File1, "N1", "-");
    OpenfromJobList1 = menuItem(File1, "OpenfromJobList1", "Open existing Quote/Job from Job List...",
                                &TForm1::OpenfromJobList1Click);
    DeleteFromJobList1 = menuItem(File1, "DeleteFromJobList1", "Delete existing Quote/Job From Job List",
                                  &TForm1::DeleteFromJobList1Click);
    N2 = menuItem(File1, "N2", "-");
    ImportJobsFromAnotherLocation1 =
        menuItem(File1, "ImportJobsFromAnotherLocation1", "Import Quotes/Jobs from Another Location...",
                 &TForm1::ImportJobsFromAnotherLocation1Click);
    ImportSettingsfromanotherLocation1 =
        menuItem(File1, "ImportSettingsfromanotherLocation1", "Import Settings from Another Location...",
                 &TForm1::ImportSettingsfromanotherLocation1Click);
    ExportQuotesJobstoAnotherLocation1 =
        menuItem(File1, "ExportQuotesJobstoAnotherLocation1", "Export Quotes/Jobs to Another Location...",
                 &TForm1::ExportQuotesJobstoAnotherLocation1Click);
    ExportSettingstoanotherLocation1 =
        menuItem(File1, "ExportSettingstoanotherLocation1", "Export Settings to Another Location...",
                 &TForm1::ExportSettingstoanotherLocation1Click);
    SychroniseSettingsJobwithRemoteLocation1 = menuItem(
        File1, "SychroniseSettingsJobwithRemoteLocation1",
        "Sychronize Quotes/Jobs && Settings with Another Location...",
        &TForm1::SychroniseSettingsJobwithRemoteLocation1Click);
    N5 = menuItem(File1, "N5", "-");
    RegenerateJobList1 =
        menuItem(File1, "RegenerateJobList1", "Regenerate Job List...", &TForm1::RegenerateJobList1Click);
    N6 = menuItem(File1, "N6", "-");
    EmailCustomer1 = menuItem(File1, "EmailCustomer1", "Email Customer", &TForm1::ToolButton8Click);
    N7 = menuItem(File1, "N7", "-");
    PrinterSetup1 = menuItem(File1, "PrinterSetup1", "Page Margins...", &TForm1::btnPrintClick);
    OpenSavedPaperwork1 =
        menuItem(File1, "OpenSavedPaperwork1", "Open Saved Paperwork", &TForm1::OpenSavedPaperwork1Click);
    TextBasedPaperwork1 = menuItem(OpenSavedPaperwork1, "TextBasedPaperwork1", "Text Based Paperwork...",
                                   &TForm1::TextBasedPaperwork1Click);
    GraphicBasedPaperwork1 = menuItem(OpenSavedPaperwork1, "GraphicBasedPaperwork1", "Graphic Based Paperwork... ",
                                      &TForm1::GraphicBasedPaperwork1Click);
    N8 = menuItem(File1, "N8", "-");
    buildPaperworkItems();
    // The recent files sit between N3 and N4, directly above Exit.
    N3 = menuItem(File1, "N3", "-");
    Filename11 = menuItem(File1, "Filename11", "1. ", &TForm1::Filename11Click);
    Filename21 = menuItem(File1, "Filename21", "2. ", &TForm1::Filename21Click);
    Filename31 = menuItem(File1, "Filename31", "3. ", &TForm1::Filename31Click);
    Filename41 = menuItem(File1, "Filename41", "4. ", &TForm1::Filename41Click);
    N4 = menuItem(File1, "N4", "-");
    Exit1 = menuItem(File1, "Exit1", "Exit", &TForm1::Exit1Click);
}

void TForm1::buildPaperworkItems() {
    struct Slot {
        forms::TMenuItem* TForm1::*item;
        const char* name;
        Handler handler;
    };
    // A free report slot reads "Print/Edit ..."; the settings read gives a used slot its title.
    const Slot slots[] = {
        {&TForm1::pep1, "pep1", &TForm1::pep13Click},    {&TForm1::pep2, "pep2", &TForm1::pep21Click},
        {&TForm1::pep3, "pep3", &TForm1::pep31Click},    {&TForm1::pep4, "pep4", &TForm1::pep41Click},
        {&TForm1::pep5, "pep5", &TForm1::pep14Click},    {&TForm1::pep6, "pep6", &TForm1::pep61Click},
        {&TForm1::pep7, "pep7", &TForm1::pep71Click},    {&TForm1::pep8, "pep8", &TForm1::pep81Click},
        {&TForm1::pep9, "pep9", &TForm1::pep91Click},    {&TForm1::pep10, "pep10", &TForm1::N4Click},
        {&TForm1::pep11, "pep11", &TForm1::pep111Click}, {&TForm1::pep12, "pep12", &TForm1::pep121Click},
    };
    for (const Slot& s : slots) this->*s.item = menuItem(File1, s.name, "Print/Edit ...", s.handler);
}

void TForm1::buildFoldersMenu() {
    Folders1 = menuItem(MainMenu1->Items(), "Folders1", "F&olders");
    NewFolder2 = menuItem(Folders1, "NewFolder2", "New Folder", &TForm1::but_AddClick);
    RenameFolder1 = menuItem(Folders1, "RenameFolder1", "Rename Folder", &TForm1::Rename1Click);
    DeleteFolder1 = menuItem(Folders1, "DeleteFolder1", "Delete Folder", &TForm1::but_RemoveClick);
    FolderProperties1 = menuItem(Folders1, "FolderProperties1", "Folder Properties", &TForm1::Properties1Click);
    FolderRefresh1 = menuItem(Folders1, "FolderRefresh1", "Folder Refresh", &TForm1::FolderRefresh1Click);
    N9 = menuItem(Folders1, "N9", "-");
    EmptyDeletedQuotesandJobs1 = menuItem(Folders1, "EmptyDeletedQuotesandJobs1", " Empty Deleted Quotes and Jobs",
                                          &TForm1::EmptyDeletedQuotesandJobs1Click);
}

void TForm1::buildQuotesAndJobsMenus() {
    Quotes1 = menuItem(MainMenu1->Items(), "Quotes1", "&Quotes");
    AddQuote1 = menuItem(Quotes1, "AddQuote1", "Add Quote...", &TForm1::AddQuote1Click);
    Quote11 = menuItem(Quotes1, "Quote11", "Edit Quote 1...", &TForm1::Quote11Click);
    Quote21 = menuItem(Quotes1, "Quote21", "Edit Quote 2...", &TForm1::Quote21Click);
    Quote31 = menuItem(Quotes1, "Quote31", "Edit Quote 3...", &TForm1::Quote31Click);
    Quote41 = menuItem(Quotes1, "Quote41", "Edit Quote 4...", &TForm1::Quote41Click);
    Quote51 = menuItem(Quotes1, "Quote51", "Edit Quote 5...", &TForm1::Quote51Click);
    Quote61 = menuItem(Quotes1, "Quote61", "Edit Quote 6...", &TForm1::Quote61Click);
    DeleteQuote1 = menuItem(Quotes1, "DeleteQuote1", "Delete Quote", &TForm1::DeleteQuote1Click);
    N10 = menuItem(Quotes1, "N10", "-");
    ConvertQuotestoJobs1 = menuItem(Quotes1, "ConvertQuotestoJobs1", "Copy Details from Quotes to Job Sheets...",
                                    &TForm1::ConvertQuotestoJobs1Click);

    Jobs1 = menuItem(MainMenu1->Items(), "Jobs1", "&Jobs");
    AddJob1 = menuItem(Jobs1, "AddJob1", "Add Job...", &TForm1::AddJob1Click);
    Job11 = menuItem(Jobs1, "Job11", "Edit Job 1...", &TForm1::Job11Click);
    Job21 = menuItem(Jobs1, "Job21", "Edit Job 2...", &TForm1::Job21Click);
    Job31 = menuItem(Jobs1, "Job31", "Edit Job 3...", &TForm1::Job31Click);
    Job41 = menuItem(Jobs1, "Job41", "Edit Job 4...", &TForm1::Job41Click);
    Job51 = menuItem(Jobs1, "Job51", "Edit Job 5...", &TForm1::Job51Click);
    Job61 = menuItem(Jobs1, "Job61", "Edit Job 6...", &TForm1::Job61Click);
    DeleteJob1 = menuItem(Jobs1, "DeleteJob1", "Delete Job", &TForm1::DeleteJob1Click);
    N11 = menuItem(Jobs1, "N11", "-");
    JobsPending1 = menuItem(Jobs1, "JobsPending1", "Work In Progress...", &TForm1::JobsPending1Click);
    Exportjobdetails =
        menuItem(Jobs1, "Exportjobdetails", "Export Job Details...", &TForm1::ExportjobdetailsClick);
}

void TForm1::buildReportsMenu() {
    Reports1 = menuItem(MainMenu1->Items(), "Reports1", "&Reports");
    AddaReport1 = menuItem(Reports1, "AddaReport1", "Add a Report", &TForm1::AddaReport1Click);
    CreateUsingGraphicInterfaceRecommended1 =
        menuItem(AddaReport1, "CreateUsingGraphicInterfaceRecommended1", "Create Using Graphic Interface (Recommended)",
                 &TForm1::CreateUsingGraphicInterfaceRecommended1Click);
    CreateUsingWizard1 =
        menuItem(AddaReport1, "CreateUsingWizard1", "Create Using Wizard...", &TForm1::CreateUsingWizard1Click);
    CreateManually1 = menuItem(AddaReport1, "CreateManually1", "Create Manually...", &TForm1::CreateManually1Click);
    ModifyaReport1 = menuItem(Reports1, "ModifyaReport1", "Modify a Report", &TForm1::ModifyaReport1Click);

    struct Slot {
        forms::TMenuItem* TForm1::*item;
        const char* name;
        Handler handler;
    };
    const Slot slots[] = {
        {&TForm1::rep1, "rep1", &TForm1::rep1Click},    {&TForm1::rep2, "rep2", &TForm1::rep2Click},
        {&TForm1::rep3, "rep3", &TForm1::rep3Click},    {&TForm1::rep4, "rep4", &TForm1::rep4Click},
        {&TForm1::rep5, "rep5", &TForm1::rep5Click},    {&TForm1::rep6, "rep6", &TForm1::rep6Click},
        {&TForm1::rep7, "rep7", &TForm1::rep7Click},    {&TForm1::rep8, "rep8", &TForm1::rep8Click},
        {&TForm1::rep9, "rep9", &TForm1::rep9Click},    {&TForm1::rep10, "rep10", &TForm1::rep10Click},
        {&TForm1::rep11, "rep11", &TForm1::rep11Click}, {&TForm1::rep12, "rep12", &TForm1::rep12Click},
    };
    for (const Slot& s : slots) this->*s.item = menuItem(ModifyaReport1, s.name, "...", s.handler);
    DeleteAReport1 = menuItem(Reports1, "DeleteAReport1", "Delete a Report...", &TForm1::DeleteAReport1Click);

    SearchQuotesJobs1 = menuItem(MainMenu1->Items(), "SearchQuotesJobs1", "Search Quotes/Jobs");
    SearchQuotesJobs2 = menuItem(SearchQuotesJobs1, "SearchQuotesJobs2", "Search Quotes/Jobs...",
                                 &TForm1::SearchQuotesJobs2Click);
}

void TForm1::buildStatisticsMenu() {
    Statistics1 = menuItem(MainMenu1->Items(), "Statistics1", "S&tatistics");
    SalesperMonth1 = menuItem(Statistics1, "SalesperMonth1", "Sales per Month");
    SalesperYear1 = menuItem(Statistics1, "SalesperYear1", "Sales per Year...");
    Top10Customers1 = menuItem(Statistics1, "Top10Customers1", "Top 10 Customers");
    AllTime1 = menuItem(Top10Customers1, "AllTime1", "All Time...");
    // Start-up captions the year items with the current year and the nine before it.
    forms::TMenuItem* TForm1::*const perMonth[] = {&TForm1::Year11, &TForm1::Year21, &TForm1::Year31,
                                                   &TForm1::Year41, &TForm1::Year51, &TForm1::Year61,
                                                   &TForm1::Year71, &TForm1::Year81, &TForm1::Year91,
                                                   &TForm1::Year101};
    forms::TMenuItem* TForm1::*const topTen[] = {&TForm1::Year12, &TForm1::Year22, &TForm1::Year32,
                                                 &TForm1::Year42, &TForm1::Year52, &TForm1::Year62,
                                                 &TForm1::Year72, &TForm1::Year82, &TForm1::Year92,
                                                 &TForm1::Year102};
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        this->*perMonth[k - 1] = menuItem(SalesperMonth1, "Year" + n + "1", "");
        this->*topTen[k - 1] = menuItem(Top10Customers1, "Year" + n + "2", "");
    }
}

void TForm1::buildSettingsMenu() {
    Settings1 = menuItem(MainMenu1->Items(), "Settings1", "&Settings");
    EditSettings2 = menuItem(Settings1, "EditSettings2", "Edit Settings", &TForm1::EditSettings2Click);
    General1 = menuItem(EditSettings2, "General1", "General...", &TForm1::General1Click);
    System1 = menuItem(EditSettings2, "System1", "Company Details and System...", &TForm1::System1Click);
    Run2 = menuItem(EditSettings2, "Run2", "Printing...", &TForm1::Run2Click);
    Stock3 = menuItem(EditSettings2, "Stock3", "Stock...", &TForm1::Stock3Click);
    Bleed1 = menuItem(EditSettings2, "Bleed1", "Bleed...", &TForm1::Bleed1Click);
    DocketBooks2 = menuItem(EditSettings2, "DocketBooks2", "Docket Books...", &TForm1::DocketBooks2Click);
    Ink2 = menuItem(EditSettings2, "Ink2", "Ink...", &TForm1::Ink2Click);
    CustomProcesses1 =
        menuItem(EditSettings2, "CustomProcesses1", "Custom Processes...", &TForm1::CustomProcesses1Click);
    Finish2 = menuItem(EditSettings2, "Finish2", "Finish...", &TForm1::Finish2Click);
    PackagingandDelivery1 = menuItem(EditSettings2, "PackagingandDelivery1", "Packaging and Delivery...",
                                     &TForm1::PackagingandDelivery1Click);
    Shipping1 = menuItem(EditSettings2, "Shipping1", "Shipping...", &TForm1::Shipping1Click);
    System2 = menuItem(EditSettings2, "System2", "System...", &TForm1::System2Click);
    VariableLengths1 =
        menuItem(EditSettings2, "VariableLengths1", "Variable Lengths...", &TForm1::VariableLengths1Click);

    EditCosts1 = menuItem(Settings1, "EditCosts1", "Edit Costs", &TForm1::EditCosts1Click);
    Film1 = menuItem(EditCosts1, "Film1", "Film...", &TForm1::Film1Click);
    Plates1 = menuItem(EditCosts1, "Plates1", "Plates...", &TForm1::Plates1Click);
    Stock1 = menuItem(EditCosts1, "Stock1", "Stock...", &TForm1::Stock1Click);
    Ink1 = menuItem(EditCosts1, "Ink1", "Ink...", &TForm1::Ink1Click);
    Printing1 = menuItem(EditCosts1, "Printing1", "General and Printing...", &TForm1::Printing1Click);
    PressDigitalPrinters1 = menuItem(EditCosts1, "PressDigitalPrinters1", "Press/Digital Printers...",
                                     &TForm1::PressDigitalPrinters1Click);
    Finishing11 = menuItem(EditCosts1, "Finishing11", "Finishing Details 1...", &TForm1::Finishing11Click);
    Finishing1 = menuItem(EditCosts1, "Finishing1", "Finishing Details 2...", &TForm1::Finishing1Click);
    Packaging1 = menuItem(EditCosts1, "Packaging1", "Packaging and Delivery...", &TForm1::Packaging1Click);

    N12 = menuItem(Settings1, "N12", "-");
    NextAvailableNumber1 = menuItem(Settings1, "NextAvailableNumber1", "Next Available Number...",
                                    &TForm1::NextAvailableNumber1Click);
    AddressBook1 = menuItem(Settings1, "AddressBook1", "Address Book...", &TForm1::AddressBook1Click);
    AddressBook2 = menuItem(AddressBook1, "AddressBook2", "Address Book...", &TForm1::AddressBook2Click);
    ImportData1 = menuItem(AddressBook1, "ImportData1", "Import Address Book Data...", &TForm1::ImportData1Click);
    ExportData1 = menuItem(AddressBook1, "ExportData1", "Export Address Book Data...", &TForm1::ExportData1Click);
    AddressBookRefresh1 =
        menuItem(AddressBook1, "AddressBookRefresh1", "Address Book Refresh", &TForm1::SpeedButton3Click);
}

void TForm1::buildHelpMenu() {
    Help1 = menuItem(MainMenu1->Items(), "Help1", "&Help");
    Help2 = menuItem(Help1, "Help2", "Help...", &TForm1::Help2Click);
    LabourCostCalculator1 = menuItem(Help1, "LabourCostCalculator1", "Labor Cost Calculator...",
                                     &TForm1::LabourCostCalculator1Click);
    FeedbackForm1 = menuItem(Help1, "FeedbackForm1", "Feedback Form...", &TForm1::FeedbackForm1Click);
    PressvaneWebsite1 =
        menuItem(Help1, "PressvaneWebsite1", "Pressvane Website", &TForm1::PressvaneWebsite1Click);
    KordelinWebsite1 = menuItem(Help1, "KordelinWebsite1", "Kordelin Website", &TForm1::KordelinWebsite1Click);
    N13 = menuItem(Help1, "N13", "-");
    About1 = menuItem(Help1, "About1", "About...", &TForm1::About1Click);
}

void TForm1::buildPopupMenus() {
    PopupMenu1 = create<forms::TPopupMenu>("PopupMenu1");
    PopupMenu1->OnPopup = bind(&TForm1::PopupMenu1Popup);
    OpenFile2 = menuItem(PopupMenu1->Items(), "OpenFile2", "Open File...", &TForm1::OpenFile2Click);
    Delete1 = menuItem(PopupMenu1->Items(), "Delete1", "Delete", &TForm1::Delete1Click);

    PopupMenu2 = create<forms::TPopupMenu>("PopupMenu2");
    NewFolder1 = menuItem(PopupMenu2->Items(), "NewFolder1", "New Folder", &TForm1::but_AddClick);
    Rename1 = menuItem(PopupMenu2->Items(), "Rename1", "Rename", &TForm1::Rename1Click);
    Delete2 = menuItem(PopupMenu2->Items(), "Delete2", "Delete", &TForm1::but_RemoveClick);
    Properties1 = menuItem(PopupMenu2->Items(), "Properties1", "Properties", &TForm1::Properties1Click);

    PopupMenu3 = create<forms::TPopupMenu>("PopupMenu3");
    AddAddressBookContact1 = menuItem(PopupMenu3->Items(), "AddAddressBookContact1",
                                      "Add Address Book Contact...", &TForm1::AddAddressBookContact1Click);
    ModifyAddressBookContact1 = menuItem(PopupMenu3->Items(), "ModifyAddressBookContact1",
                                         "Modify Address Book Contact...", &TForm1::ModifyAddressBookContact1Click);
    DeleteAddressBookContact1 = menuItem(PopupMenu3->Items(), "DeleteAddressBookContact1",
                                         "Delete Address Book Contact...", &TForm1::DeleteAddressBookContact1Click);
}

void TForm1::buildToolBar() {
    ToolBar1 = placed<forms::TToolBar>(this, "ToolBar1", this, 0, 0, Width(), kToolBarHeight);
    ToolBar1->setAlign(forms::TAlign::alTop);
    ToolBar1->setFlat(true);

    struct Tool {
        forms::TPanel* TForm1::*panel;
        const char* panelName;
        forms::TImage* TForm1::*image;
        const char* imageName;
        forms::TLabel* TForm1::*label;
        const char* labelName;
        const char* caption;
        Handler command;
    };
    const Tool tools[] = {
        {&TForm1::Panel8_b, "Panel8_b", &TForm1::Image8, "Image8", &TForm1::Label8, "Label8", "New",
         &TForm1::New1Click},
        {&TForm1::Panel7_b, "Panel7_b", &TForm1::Image7, "Image7", &TForm1::Label7, "Label7", "Open",
         &TForm1::OpenFile1Click},
        {&TForm1::Panel6_b, "Panel6_b", &TForm1::Image6, "Image6", &TForm1::Label6, "Label6", "Save",
         &TForm1::SaveFile1Click},
        {&TForm1::Panel5_b, "Panel5_b", &TForm1::Image5, "Image5", &TForm1::Label5, "Label5", "Save As",
         &TForm1::SaveAs1Click},
        {&TForm1::Panel4_b, "Panel4_b", &TForm1::Image4, "Image4", &TForm1::Label4, "Label4", "Print Report",
         &TForm1::Panel4_bClick},
        {&TForm1::Panel13_b, "Panel13_b", &TForm1::Image12, "Image12", &TForm1::Label12, "Label12", "Pending",
         &TForm1::JobsPending1Click},
        {&TForm1::Panel3_b, "Panel3_b", &TForm1::Image3, "Image3", &TForm1::Label3, "Label3", "Setup Reports",
         &TForm1::Panel3_bClick},
        {&TForm1::Panel2_b, "Panel2_b", &TForm1::Image2, "Image2", &TForm1::Label2, "Label2", "Settings",
         &TForm1::General1Click},
        {&TForm1::Panel9_b, "Panel9_b", &TForm1::Image9, "Image9", &TForm1::Label9, "Label9", "Costs",
         &TForm1::Film1oClick},
        {&TForm1::Panel11_b, "Panel11_b", &TForm1::Image11, "Image11", &TForm1::Label11, "Label11", "Address Book",
         &TForm1::AddressBook2Click},
        {&TForm1::Panel18_b, "Panel18_b", &TForm1::Image10, "Image10", &TForm1::Label10, "Label10", "Search Jobs",
         &TForm1::Panel18_bClick},
        {&TForm1::Panel19_b, "Panel19_b", &TForm1::Image14, "Image14", &TForm1::Label14, "Label14", "Statistics",
         &TForm1::Panel19_bClick},
        {&TForm1::Panel1_b, "Panel1_b", &TForm1::Image1, "Image1", &TForm1::Label1, "Label1", "Help",
         &TForm1::Help2Click},
    };
    const forms::layout::Grid cells(2, 2, kToolPanelWidth, kToolPanelHeight, 1);
    int col = 0;
    for (const Tool& t : tools) {
        auto* panel = create<forms::TPanel>(t.panelName);
        panel->setParent(ToolBar1);
        cells.place(panel, col, 0);
        panel->setBevelOuter(forms::TBevelCut::bvNone);
        auto* image = placed<forms::TImage>(this, t.imageName, panel, (kToolPanelWidth - 24) / 2, 6, 24, 24);
        auto* label = placed<forms::TLabel>(this, t.labelName, panel, 0, 36, kToolPanelWidth, 16);
        label->setAutoSize(false);
        label->setAlignment(forms::TAlignment::taCenter);
        label->setCaption(t.caption);
        const forms::TNotifyEvent command = bind(t.command);
        for (forms::TControl* c : {static_cast<forms::TControl*>(panel), static_cast<forms::TControl*>(image),
                                   static_cast<forms::TControl*>(label)}) {
            c->OnClick = command;
            c->OnMouseMove = [this](forms::TObject* s, forms::TShiftState sh, int x, int y) {
                Panel8_bMouseMove(s, sh, x, y);
            };
        }
        this->*t.panel = panel;
        this->*t.image = image;
        this->*t.label = label;
        toolPanels_[static_cast<size_t>(col++)] = panel;
    }
}

void TForm1::buildLeftPane() {
    ToolBar2 = placed<forms::TToolBar>(this, "ToolBar2", this, 0, kToolBarHeight, Width(), kTitleStripHeight);
    ToolBar2->setAlign(forms::TAlign::alTop);
    ToolBar2->setColor(forms::RGB(128, 128, 128));
    ToolBar2->OnMouseMove = [this](forms::TObject* s, forms::TShiftState sh, int x, int y) {
        ToolBar2MouseMove(s, sh, x, y);
    };
    Label88 = placed<forms::TLabel>(this, "Label88", ToolBar2, 8, 4, 600, 22);
    // 16 pixels at the 96 dots per inch the window is laid out for.
    Label88->setFont({"Tahoma", 12, forms::fsBold, forms::clWhite});
    Label88->setColor(forms::RGB(128, 128, 128));
    Label88->setAutoSize(false);
    Label88->OnMouseMove = [this](forms::TObject* s, forms::TShiftState sh, int x, int y) {
        Label88MouseMove(s, sh, x, y);
    };

    Panel13 = placed<forms::TPanel>(this, "Panel13", this, 0, 0, kLeftPaneWidth, kFolderHeaderHeight);
    Panel13->setCaption("Folders");
    Panel13->OnMouseMove = [this](forms::TObject* s, forms::TShiftState sh, int x, int y) {
        Panel13MouseMove(s, sh, x, y);
    };
    ImageList2 = create<forms::TImageList>("ImageList2");
    tv_eg1 = placed<forms::TTreeView>(this, "tv_eg1", this, 0, 0, kLeftPaneWidth, 300);
    tv_eg1->setReadOnly(true);
    tv_eg1->setHideSelection(false);
    tv_eg1->setDragMode(forms::TDragMode::dmAutomatic);
    tv_eg1->setImages(ImageList2);
    tv_eg1->setPopupMenu(PopupMenu2);
    tv_eg1->OnMouseUp = [this](forms::TObject* s, forms::TMouseButton b, forms::TShiftState sh, int x, int y) {
        tv_eg1MouseUp(s, b, sh, x, y);
    };
    Splitter1 = placed<forms::TSplitter>(this, "Splitter1", this, 0, 0, kLeftPaneWidth, kSplitterHeight);

    Panel12 = placed<forms::TPanel>(this, "Panel12", this, 0, 0, kLeftPaneWidth, kAddressHeaderHeight);
    SpeedButton1 = placed<forms::TSpeedButton>(this, "SpeedButton1", Panel12, 2, 1, 100, 22);
    SpeedButton1->setCaption("Address Book...");
    SpeedButton1->OnClick = bind(&TForm1::AddressBook2Click);
    SpeedButton3 = placed<forms::TSpeedButton>(this, "SpeedButton3", Panel12, 104, 1, 60, 22);
    SpeedButton3->setCaption("Refresh");
    SpeedButton3->OnClick = bind(&TForm1::SpeedButton3Click);
    SpeedButton2 = placed<forms::TSpeedButton>(this, "SpeedButton2", Panel12, kLeftPaneWidth - 25, 1, 22, 22);
    SpeedButton2->setCaption("X");
    SpeedButton2->setHint("Close the address book list");
    SpeedButton2->OnClick = bind(&TForm1::SpeedButton2Click);
    for (auto* b : {SpeedButton1, SpeedButton3, SpeedButton2}) b->setFlat(true);

    ListBox1 = placed<forms::TListBox>(this, "ListBox1", this, 0, 0, kLeftPaneWidth, kAddressListHeight);
    ListBox1->setPopupMenu(PopupMenu3);
    ListBox1->OnDblClick = bind(&TForm1::ModifyAddressBookContact1Click);
}

void TForm1::buildJobList() {
    PanelJobList = placed<forms::TPanel>(this, "PanelJobList", this, kLeftPaneWidth, 0, 100, 100);
    PanelJobList->setBevelOuter(forms::TBevelCut::bvNone);
    StringGrid1 = placed<forms::TStringGrid>(this, "StringGrid1", PanelJobList, 0, 0, 100, 100);
    StringGrid1->setColCount(kGridColumns);
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(1);
    StringGrid1->setDefaultColWidth(kGridColWidth);
    StringGrid1->setOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine |
                            forms::goHorzLine | forms::goRangeSelect | forms::goColSizing | forms::goRowSelect);
    StringGrid1->setPopupMenu(PopupMenu1);
    StringGrid1->OnClick = bind(&TForm1::StringGrid1Click);
    StringGrid1->OnMouseMove = [this](forms::TObject* s, forms::TShiftState sh, int x, int y) {
        StringGrid1MouseMove(s, sh, x, y);
    };

    struct Header {
        forms::TPanel* TForm1::*panel;
        const char* name;
        const char* caption;
        Handler handler;
    };
    const Header headers[kGridColumns] = {
        {&TForm1::Panel1, "Panel1", "Date", &TForm1::Panel1Click},
        {&TForm1::Panel2, "Panel2", "Init By", &TForm1::Panel2Click},
        {&TForm1::Panel3, "Panel3", "Job No.", &TForm1::Panel3Click},
        {&TForm1::Panel4, "Panel4", "Invoice No.", &TForm1::Panel4Click},
        {&TForm1::Panel5, "Panel5", "Company", &TForm1::Panel5Click},
        {&TForm1::Panel6, "Panel6", "Name", &TForm1::Panel6Click},
        {&TForm1::Panel7, "Panel7", "General Desc", &TForm1::Panel7Click},
        {&TForm1::Panel8, "Panel8", "Job/Quote", &TForm1::Panel8Click},
        {&TForm1::Panel9, "Panel9", "Status", &TForm1::Panel9Click},
        {&TForm1::Panel14, "Panel14", "Finish", &TForm1::Panel14Click},
        {&TForm1::Panel15, "Panel15", "Filename", &TForm1::Panel15Click},
        {&TForm1::Panel16, "Panel16", "Timestamp 1", &TForm1::Panel16Click},
        {&TForm1::Panel17, "Panel17", "Timestamp 2", &TForm1::Panel17Click},
    };
    // The headers lie over row 0 by the rule the list reader uses after it: column j's panel starts
    // 7 + j pixels plus the widths of the columns before it, and is 5 pixels narrower than its column.
    int left = 7;
    for (int j = 0; j < kGridColumns; ++j) {
        const Header& h = headers[j];
        auto* panel = placed<forms::TPanel>(this, h.name, PanelJobList, left, 4, StringGrid1->ColWidths(j) - 5,
                                            StringGrid1->DefaultRowHeight() - 6);
        panel->setCaption(h.caption);
        panel->OnClick = bind(h.handler);
        this->*h.panel = panel;
        left += StringGrid1->ColWidths(j) + 1;
    }

    Panel10 = placed<forms::TPanel>(this, "Panel10", PanelJobList, 0, 0, 100, 100);
    Panel10->setBevelOuter(forms::TBevelCut::bvNone);
    Panel10->setColor(forms::clWindow);
    Label86 = placed<forms::TLabel>(this, "Label86", Panel10, 16, 16, 600, 16);
    Label86->setAutoSize(false);
    Label86->setCaption("There are no current Quotes and Jobs to show");
}

void TForm1::buildButtonBar() {
    Panel50 = placed<forms::TPanel>(this, "Panel50", this, kLeftPaneWidth, 0, 100, kButtonBarHeight);
    Panel50->setColor(forms::RGB(128, 128, 128));
    Panel50->setBevelOuter(forms::TBevelCut::bvNone);
    struct Bar {
        forms::TButton* TForm1::*button;
        const char* name;
        const char* caption;
        int width;
        Handler handler;
    };
    const Bar bar[] = {
        {&TForm1::Button12, "Button12", "Open from Job List Above", 150, &TForm1::Button12Click},
        {&TForm1::Button13, "Button13", "Delete from Job List Above", 150, &TForm1::Button13Click},
        {&TForm1::Button3, "Button3", "Set to Work in Progress", 130, &TForm1::Button3Click},
        {&TForm1::Button16, "Button16", "Set to Done", 90, &TForm1::Button16Click},
        {&TForm1::Button15, "Button15", "Set to Invoiced", 95, &TForm1::Button15Click},
        {&TForm1::Button2, "Button2", "Set to Paid", 95, &TForm1::Button2Click},
        {&TForm1::Button1, "Button1", "Refresh Job List and Folders", 160, &TForm1::FolderRefresh1Click},
    };
    int left = 8;
    for (const Bar& b : bar) {
        auto* button = placed<forms::TButton>(this, b.name, Panel50, left, 8, b.width, 25);
        button->setCaption(b.caption);
        button->OnClick = bind(b.handler);
        this->*b.button = button;
        left += b.width + 4;
    }
}

void TForm1::buildStatusBar() {
    StatusBar1 = placed<forms::TStatusBar>(this, "StatusBar1", this, 0, 0, Width(), kStatusBarHeight);
    StatusBar1->setAlign(forms::TAlign::alBottom);
    for (int i = 0; i < 3; ++i) StatusBar1->Panels().Add();
    StatusBar1->Panels()[0]->setWidth(100);
    StatusBar1->Panels()[1]->setWidth(Width() - 360);
    StatusBar1->Panels()[2]->setWidth(170);

    Timer1 = create<forms::TTimer>("Timer1");
    Timer1->setInterval(700);
    Timer1->OnTimer = bind(&TForm1::Timer1Timer);
    Timer2 = create<forms::TTimer>("Timer2");
    Timer2->setInterval(100);
    Timer2->OnTimer = bind(&TForm1::Timer1Timer);

    OpenDialog1 = create<forms::TOpenDialog>("OpenDialog1");
    OpenDialog1->Title = "Open Job Management File Details";
    OpenDialog1->Filter = "Pelliform Files (*.pjf)|*.pjf";
    OpenDialog1->DefaultExt = "pjf";
    SaveDialog1 = create<forms::TSaveDialog>("SaveDialog1");
    SaveDialog1->Title = "Save Job Management File Details";
    SaveDialog1->Filter = "Pelliform (*.pjf)|*.pjf";
    SaveDialog1->DefaultExt = "pjf";
    OpenDialog2 = create<forms::TOpenDialog>("OpenDialog2");
    OpenDialog2->Title = "Open Saved Paperwork File";
    OpenDialog2->Filter = "Saved Paperwork Files (*.rtf)|*.rtf";
    OpenDialog2->DefaultExt = "rtf";
}

// The state for no open job sheet: the job sheet's commands and the report print items are off,
// the folder commands on; the recent files, the edit entries of empty item slots and the entries
// of free report slots are hidden until something fills them.
void TForm1::setInitialStates() {
    for (auto* item : {CloseFile1, SaveFile1, SaveAs1, EmailCustomer1, AddQuote1, Quote11, Quote21, Quote31,
                       Quote41, Quote51, Quote61, DeleteQuote1, ConvertQuotestoJobs1, AddJob1, Job11, Job21,
                       Job31, Job41, Job51, Job61, DeleteJob1, pep1, pep2, pep3, pep4, pep5, pep6, pep7, pep8,
                       pep9, pep10, pep11, pep12})
        item->setEnabled(false);
    for (auto* item : {Quote11, Quote21, Quote31, Quote41, Quote51, Quote61, Job11, Job21, Job31, Job41, Job51,
                       Job61, pep1, pep2, pep3, pep4, pep5, pep6, pep7, pep8, pep9, pep10, pep11, pep12, rep1,
                       rep2, rep3, rep4, rep5, rep6, rep7, rep8, rep9, rep10, rep11, rep12, Filename11,
                       Filename21, Filename31, Filename41, N4})
        item->setVisible(false);
    for (forms::TControl* c : {static_cast<forms::TControl*>(Panel5_b), static_cast<forms::TControl*>(Label5),
                               static_cast<forms::TControl*>(Panel4_b), static_cast<forms::TControl*>(Label4)})
        c->setEnabled(false);
    tv_eg1->setEnabled(true);
    Panel10->setVisible(false);
    // The refresh command is reached through the Folders menu; its button only carries the handler.
    Button1->setVisible(false);
}

void TForm1::arrangePanes() {
    const int w = Width();
    const int bottom = Height() - kStatusBarHeight;
    const int top = kToolBarHeight + kTitleStripHeight;
    ToolBar1->SetBounds(0, 0, w, kToolBarHeight);
    ToolBar2->SetBounds(0, kToolBarHeight, w, kTitleStripHeight);
    StatusBar1->SetBounds(0, bottom, w, kStatusBarHeight);

    Panel13->SetBounds(0, top, kLeftPaneWidth, kFolderHeaderHeight);
    const int treeTop = top + kFolderHeaderHeight;
    if (ListBox1->Visible()) {
        const int listTop = bottom - ListBox1->Height();
        const int headerTop = listTop - kAddressHeaderHeight;
        ListBox1->SetBounds(0, listTop, kLeftPaneWidth, ListBox1->Height());
        Panel12->SetBounds(0, headerTop, kLeftPaneWidth, kAddressHeaderHeight);
        Splitter1->SetBounds(0, headerTop - kSplitterHeight, kLeftPaneWidth, kSplitterHeight);
        tv_eg1->SetBounds(0, treeTop, kLeftPaneWidth, headerTop - kSplitterHeight - treeTop);
    } else {
        tv_eg1->SetBounds(0, treeTop, kLeftPaneWidth, bottom - treeTop);
    }

    const int rightWidth = w - kLeftPaneWidth;
    const int listHeight = bottom - kButtonBarHeight - top;
    Panel50->SetBounds(kLeftPaneWidth, bottom - kButtonBarHeight, rightWidth, kButtonBarHeight);
    PanelJobList->SetBounds(kLeftPaneWidth, top, rightWidth, listHeight);
    StringGrid1->SetBounds(0, 0, rightWidth, listHeight);
    Panel10->SetBounds(0, 0, rightWidth, listHeight);
}
