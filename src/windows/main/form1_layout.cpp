/*
 * Creates the main window's menus, bars, panes, timers and dialogs, stores each in its member of
 * TForm1, and sets their starting states and positions. The menu builders all go through menuItem,
 * and several builders loop over tables of member pointers instead of repeating code. Order
 * matters: the popup menus must exist before the left pane and the job list, which attach them,
 * and setInitialStates and arrangePanes use the finished controls, so they come after the
 * builders. Many controls are first placed with rough bounds, which arrangePanes replaces.
 */
#include "windows/main/form1.h"
#include "windows/main/form1_tool_pictures.h"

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
// The title strip lies directly under the tool bar, so the panes start at 62 + 30 = 92 pixels from
// the top.
constexpr int kTitleStripHeight = 30;
constexpr int kStatusBarHeight = 20;
// The left pane keeps this width at any window size; arrangePanes gives all the remaining width to
// the job list and its button bar.
constexpr int kLeftPaneWidth = 250;
constexpr int kFolderHeaderHeight = 22;
constexpr int kSplitterHeight = 4;
constexpr int kAddressHeaderHeight = 24;
// Only the height the address list starts with: arrangePanes reads the list box's current height,
// not this constant.
constexpr int kAddressListHeight = 196;
constexpr int kButtonBarHeight = 41;
constexpr int kToolPanelWidth = 74;
constexpr int kToolPanelHeight = 58;
// Also sizes the header table in buildJobList. With too few entries there the rest would hold null
// member pointers, which the loop would then write through.
constexpr int kGridColumns = 13;
constexpr int kGridColWidth = 90;

}  // namespace

// Adds the new item after those its parent already has, so the order of the calls is the order on
// screen. In captions an ampersand underlines the access key, a doubled one shows a single
// ampersand, and a lone hyphen makes a separator line. The caller must keep the returned pointer
// in the matching member, because setInitialStates reaches the items through those members.
forms::TMenuItem* TForm1::menuItem(forms::TMenuItem* parent, const std::string& name, const std::string& caption) {
    auto* item = create<forms::TMenuItem>(name);
    item->setCaption(caption);
    parent->Add(item);
    return item;
}

// MainMenu1 must already exist. File1 is assigned first because the later calls pass it as the
// parent, and OpenSavedPaperwork1 likewise comes before its two sub-items.
void TForm1::buildFileMenu() {
    File1 = menuItem(MainMenu1->Items(), "File1", "&File");
    New1 = menuItem(File1, "New1", "New Quote/Job...");
    OpenFile1 = menuItem(File1, "OpenFile1", "Open existing Quote/Job...");
    SaveFile1 = menuItem(File1, "SaveFile1", "Save Quote/Job...");
    SaveAs1 = menuItem(File1, "SaveAs1", "Save As Quote/Job...");
    CloseFile1 = menuItem(File1, "CloseFile1", "Close Quote/Job...");
    N1 = menuItem(File1, "N1", "-");
    OpenfromJobList1 = menuItem(File1, "OpenfromJobList1", "Open existing Quote/Job from Job List...");
    DeleteFromJobList1 = menuItem(File1, "DeleteFromJobList1", "Delete existing Quote/Job From Job List");
    N2 = menuItem(File1, "N2", "-");
    ImportJobsFromAnotherLocation1 =
        menuItem(File1, "ImportJobsFromAnotherLocation1", "Import Quotes/Jobs from Another Location...");
    ImportSettingsfromanotherLocation1 =
        menuItem(File1, "ImportSettingsfromanotherLocation1", "Import Settings from Another Location...");
    ExportQuotesJobstoAnotherLocation1 =
        menuItem(File1, "ExportQuotesJobstoAnotherLocation1", "Export Quotes/Jobs to Another Location...");
    ExportSettingstoanotherLocation1 =
        menuItem(File1, "ExportSettingstoanotherLocation1", "Export Settings to Another Location...");
    SychroniseSettingsJobwithRemoteLocation1 = menuItem(File1, "SychroniseSettingsJobwithRemoteLocation1",
                                                        "Sychronize Quotes/Jobs && Settings with Another Location...");
    N5 = menuItem(File1, "N5", "-");
    RegenerateJobList1 = menuItem(File1, "RegenerateJobList1", "Regenerate Job List...");
    N6 = menuItem(File1, "N6", "-");
    EmailCustomer1 = menuItem(File1, "EmailCustomer1", "Email Customer");
    N7 = menuItem(File1, "N7", "-");
    PrinterSetup1 = menuItem(File1, "PrinterSetup1", "Page Margins...");
    OpenSavedPaperwork1 = menuItem(File1, "OpenSavedPaperwork1", "Open Saved Paperwork");
    TextBasedPaperwork1 = menuItem(OpenSavedPaperwork1, "TextBasedPaperwork1", "Text Based Paperwork...");
    GraphicBasedPaperwork1 = menuItem(OpenSavedPaperwork1, "GraphicBasedPaperwork1", "Graphic Based Paperwork... ");
    N8 = menuItem(File1, "N8", "-");
    // Called at this point, not as a separate step, so that the twelve report items land between
    // the separators N8 and N3.
    buildPaperworkItems();
    // The recent files sit between N3 and N4, directly above Exit.
    N3 = menuItem(File1, "N3", "-");
    Filename11 = menuItem(File1, "Filename11", "1. ");
    Filename21 = menuItem(File1, "Filename21", "2. ");
    Filename31 = menuItem(File1, "Filename31", "3. ");
    Filename41 = menuItem(File1, "Filename41", "4. ");
    // setInitialStates hides this separator together with the four recent files; otherwise N3 and
    // N4 would stand as two lines in a row above Exit. Code that shows a recent file has to show
    // N4 too.
    N4 = menuItem(File1, "N4", "-");
    Exit1 = menuItem(File1, "Exit1", "Exit");
}

