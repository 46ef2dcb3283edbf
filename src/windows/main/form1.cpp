/*
 * Creates the main window and connects its controls to their commands. The constructor runs the
 * build steps, sets the initial states, places the panes and then calls wire, which puts the
 * finished controls into tables beside their handlers and loops over them. A command that can be
 * reached from several places is one method listed in several rows, so the tables, not the method
 * names, tell what a click runs. Below the wiring stand a few handlers that need only a line or
 * two.
 */
#include "windows/main/form1.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "forms/tree_view.h"

#include <initializer_list>

TForm1* Form1 = nullptr;

TForm1::TForm1(forms::TComponent* owner) : forms::TForm(owner, "TForm1", "Form1") {
    setCaption("Pressvane");
    SetBounds(0, 0, 1000, 700);
    setPosition(forms::TPosition::poScreenCenter);
    // The bounds above are the size the window returns to when it is restored from this state.
    setWindowState(forms::TWindowState::wsMaximized);

    MainMenu1 = create<forms::TMainMenu>("MainMenu1");
    buildFileMenu();
    buildFoldersMenu();
    buildQuotesAndJobsMenus();
    buildReportsMenu();
    buildStatisticsMenu();
    buildSettingsMenu();
    buildHelpMenu();
    buildPopupMenus();
    buildToolBar();
    buildLeftPane();
    buildJobList();
    buildButtonBar();
    buildStatusBar();
    setInitialStates();
    // Called directly because OnResize is attached only in wire, so FormResize has not placed the
    // panes yet.
    arrangePanes();
    // Comes after the build steps, since it copies the control pointers into its tables and writes
    // through them; those members are null until the controls are built.
    wire();
    wireStatistics();
}