void TForm1::buildPaperworkItems() {
    // A free report slot reads "Print/Edit ..."; the settings read gives a used slot its title.
    forms::TMenuItem* TForm1::*const slots[] = {&TForm1::pep1, &TForm1::pep2,  &TForm1::pep3,  &TForm1::pep4,
                                                &TForm1::pep5, &TForm1::pep6,  &TForm1::pep7,  &TForm1::pep8,
                                                &TForm1::pep9, &TForm1::pep10, &TForm1::pep11, &TForm1::pep12};
    // Slots count from 1 and the table from 0, so k = 3 creates the item named "pep3" and stores
    // it through slots[2], the member pep3. The table must keep its numeric order, or names and
    // members would no longer agree.
    for (int k = 1; k <= 12; ++k) this->*slots[k - 1] = menuItem(File1, "pep" + std::to_string(k), "Print/Edit ...");
}

// These items are left out of setInitialStates's lists, so they can be used with no job sheet
// open.
void TForm1::buildFoldersMenu() {
    Folders1 = menuItem(MainMenu1->Items(), "Folders1", "F&olders");
    NewFolder2 = menuItem(Folders1, "NewFolder2", "New Folder");
    RenameFolder1 = menuItem(Folders1, "RenameFolder1", "Rename Folder");
    DeleteFolder1 = menuItem(Folders1, "DeleteFolder1", "Delete Folder");
    FolderProperties1 = menuItem(Folders1, "FolderProperties1", "Folder Properties");
    FolderRefresh1 = menuItem(Folders1, "FolderRefresh1", "Folder Refresh");
    N9 = menuItem(Folders1, "N9", "-");
    EmptyDeletedQuotesandJobs1 = menuItem(Folders1, "EmptyDeletedQuotesandJobs1", " Empty Deleted Quotes and Jobs");
}

// The first digit in an edit item's name is its position and the last is always 1: Quote11 edits
// quote 1 and Quote61 quote 6, and the job items follow the same pattern. setInitialStates
// disables and hides all twelve, whereas the Add, Delete and Copy Details entries are disabled but
// stay visible.
void TForm1::buildQuotesAndJobsMenus() {
    Quotes1 = menuItem(MainMenu1->Items(), "Quotes1", "&Quotes");
    AddQuote1 = menuItem(Quotes1, "AddQuote1", "Add Quote...");
    Quote11 = menuItem(Quotes1, "Quote11", "Edit Quote 1...");
    Quote21 = menuItem(Quotes1, "Quote21", "Edit Quote 2...");
    Quote31 = menuItem(Quotes1, "Quote31", "Edit Quote 3...");
    Quote41 = menuItem(Quotes1, "Quote41", "Edit Quote 4...");
    Quote51 = menuItem(Quotes1, "Quote51", "Edit Quote 5...");
    Quote61 = menuItem(Quotes1, "Quote61", "Edit Quote 6...");
    DeleteQuote1 = menuItem(Quotes1, "DeleteQuote1", "Delete Quote");
    N10 = menuItem(Quotes1, "N10", "-");
    ConvertQuotestoJobs1 = menuItem(Quotes1, "ConvertQuotestoJobs1", "Copy Details from Quotes to Job Sheets...");

    Jobs1 = menuItem(MainMenu1->Items(), "Jobs1", "&Jobs");
    AddJob1 = menuItem(Jobs1, "AddJob1", "Add Job...");
    Job11 = menuItem(Jobs1, "Job11", "Edit Job 1...");
    Job21 = menuItem(Jobs1, "Job21", "Edit Job 2...");
    Job31 = menuItem(Jobs1, "Job31", "Edit Job 3...");
    Job41 = menuItem(Jobs1, "Job41", "Edit Job 4...");
    Job51 = menuItem(Jobs1, "Job51", "Edit Job 5...");
    Job61 = menuItem(Jobs1, "Job61", "Edit Job 6...");
    DeleteJob1 = menuItem(Jobs1, "DeleteJob1", "Delete Job");
    N11 = menuItem(Jobs1, "N11", "-");
    // Unlike the job items above, this entry and the export below it stay enabled when no job
    // sheet is open.
    JobsPending1 = menuItem(Jobs1, "JobsPending1", "Work In Progress...");
    Exportjobdetails = menuItem(Jobs1, "Exportjobdetails", "Export Job Details...");
}

// Fills two top-level menus, Reports and then Search. Building Search here places it directly
// after Reports on the menu bar.
void TForm1::buildReportsMenu() {
    Reports1 = menuItem(MainMenu1->Items(), "Reports1", "&Reports");
    AddaReport1 = menuItem(Reports1, "AddaReport1", "Add a Report");
    CreateUsingGraphicInterfaceRecommended1 = menuItem(AddaReport1, "CreateUsingGraphicInterfaceRecommended1",
                                                       "Create Using Graphic Interface (Recommended)");
    CreateUsingWizard1 = menuItem(AddaReport1, "CreateUsingWizard1", "Create Using Wizard...");
    CreateManually1 = menuItem(AddaReport1, "CreateManually1", "Create Manually...");
    ModifyaReport1 = menuItem(Reports1, "ModifyaReport1", "Modify a Report");

    forms::TMenuItem* TForm1::*const slots[] = {&TForm1::rep1, &TForm1::rep2,  &TForm1::rep3,  &TForm1::rep4,
                                                &TForm1::rep5, &TForm1::rep6,  &TForm1::rep7,  &TForm1::rep8,
                                                &TForm1::rep9, &TForm1::rep10, &TForm1::rep11, &TForm1::rep12};
    // setInitialStates hides these entries but leaves them enabled, so showing one is enough to
    // make it usable. The matching print items in the File menu are both hidden and disabled, and
    // need both states changed.
    for (int k = 1; k <= 12; ++k) this->*slots[k - 1] = menuItem(ModifyaReport1, "rep" + std::to_string(k), "...");
    DeleteAReport1 = menuItem(Reports1, "DeleteAReport1", "Delete a Report...");

    SearchQuotesJobs1 = menuItem(MainMenu1->Items(), "SearchQuotesJobs1", "Search Quotes/Jobs");
    SearchQuotesJobs2 = menuItem(SearchQuotesJobs1, "SearchQuotesJobs2", "Search Quotes/Jobs...");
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
    // Each pass makes one year item for both submenus. The name is the position followed by 1 for
    // sales per month or 2 for the top ten, so k = 1 gives Year11 and Year12, and k = 10 gives
    // Year101 and Year102. Both tables need ten entries in the same order, since k - 1 indexes the
    // two of them.
    for (int k = 1; k <= 10; ++k) {
        const std::string n = std::to_string(k);
        this->*perMonth[k - 1] = menuItem(SalesperMonth1, "Year" + n + "1", "");
        this->*topTen[k - 1] = menuItem(Top10Customers1, "Year" + n + "2", "");
    }
}