// Several controls share a command: a menu item and its popup or tool-bar twin, a tool panel with
// its picture and its caption. The Statistics menu is wired by wireStatistics (form1_statistics.cpp).
void TForm1::wire() {
    using Click = void (TForm1::*)(forms::TObject*);
    // Click fits methods that take only the sender. Events with more arguments, such as mouse
    // moves and the close query, cannot go into these tables and are set one by one.
    struct MenuCommand {
        forms::TMenuItem* item;
        Click handler;
    };
    // An item holds one click handler, so a second row for the same item would replace the first.
    // Go by the rows, not the names: pep1 runs pep13Click, pep5 runs pep14Click and pep10 runs
    // N4Click, yet these are report slots 1, 5 and 10. Twins need a row each, as RenameFolder1 and
    // Rename1 have for Rename1Click.
    const MenuCommand menuCommands[] = {
        // File.
        {New1, &TForm1::New1Click},
        {OpenFile1, &TForm1::OpenFile1Click},
        {SaveFile1, &TForm1::SaveFile1Click},
        {SaveAs1, &TForm1::SaveAs1Click},
        {CloseFile1, &TForm1::CloseFile1Click},
        {OpenfromJobList1, &TForm1::OpenfromJobList1Click},
        {DeleteFromJobList1, &TForm1::DeleteFromJobList1Click},
        {ImportJobsFromAnotherLocation1, &TForm1::ImportJobsFromAnotherLocation1Click},
        {ImportSettingsfromanotherLocation1, &TForm1::ImportSettingsfromanotherLocation1Click},
        {ExportQuotesJobstoAnotherLocation1, &TForm1::ExportQuotesJobstoAnotherLocation1Click},
        {ExportSettingstoanotherLocation1, &TForm1::ExportSettingstoanotherLocation1Click},
        {SychroniseSettingsJobwithRemoteLocation1, &TForm1::SychroniseSettingsJobwithRemoteLocation1Click},
        {RegenerateJobList1, &TForm1::RegenerateJobList1Click},
        {EmailCustomer1, &TForm1::ToolButton8Click},
        {PrinterSetup1, &TForm1::btnPrintClick},
        {OpenSavedPaperwork1, &TForm1::OpenSavedPaperwork1Click},
        {TextBasedPaperwork1, &TForm1::TextBasedPaperwork1Click},
        {GraphicBasedPaperwork1, &TForm1::GraphicBasedPaperwork1Click},
        {pep1, &TForm1::pep13Click},
        {pep2, &TForm1::pep21Click},
        {pep3, &TForm1::pep31Click},
        {pep4, &TForm1::pep41Click},
        {pep5, &TForm1::pep14Click},
        {pep6, &TForm1::pep61Click},
        {pep7, &TForm1::pep71Click},
        {pep8, &TForm1::pep81Click},
        {pep9, &TForm1::pep91Click},
        {pep10, &TForm1::N4Click},
        {pep11, &TForm1::pep111Click},
        {pep12, &TForm1::pep121Click},
        {Filename11, &TForm1::Filename11Click},
        {Filename21, &TForm1::Filename21Click},
        {Filename31, &TForm1::Filename31Click},
        {Filename41, &TForm1::Filename41Click},
        {Exit1, &TForm1::Exit1Click},
        // Folders.
        {NewFolder2, &TForm1::but_AddClick},
        {RenameFolder1, &TForm1::Rename1Click},
        {DeleteFolder1, &TForm1::but_RemoveClick},
        {FolderProperties1, &TForm1::Properties1Click},
        {FolderRefresh1, &TForm1::FolderRefresh1Click},
        {EmptyDeletedQuotesandJobs1, &TForm1::EmptyDeletedQuotesandJobs1Click},
        // Quotes and Jobs.
        {AddQuote1, &TForm1::AddQuote1Click},
        {Quote11, &TForm1::Quote11Click},
        {Quote21, &TForm1::Quote21Click},
        {Quote31, &TForm1::Quote31Click},
        {Quote41, &TForm1::Quote41Click},
        {Quote51, &TForm1::Quote51Click},
        {Quote61, &TForm1::Quote61Click},
        {DeleteQuote1, &TForm1::DeleteQuote1Click},
        {ConvertQuotestoJobs1, &TForm1::ConvertQuotestoJobs1Click},
        {AddJob1, &TForm1::AddJob1Click},
        {Job11, &TForm1::Job11Click},
        {Job21, &TForm1::Job21Click},
        {Job31, &TForm1::Job31Click},
        {Job41, &TForm1::Job41Click},
        {Job51, &TForm1::Job51Click},
        {Job61, &TForm1::Job61Click},
        {DeleteJob1, &TForm1::DeleteJob1Click},
        {JobsPending1, &TForm1::JobsPending1Click},
        {Exportjobdetails, &TForm1::ExportjobdetailsClick},
        // Reports and Search.
        {AddaReport1, &TForm1::AddaReport1Click},
        {CreateUsingGraphicInterfaceRecommended1, &TForm1::CreateUsingGraphicInterfaceRecommended1Click},
        {CreateUsingWizard1, &TForm1::CreateUsingWizard1Click},
        {CreateManually1, &TForm1::CreateManually1Click},
        {ModifyaReport1, &TForm1::ModifyaReport1Click},
        {rep1, &TForm1::rep1Click},
        {rep2, &TForm1::rep2Click},
        {rep3, &TForm1::rep3Click},
        {rep4, &TForm1::rep4Click},
        {rep5, &TForm1::rep5Click},
        {rep6, &TForm1::rep6Click},
        {rep7, &TForm1::rep7Click},
        {rep8, &TForm1::rep8Click},
        {rep9, &TForm1::rep9Click},
        {rep10, &TForm1::rep10Click},
        {rep11, &TForm1::rep11Click},
        {rep12, &TForm1::rep12Click},
        {DeleteAReport1, &TForm1::DeleteAReport1Click},
        {SearchQuotesJobs2, &TForm1::SearchQuotesJobs2Click},
        // Settings.
        {EditSettings2, &TForm1::EditSettings2Click},
        {General1, &TForm1::General1Click},
        {System1, &TForm1::System1Click},
        {Run2, &TForm1::Run2Click},
        {Stock3, &TForm1::Stock3Click},
        {Bleed1, &TForm1::Bleed1Click},
        {DocketBooks2, &TForm1::DocketBooks2Click},
        {Ink2, &TForm1::Ink2Click},
        {CustomProcesses1, &TForm1::CustomProcesses1Click},
        {Finish2, &TForm1::Finish2Click},
        {PackagingandDelivery1, &TForm1::PackagingandDelivery1Click},
        {Shipping1, &TForm1::Shipping1Click},
        {System2, &TForm1::System2Click},
        {VariableLengths1, &TForm1::VariableLengths1Click},
        {EditCosts1, &TForm1::EditCosts1Click},
        {Film1, &TForm1::Film1Click},
        {Plates1, &TForm1::Plates1Click},
        {Stock1, &TForm1::Stock1Click},
        {Ink1, &TForm1::Ink1Click},
        {Printing1, &TForm1::Printing1Click},
        {PressDigitalPrinters1, &TForm1::PressDigitalPrinters1Click},
        {Finishing11, &TForm1::Finishing11Click},
        {Finishing1, &TForm1::Finishing1Click},
        {Packaging1, &TForm1::Packaging1Click},
        {NextAvailableNumber1, &TForm1::NextAvailableNumber1Click},
        {AddressBook1, &TForm1::AddressBook1Click},
        {AddressBook2, &TForm1::AddressBook2Click},
        {ImportData1, &TForm1::ImportData1Click},
        {ExportData1, &TForm1::ExportData1Click},
        {AddressBookRefresh1, &TForm1::SpeedButton3Click},
        // Help.
        {Help2, &TForm1::Help2Click},
        {LabourCostCalculator1, &TForm1::LabourCostCalculator1Click},
        {FeedbackForm1, &TForm1::FeedbackForm1Click},
        {PressvaneWebsite1, &TForm1::PressvaneWebsite1Click},
        {KordelinWebsite1, &TForm1::KordelinWebsite1Click},
        {About1, &TForm1::About1Click},
        // Popups of the grid, the folder tree and the address list.
        {OpenFile2, &TForm1::OpenFile2Click},
        {Delete1, &TForm1::Delete1Click},
        {NewFolder1, &TForm1::but_AddClick},
        {Rename1, &TForm1::Rename1Click},
        {Delete2, &TForm1::but_RemoveClick},
        {Properties1, &TForm1::Properties1Click},
        {AddAddressBookContact1, &TForm1::AddAddressBookContact1Click},
        {ModifyAddressBookContact1, &TForm1::ModifyAddressBookContact1Click},
        {DeleteAddressBookContact1, &TForm1::DeleteAddressBookContact1Click},
    };
    for (const MenuCommand& c : menuCommands) c.item->OnClick = forms::handler(this, c.handler);
    PopupMenu1->OnPopup = forms::handler(this, &TForm1::PopupMenu1Popup);

    struct Tool {
        forms::TPanel* panel;
        forms::TImage* image;
        forms::TLabel* label;
        Click command;
    };
    // The numbers in a row do not always agree: Panel13_b goes with Image12 and Label12, Panel18_b
    // with Image10 and Label10, Panel19_b with Image14 and Label14. Panel9_b runs Film1oClick,
    // which is a different method from the Film1Click of the Settings menu.
    const Tool tools[] = {
        {Panel8_b, Image8, Label8, &TForm1::New1Click},
        {Panel7_b, Image7, Label7, &TForm1::OpenFile1Click},
        {Panel6_b, Image6, Label6, &TForm1::SaveFile1Click},
        {Panel5_b, Image5, Label5, &TForm1::SaveAs1Click},
        {Panel4_b, Image4, Label4, &TForm1::Panel4_bClick},
        {Panel13_b, Image12, Label12, &TForm1::JobsPending1Click},
        {Panel3_b, Image3, Label3, &TForm1::Panel3_bClick},
        {Panel2_b, Image2, Label2, &TForm1::General1Click},
        {Panel9_b, Image9, Label9, &TForm1::Film1oClick},
        {Panel11_b, Image11, Label11, &TForm1::AddressBook2Click},
        {Panel18_b, Image10, Label10, &TForm1::Panel18_bClick},
        {Panel19_b, Image14, Label14, &TForm1::Panel19_bClick},
        {Panel1_b, Image1, Label1, &TForm1::Help2Click},
    };
    // Over a picture or a caption, the pointer's events go to that control and not to the panel
    // beneath, so all three get the same two handlers: thirteen tools make 39 controls. The list
    // names its element type because the three pointers differ in type and a common one could not
    // be deduced.
    for (const Tool& t : tools)
        for (forms::TControl* c : std::initializer_list<forms::TControl*>{t.panel, t.image, t.label}) {
            c->OnClick = forms::handler(this, t.command);
            // One method serves all the tools, so Sender is what tells it which control the
            // pointer is on.
            c->OnMouseMove = forms::handler(this, &TForm1::Panel8_bMouseMove);
        }

    struct ControlCommand {
        forms::TControl* control;
        Click handler;
    };
    // Panel1 to Panel9 and Panel14 to Panel17 are the thirteen headers, as many as HeaderSortFlags
    // has flags. Panel10, Panel12 and Panel13 are other parts of the window and do not belong in
    // this group. Panel8 here is a header, while Panel8_b is a tool. Button1 shares the Folders
    // menu's refresh command.
    const ControlCommand controlCommands[] = {
        {SpeedButton1, &TForm1::AddressBook2Click},
        {SpeedButton3, &TForm1::SpeedButton3Click},
        {SpeedButton2, &TForm1::SpeedButton2Click},
        {StringGrid1, &TForm1::StringGrid1Click},
        // The column headers of the job list.
        {Panel1, &TForm1::Panel1Click},
        {Panel2, &TForm1::Panel2Click},
        {Panel3, &TForm1::Panel3Click},
        {Panel4, &TForm1::Panel4Click},
        {Panel5, &TForm1::Panel5Click},
        {Panel6, &TForm1::Panel6Click},
        {Panel7, &TForm1::Panel7Click},
        {Panel8, &TForm1::Panel8Click},
        {Panel9, &TForm1::Panel9Click},
        {Panel14, &TForm1::Panel14Click},
        {Panel15, &TForm1::Panel15Click},
        {Panel16, &TForm1::Panel16Click},
        {Panel17, &TForm1::Panel17Click},
        // The button bar under the job list.
        {Button12, &TForm1::Button12Click},
        {Button13, &TForm1::Button13Click},
        {Button3, &TForm1::Button3Click},
        {Button16, &TForm1::Button16Click},
        {Button15, &TForm1::Button15Click},
        {Button2, &TForm1::Button2Click},
        {Button1, &TForm1::FolderRefresh1Click},
    };
    for (const ControlCommand& c : controlCommands) c.control->OnClick = forms::handler(this, c.handler);
    // A double click on a contact does the same as the Modify command in the list's popup menu.
    ListBox1->OnDblClick = forms::handler(this, &TForm1::ModifyAddressBookContact1Click);

    // These surfaces lie outside the tools. Moves over some of them also decide LastPointerY,
    // which the refresh timer reads before it lays out the grid headers: a last value of 10 lets
    // it, while 50 or the title strip's -1 does not.
    ToolBar2->OnMouseMove = forms::handler(this, &TForm1::ToolBar2MouseMove);
    Label88->OnMouseMove = forms::handler(this, &TForm1::Label88MouseMove);
    Panel13->OnMouseMove = forms::handler(this, &TForm1::Panel13MouseMove);
    StringGrid1->OnMouseMove = forms::handler(this, &TForm1::StringGrid1MouseMove);
    tv_eg1->OnMouseUp = forms::handler(this, &TForm1::tv_eg1MouseUp);
    // Both timers run the same method, so TimerTickRunning stands for a tick of either one.
    Timer1->OnTimer = forms::handler(this, &TForm1::Timer1Timer);
    Timer2->OnTimer = forms::handler(this, &TForm1::Timer1Timer);

    // FormCreate runs before the other windows exist, so start-up work that touches them belongs
    // in FormShow.
    OnCreate = forms::handler(this, &TForm1::FormCreate);
    OnShow = forms::handler(this, &TForm1::FormShow);
    // Asked before the window closes; setting CanClose to false keeps it open.
    OnCloseQuery = forms::handler(this, &TForm1::FormCloseQuery);
    OnResize = forms::handler(this, &TForm1::FormResize);
    OnMouseMove = forms::handler(this, &TForm1::FormMouseMove);
    // Sets the drag-over and drop handlers of the tree, the grid and the button bar, so it too
    // needs those controls built.
    wireJobListCommands();
}

// The first status panel stays at 100 and the second takes the window's width less 360, which
// leaves 260 for the rest: a window 1000 wide gives 100, 640 and 260. The panes are then placed
// for the same new size.
void TForm1::FormResize(forms::TObject*) {
    StatusBar1->Panels()[0]->setWidth(100);
    StatusBar1->Panels()[1]->setWidth(Width() - 360);
    arrangePanes();
}

// Close goes through FormCloseQuery, so Exit also offers to save a changed job sheet and may leave
// the window open.
void TForm1::Exit1Click(forms::TObject*) { Close(); }

// The parent items of submenus only clear the tool bar's hover look.
void TForm1::OpenSavedPaperwork1Click(forms::TObject*) { allpanels(); }
// Six parent items are handled this way, because a tool lit by the pointer on its way to the menu
// would otherwise keep that look while the submenu is open.
void TForm1::AddaReport1Click(forms::TObject*) { allpanels(); }
void TForm1::ModifyaReport1Click(forms::TObject*) { allpanels(); }
void TForm1::EditSettings2Click(forms::TObject*) { allpanels(); }
void TForm1::EditCosts1Click(forms::TObject*) { allpanels(); }
void TForm1::AddressBook1Click(forms::TObject*) { allpanels(); }