// Settings and costs form two submenus with several captions in common, such as Stock and Ink.
// Component names therefore differ by a trailing digit, and a handler has to be matched by the
// name, not by the caption.
void TForm1::buildSettingsMenu() {
    Settings1 = menuItem(MainMenu1->Items(), "Settings1", "&Settings");
    EditSettings2 = menuItem(Settings1, "EditSettings2", "Edit Settings");
    General1 = menuItem(EditSettings2, "General1", "General...");
    System1 = menuItem(EditSettings2, "System1", "Company Details and System...");
    Run2 = menuItem(EditSettings2, "Run2", "Printing...");
    Stock3 = menuItem(EditSettings2, "Stock3", "Stock...");
    Bleed1 = menuItem(EditSettings2, "Bleed1", "Bleed...");
    DocketBooks2 = menuItem(EditSettings2, "DocketBooks2", "Docket Books...");
    Ink2 = menuItem(EditSettings2, "Ink2", "Ink...");
    CustomProcesses1 = menuItem(EditSettings2, "CustomProcesses1", "Custom Processes...");
    Finish2 = menuItem(EditSettings2, "Finish2", "Finish...");
    PackagingandDelivery1 = menuItem(EditSettings2, "PackagingandDelivery1", "Packaging and Delivery...");
    Shipping1 = menuItem(EditSettings2, "Shipping1", "Shipping...");
    System2 = menuItem(EditSettings2, "System2", "System...");
    VariableLengths1 = menuItem(EditSettings2, "VariableLengths1", "Variable Lengths...");

    EditCosts1 = menuItem(Settings1, "EditCosts1", "Edit Costs");
    Film1 = menuItem(EditCosts1, "Film1", "Film...");
    Plates1 = menuItem(EditCosts1, "Plates1", "Plates...");
    Stock1 = menuItem(EditCosts1, "Stock1", "Stock...");
    Ink1 = menuItem(EditCosts1, "Ink1", "Ink...");
    Printing1 = menuItem(EditCosts1, "Printing1", "General and Printing...");
    PressDigitalPrinters1 = menuItem(EditCosts1, "PressDigitalPrinters1", "Press/Digital Printers...");
    // The digits in these two names do not follow the captions: Finishing11 opens the entry for
    // details 1 and Finishing1 the entry for details 2.
    Finishing11 = menuItem(EditCosts1, "Finishing11", "Finishing Details 1...");
    Finishing1 = menuItem(EditCosts1, "Finishing1", "Finishing Details 2...");
    Packaging1 = menuItem(EditCosts1, "Packaging1", "Packaging and Delivery...");

    N12 = menuItem(Settings1, "N12", "-");
    NextAvailableNumber1 = menuItem(Settings1, "NextAvailableNumber1", "Next Available Number...");
    // AddressBook1 only opens the submenu; the command itself is AddressBook2, which carries the
    // same caption one level down.
    AddressBook1 = menuItem(Settings1, "AddressBook1", "Address Book...");
    AddressBook2 = menuItem(AddressBook1, "AddressBook2", "Address Book...");
    ImportData1 = menuItem(AddressBook1, "ImportData1", "Import Address Book Data...");
    ExportData1 = menuItem(AddressBook1, "ExportData1", "Export Address Book Data...");
    AddressBookRefresh1 = menuItem(AddressBook1, "AddressBookRefresh1", "Address Book Refresh");
}

// Top-level menus stand in the order their builders run, so Help is the rightmost menu only while
// this builder runs after the others.
void TForm1::buildHelpMenu() {
    Help1 = menuItem(MainMenu1->Items(), "Help1", "&Help");
    Help2 = menuItem(Help1, "Help2", "Help...");
    LabourCostCalculator1 = menuItem(Help1, "LabourCostCalculator1", "Labor Cost Calculator...");
    FeedbackForm1 = menuItem(Help1, "FeedbackForm1", "Feedback Form...");
    PressvaneWebsite1 = menuItem(Help1, "PressvaneWebsite1", "Pressvane Website");
    KordelinWebsite1 = menuItem(Help1, "KordelinWebsite1", "Kordelin Website");
    N13 = menuItem(Help1, "N13", "-");
    About1 = menuItem(Help1, "About1", "About...");
}

// Must run before buildLeftPane and buildJobList. Those hand the current value of these pointers
// to the controls: PopupMenu1 to the job grid, PopupMenu2 to the folder tree and PopupMenu3 to the
// address list. Assigning a pointer later would not reach a control that has already been given
// the old value.
void TForm1::buildPopupMenus() {
    PopupMenu1 = create<forms::TPopupMenu>("PopupMenu1");
    OpenFile2 = menuItem(PopupMenu1->Items(), "OpenFile2", "Open File...");
    Delete1 = menuItem(PopupMenu1->Items(), "Delete1", "Delete");

    PopupMenu2 = create<forms::TPopupMenu>("PopupMenu2");
    NewFolder1 = menuItem(PopupMenu2->Items(), "NewFolder1", "New Folder");
    Rename1 = menuItem(PopupMenu2->Items(), "Rename1", "Rename");
    Delete2 = menuItem(PopupMenu2->Items(), "Delete2", "Delete");
    Properties1 = menuItem(PopupMenu2->Items(), "Properties1", "Properties");

    PopupMenu3 = create<forms::TPopupMenu>("PopupMenu3");
    AddAddressBookContact1 = menuItem(PopupMenu3->Items(), "AddAddressBookContact1", "Add Address Book Contact...");
    ModifyAddressBookContact1 =
        menuItem(PopupMenu3->Items(), "ModifyAddressBookContact1", "Modify Address Book Contact...");
    DeleteAddressBookContact1 =
        menuItem(PopupMenu3->Items(), "DeleteAddressBookContact1", "Delete Address Book Contact...");
}

void TForm1::buildToolBar() {
    ToolBar1 = ui_.place<forms::TToolBar>(this, "ToolBar1", 0, 0, Width(), kToolBarHeight);
    ToolBar1->setAlign(forms::TAlign::alTop);
    ToolBar1->setFlat(true);

    // One row describes a whole tool: three members to fill, the component names for them and the
    // caption. The member and the name beside it are written separately, so a change to one needs
    // the same change to the other.
    struct Tool {
        forms::TPanel* TForm1::*panel;
        const char* panelName;
        forms::TImage* TForm1::*image;
        const char* imageName;
        forms::TLabel* TForm1::*label;
        const char* labelName;
        const char* caption;
    };
    // The row order is both the order of the tools from left to right and their index in
    // toolPanels_, so moving a row changes both. The _b suffix keeps these panels apart from the
    // job list headers: Panel1_b is the Help tool, while Panel1 heads the Date column.
    const Tool tools[] = {
        {&TForm1::Panel8_b, "Panel8_b", &TForm1::Image8, "Image8", &TForm1::Label8, "Label8", "New"},
        {&TForm1::Panel7_b, "Panel7_b", &TForm1::Image7, "Image7", &TForm1::Label7, "Label7", "Open"},
        {&TForm1::Panel6_b, "Panel6_b", &TForm1::Image6, "Image6", &TForm1::Label6, "Label6", "Save"},
        {&TForm1::Panel5_b, "Panel5_b", &TForm1::Image5, "Image5", &TForm1::Label5, "Label5", "Save As"},
        {&TForm1::Panel4_b, "Panel4_b", &TForm1::Image4, "Image4", &TForm1::Label4, "Label4", "Print Report"},
        {&TForm1::Panel13_b, "Panel13_b", &TForm1::Image12, "Image12", &TForm1::Label12, "Label12", "Pending"},
        {&TForm1::Panel3_b, "Panel3_b", &TForm1::Image3, "Image3", &TForm1::Label3, "Label3", "Setup Reports"},
        {&TForm1::Panel2_b, "Panel2_b", &TForm1::Image2, "Image2", &TForm1::Label2, "Label2", "Settings"},
        {&TForm1::Panel9_b, "Panel9_b", &TForm1::Image9, "Image9", &TForm1::Label9, "Label9", "Costs"},
        {&TForm1::Panel11_b, "Panel11_b", &TForm1::Image11, "Image11", &TForm1::Label11, "Label11", "Address Book"},
        {&TForm1::Panel18_b, "Panel18_b", &TForm1::Image10, "Image10", &TForm1::Label10, "Label10", "Search Jobs"},
        {&TForm1::Panel19_b, "Panel19_b", &TForm1::Image14, "Image14", &TForm1::Label14, "Label14", "Statistics"},
        {&TForm1::Panel1_b, "Panel1_b", &TForm1::Image1, "Image1", &TForm1::Label1, "Label1", "Help"},
    };
    const forms::layout::Grid cells(2, 2, kToolPanelWidth, kToolPanelHeight, 1);
    int col = 0;
    for (const Tool& t : tools) {
        const forms::TRect cell = cells.cell(col, 0);
        auto* panel =
            ui_.place<forms::TPanel>(ToolBar1, t.panelName, cell.Left, cell.Top, kToolPanelWidth, kToolPanelHeight);
        panel->setBevelOuter(forms::TBevelCut::bvNone);
        // Centres the 24-pixel picture: (74 - 24) / 2 leaves 25 pixels on either side. It ends at
        // 30 pixels down, and the label fills 36 to 52, inside the panel's height of 58.
        auto* image = ui_.place<forms::TImage>(panel, t.imageName, (kToolPanelWidth - 24) / 2, 6, 24, 24);
        // The picture is requested by caption, so rewording a caption in the table also changes
        // what drawToolPicture is asked for.
        main_window::drawToolPicture(*image, t.caption);
        auto* label = ui_.place<forms::TLabel>(panel, t.labelName, 0, 36, kToolPanelWidth, 16);
        // Auto-size has to be off for the centring to show: the label must keep the full panel
        // width and not shrink to its text.
        label->setAutoSize(false);
        label->setAlignment(forms::TAlignment::taCenter);
        label->setCaption(t.caption);
        this->*t.panel = panel;
        this->*t.image = image;
        this->*t.label = label;
        // The counter moves on only here, after the cell has been worked out from it. It runs from
        // 0 to 12, so toolPanels_ must have room for thirteen panels.
        toolPanels_[static_cast<size_t>(col++)] = panel;
    }
}

// Most bounds here are provisional: the zero tops of the folder header, tree, splitter and address
// controls stand until arrangePanes stacks them. Controls inside a bar or header, such as Label88
// and the speed buttons, have positions relative to that parent and are not moved again.
void TForm1::buildLeftPane() {
    ToolBar2 = ui_.place<forms::TToolBar>(this, "ToolBar2", 0, kToolBarHeight, Width(), kTitleStripHeight);
    ToolBar2->setAlign(forms::TAlign::alTop);
    ToolBar2->setColor(forms::RGB(128, 128, 128));
    Label88 = ui_.place<forms::TLabel>(ToolBar2, "Label88", 8, 4, 600, 22);
    // 16 pixels at the 96 dots per inch the window is laid out for.
    Label88->setFont({"Tahoma", 12, forms::fsBold, forms::clWhite});
    Label88->setColor(forms::RGB(128, 128, 128));
    Label88->setAutoSize(false);

    Panel13 = ui_.place<forms::TPanel>(this, "Panel13", 0, 0, kLeftPaneWidth, kFolderHeaderHeight);
    Panel13->setCaption("Folders");
    ImageList2 = create<forms::TImageList>("ImageList2");
    tv_eg1 = ui_.place<forms::TTreeView>(this, "tv_eg1", 0, 0, kLeftPaneWidth, 300);
    // Read-only stops a folder's text being edited in the tree itself, so renaming goes through
    // Rename1Click, which refuses the fixed folders and duplicate names and updates the records
    // first.
    tv_eg1->setReadOnly(true);
    // Keeps the chosen folder highlighted when the focus moves elsewhere, for example to the job
    // grid. The folder commands act on the selected node, so the user needs to see which one it
    // is.
    tv_eg1->setHideSelection(false);
    // Automatic mode starts a drag from the mouse alone, with no call to begin it.
    tv_eg1->setDragMode(forms::TDragMode::dmAutomatic);
    tv_eg1->setImages(ImageList2);
    tv_eg1->setPopupMenu(PopupMenu2);
    Splitter1 = ui_.place<forms::TSplitter>(this, "Splitter1", 0, 0, kLeftPaneWidth, kSplitterHeight);

    Panel12 = ui_.place<forms::TPanel>(this, "Panel12", 0, 0, kLeftPaneWidth, kAddressHeaderHeight);
    SpeedButton1 = ui_.place<forms::TSpeedButton>(Panel12, "SpeedButton1", 2, 1, 100, 22);
    SpeedButton1->setCaption("Address Book...");
    SpeedButton3 = ui_.place<forms::TSpeedButton>(Panel12, "SpeedButton3", 104, 1, 60, 22);
    SpeedButton3->setCaption("Refresh");
    // Measured from the right edge of the pane: it starts at 250 - 25 = 225 and ends at 247,
    // leaving a margin of 3 pixels.
    SpeedButton2 = ui_.place<forms::TSpeedButton>(Panel12, "SpeedButton2", kLeftPaneWidth - 25, 1, 22, 22);
    SpeedButton2->setCaption("X");
    SpeedButton2->setHint("Close the address book list");
    for (auto* b : {SpeedButton1, SpeedButton3, SpeedButton2}) b->setFlat(true);

    ListBox1 = ui_.place<forms::TListBox>(this, "ListBox1", 0, 0, kLeftPaneWidth, kAddressListHeight);
    ListBox1->setPopupMenu(PopupMenu3);
}

void TForm1::buildJobList() {
    PanelJobList = ui_.place<forms::TPanel>(this, "PanelJobList", kLeftPaneWidth, 0, 100, 100);
    PanelJobList->setBevelOuter(forms::TBevelCut::bvNone);
    StringGrid1 = ui_.place<forms::TStringGrid>(PanelJobList, "StringGrid1", 0, 0, 100, 100);
    StringGrid1->setColCount(kGridColumns);
    // Set before the fixed row below, because a grid must have more rows than fixed rows: one for
    // the headings and at least one for data.
    StringGrid1->setRowCount(2);
    StringGrid1->setFixedCols(0);
    StringGrid1->setFixedRows(1);
    // Has to come before the header loop, which reads each column's width to place the panel above
    // it.
    StringGrid1->setDefaultColWidth(kGridColWidth);
    // Clicking a cell selects its whole row, and columns can be resized with the mouse. The
    // editing option is left out, so cells cannot be typed into.
    StringGrid1->setOptions(forms::goFixedVertLine | forms::goFixedHorzLine | forms::goVertLine |
                            forms::goHorzLine | forms::goRangeSelect | forms::goColSizing | forms::goRowSelect);
    StringGrid1->setPopupMenu(PopupMenu1);

    struct Header {
        forms::TPanel* TForm1::*panel;
        const char* name;
        const char* caption;
    };
    // The position in this table is the grid column, and the click handlers repeat it as a number:
    // Panel14 is entry 9 and its handler sorts column 9. A reordered table needs the handlers
    // changed as well.
    const Header headers[kGridColumns] = {
        {&TForm1::Panel1, "Panel1", "Date"},
        {&TForm1::Panel2, "Panel2", "Init By"},
        {&TForm1::Panel3, "Panel3", "Job No."},
        {&TForm1::Panel4, "Panel4", "Invoice No."},
        {&TForm1::Panel5, "Panel5", "Company"},
        {&TForm1::Panel6, "Panel6", "Name"},
        {&TForm1::Panel7, "Panel7", "General Desc"},
        {&TForm1::Panel8, "Panel8", "Job/Quote"},
        {&TForm1::Panel9, "Panel9", "Status"},
        {&TForm1::Panel14, "Panel14", "Finish"},
        {&TForm1::Panel15, "Panel15", "Filename"},
        {&TForm1::Panel16, "Panel16", "Timestamp 1"},
        {&TForm1::Panel17, "Panel17", "Timestamp 2"},
    };
    // The headers lie over row 0 by the rule the list reader uses after it: column j's panel starts
    // 7 + j pixels plus the widths of the columns before it, and is 5 pixels narrower than its column.
    int left = 7;
    // With every column 90 wide, the panels are 85 wide and start at 7, 98, 189 and so on, 91
    // apart: the column plus one pixel for the grid line. Column 3 starts at 7 + 3 + 270 = 280.
    for (int j = 0; j < kGridColumns; ++j) {
        const Header& h = headers[j];
        auto* panel = ui_.place<forms::TPanel>(PanelJobList, h.name, left, 4, StringGrid1->ColWidths(j) - 5,
                                               StringGrid1->DefaultRowHeight() - 6);
        panel->setCaption(h.caption);
        this->*h.panel = panel;
        left += StringGrid1->ColWidths(j) + 1;
    }

    // The notice for an empty list. arrangePanes gives it the same bounds as the grid, so when
    // visible it takes up the grid's whole area; setInitialStates starts it hidden.
    Panel10 = ui_.place<forms::TPanel>(PanelJobList, "Panel10", 0, 0, 100, 100);
    Panel10->setBevelOuter(forms::TBevelCut::bvNone);
    Panel10->setColor(forms::clWindow);
    Label86 = ui_.place<forms::TLabel>(Panel10, "Label86", 16, 16, 600, 16);
    Label86->setAutoSize(false);
    Label86->setCaption("There are no current Quotes and Jobs to show");
}

void TForm1::buildButtonBar() {
    Panel50 = ui_.place<forms::TPanel>(this, "Panel50", kLeftPaneWidth, 0, 100, kButtonBarHeight);
    Panel50->setColor(forms::RGB(128, 128, 128));
    Panel50->setBevelOuter(forms::TBevelCut::bvNone);
    struct Bar {
        forms::TButton* TForm1::*button;
        const char* name;
        const char* caption;
        int width;
    };
    const Bar bar[] = {
        {&TForm1::Button12, "Button12", "Open from Job List Above", 150},
        {&TForm1::Button13, "Button13", "Delete from Job List Above", 150},
        {&TForm1::Button3, "Button3", "Set to Work in Progress", 130},
        {&TForm1::Button16, "Button16", "Set to Done", 90},
        {&TForm1::Button15, "Button15", "Set to Invoiced", 95},
        {&TForm1::Button2, "Button2", "Set to Paid", 95},
        {&TForm1::Button1, "Button1", "Refresh Job List and Folders", 160},
    };
    // Each button starts 4 pixels after the one before: the first at 8, the second at 8 + 150 + 4
    // = 162, the third at 316. Button1 is hidden by setInitialStates, and as the last entry it
    // leaves no gap in the row; a button placed after it would stand apart from the others.
    int left = 8;
    for (const Bar& b : bar) {
        this->*b.button = ui_.button(Panel50, b.name, b.caption, left, 8, b.width);
        left += b.width + 4;
    }
}

void TForm1::buildStatusBar() {
    StatusBar1 = ui_.place<forms::TStatusBar>(this, "StatusBar1", 0, 0, Width(), kStatusBarHeight);
    StatusBar1->setAlign(forms::TAlign::alBottom);
    // The panels must be added before the lines below can index them.
    for (int i = 0; i < 3; ++i) StatusBar1->Panels().Add();
    StatusBar1->Panels()[0]->setWidth(100);
    // The middle panel takes the window width less 360, so a window 1000 wide gives it 640. This
    // is worked out once, when the bar is built: arrangePanes resizes the bar but not its panels.
    StatusBar1->Panels()[1]->setWidth(Width() - 360);
    StatusBar1->Panels()[2]->setWidth(170);

    Timer1 = create<forms::TTimer>("Timer1");
    // Timer intervals are in milliseconds, so this one is set to 0.7 seconds and Timer2 to a tenth
    // of a second.
    Timer1->setInterval(700);
    Timer2 = create<forms::TTimer>("Timer2");
    Timer2->setInterval(100);

    OpenDialog1 = create<forms::TOpenDialog>("OpenDialog1");
    OpenDialog1->Title = "Open Job Management File Details";
    OpenDialog1->Filter = "Pelliform Files (*.pjf)|*.pjf";
    // The default extension is added when the user types a file name without one. It has to agree
    // with the filter, or a file saved under a bare name would not be listed when opening.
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
    // Every item named here is dereferenced, so all the menu builders must have run. Items in both
    // this list and the next need two changes later: enabling one does not show it, and showing it
    // does not enable it.
    for (auto* item : {CloseFile1, SaveFile1, SaveAs1, EmailCustomer1, AddQuote1, Quote11, Quote21, Quote31,
                       Quote41, Quote51, Quote61, DeleteQuote1, ConvertQuotestoJobs1, AddJob1, Job11, Job21,
                       Job31, Job41, Job51, Job61, DeleteJob1, pep1, pep2, pep3, pep4, pep5, pep6, pep7, pep8,
                       pep9, pep10, pep11, pep12})
        item->setEnabled(false);
    // The modify-report entries, the recent files and N4 appear only in this list, so they stay
    // enabled and merely have to be shown.
    for (auto* item : {Quote11, Quote21, Quote31, Quote41, Quote51, Quote61, Job11, Job21, Job31, Job41, Job51,
                       Job61, pep1, pep2, pep3, pep4, pep5, pep6, pep7, pep8, pep9, pep10, pep11, pep12, rep1,
                       rep2, rep3, rep4, rep5, rep6, rep7, rep8, rep9, rep10, rep11, rep12, Filename11,
                       Filename21, Filename31, Filename41, N4})
        item->setVisible(false);
    // The Save As and Print Report tools are switched off as panel and label together. The casts
    // give the list a single element type, which the compiler cannot deduce from a mix of panel
    // and label pointers.
    for (forms::TControl* c : {static_cast<forms::TControl*>(Panel5_b), static_cast<forms::TControl*>(Label5),
                               static_cast<forms::TControl*>(Panel4_b), static_cast<forms::TControl*>(Label4)})
        c->setEnabled(false);
    tv_eg1->setEnabled(true);
    Panel10->setVisible(false);
    // The refresh command is reached through the Folders menu; its button only carries the handler.
    Button1->setVisible(false);
}

// Works out every pane's bounds afresh from the window size and from the address list's visibility
// and height, so it can be called again whenever one of them changes. For a window 1000 wide and
// 700 high, the panes lie between top = 92 and bottom = 680.
void TForm1::arrangePanes() {
    const int w = Width();
    const int bottom = Height() - kStatusBarHeight;
    const int top = kToolBarHeight + kTitleStripHeight;
    ToolBar1->SetBounds(0, 0, w, kToolBarHeight);
    ToolBar2->SetBounds(0, kToolBarHeight, w, kTitleStripHeight);
    StatusBar1->SetBounds(0, bottom, w, kStatusBarHeight);

    Panel13->SetBounds(0, top, kLeftPaneWidth, kFolderHeaderHeight);
    const int treeTop = top + kFolderHeaderHeight;
    // With the address list shown, the pane is stacked from the bottom up and the tree gets what
    // is left. In the 700-pixel window a list 196 high starts at 484, its header at 460 and the
    // splitter at 456. The tree starts at 92 + 22 = 114 and is 456 - 114 = 342 high.
    if (ListBox1->Visible()) {
        // Uses the list's present height, so a height changed since the window was built survives
        // the next layout.
        const int listTop = bottom - ListBox1->Height();
        const int headerTop = listTop - kAddressHeaderHeight;
        ListBox1->SetBounds(0, listTop, kLeftPaneWidth, ListBox1->Height());
        Panel12->SetBounds(0, headerTop, kLeftPaneWidth, kAddressHeaderHeight);
        Splitter1->SetBounds(0, headerTop - kSplitterHeight, kLeftPaneWidth, kSplitterHeight);
        tv_eg1->SetBounds(0, treeTop, kLeftPaneWidth, headerTop - kSplitterHeight - treeTop);
    } else {
        // Without the list the tree reaches the status bar, 680 - 114 = 566 high in the same
        // example. Panel12 and Splitter1 are not touched here and keep their last bounds within
        // that area, so they have to be hidden along with the list.
        tv_eg1->SetBounds(0, treeTop, kLeftPaneWidth, bottom - treeTop);
    }

    const int rightWidth = w - kLeftPaneWidth;
    // The button bar's 41 pixels come off the bottom of the right side: in the same window the
    // list is 680 - 41 - 92 = 547 high and the bar runs from 639 to 680.
    const int listHeight = bottom - kButtonBarHeight - top;
    Panel50->SetBounds(kLeftPaneWidth, bottom - kButtonBarHeight, rightWidth, kButtonBarHeight);
    PanelJobList->SetBounds(kLeftPaneWidth, top, rightWidth, listHeight);
    // The grid and the empty-list notice are children of PanelJobList, so their bounds start at 0,
    // 0 and not at the pane's place in the window. The column headers are not moved here, since
    // their positions depend on the column widths and not on the window size.
    StringGrid1->SetBounds(0, 0, rightWidth, listHeight);
    Panel10->SetBounds(0, 0, rightWidth, listHeight);
}
