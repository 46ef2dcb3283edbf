#pragma once

#include "forms/form.h"
#include "forms/layout.h"
#include "jobs/job_list_index.h"
#include "rtl/date_time.h"
#include "rtl/file_system.h"
#include "windows/main/grid_sort.h"

#include <array>
#include <string>

namespace forms {
class TButton;
class TComboBox;
class TImage;
class TImageList;
class TLabel;
class TListBox;
class TMainMenu;
class TMenuItem;
class TOpenDialog;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TSpeedButton;
class TSplitter;
class TStatusBar;
class TStringGrid;
class TTimer;
class TToolBar;
class TTreeNode;
class TTreeView;
}  // namespace forms

namespace paperwork {
class SlotFileRenamer;
}

// The main window, which the program shows when it starts: the job list of one folder, the folder
// tree, the address list, and the menus and tool bar from which the program is used. Its controls
// start in the state for no open job sheet; start-up and the job window change that state later.
class TForm1 : public forms::TForm, public gridsort::GridSortOperations {
public:
    explicit TForm1(forms::TComponent* owner);

    // Main menu.
    forms::TMainMenu* MainMenu1 = nullptr;
    forms::TMenuItem *File1 = nullptr, *New1 = nullptr, *OpenFile1 = nullptr, *SaveFile1 = nullptr, *SaveAs1 = nullptr,
                     *CloseFile1 = nullptr, *N1 = nullptr, *OpenfromJobList1 = nullptr, *DeleteFromJobList1 = nullptr,
                     *N2 = nullptr, *ImportJobsFromAnotherLocation1 = nullptr,
                     *ImportSettingsfromanotherLocation1 = nullptr, *ExportQuotesJobstoAnotherLocation1 = nullptr,
                     *ExportSettingstoanotherLocation1 = nullptr, *SychroniseSettingsJobwithRemoteLocation1 = nullptr,
                     *N5 = nullptr, *RegenerateJobList1 = nullptr, *N6 = nullptr, *EmailCustomer1 = nullptr,
                     *N7 = nullptr, *PrinterSetup1 = nullptr, *OpenSavedPaperwork1 = nullptr,
                     *TextBasedPaperwork1 = nullptr, *GraphicBasedPaperwork1 = nullptr, *N8 = nullptr;
    forms::TMenuItem *pep1 = nullptr, *pep2 = nullptr, *pep3 = nullptr, *pep4 = nullptr, *pep5 = nullptr,
                     *pep6 = nullptr, *pep7 = nullptr, *pep8 = nullptr, *pep9 = nullptr, *pep10 = nullptr,
                     *pep11 = nullptr, *pep12 = nullptr;
    forms::TMenuItem *N3 = nullptr, *Filename11 = nullptr, *Filename21 = nullptr, *Filename31 = nullptr,
                     *Filename41 = nullptr, *N4 = nullptr, *Exit1 = nullptr;
    forms::TMenuItem *Folders1 = nullptr, *NewFolder2 = nullptr, *RenameFolder1 = nullptr, *DeleteFolder1 = nullptr,
                     *FolderProperties1 = nullptr, *FolderRefresh1 = nullptr, *N9 = nullptr,
                     *EmptyDeletedQuotesandJobs1 = nullptr;
    forms::TMenuItem *Quotes1 = nullptr, *AddQuote1 = nullptr, *Quote11 = nullptr, *Quote21 = nullptr,
                     *Quote31 = nullptr, *Quote41 = nullptr, *Quote51 = nullptr, *Quote61 = nullptr,
                     *DeleteQuote1 = nullptr, *N10 = nullptr, *ConvertQuotestoJobs1 = nullptr;
    forms::TMenuItem *Jobs1 = nullptr, *AddJob1 = nullptr, *Job11 = nullptr, *Job21 = nullptr, *Job31 = nullptr,
                     *Job41 = nullptr, *Job51 = nullptr, *Job61 = nullptr, *DeleteJob1 = nullptr, *N11 = nullptr,
                     *JobsPending1 = nullptr, *Exportjobdetails = nullptr;
    forms::TMenuItem *Reports1 = nullptr, *AddaReport1 = nullptr, *CreateUsingGraphicInterfaceRecommended1 = nullptr,
                     *CreateUsingWizard1 = nullptr, *CreateManually1 = nullptr, *ModifyaReport1 = nullptr,
                     *DeleteAReport1 = nullptr;
    forms::TMenuItem *rep1 = nullptr, *rep2 = nullptr, *rep3 = nullptr, *rep4 = nullptr, *rep5 = nullptr,
                     *rep6 = nullptr, *rep7 = nullptr, *rep8 = nullptr, *rep9 = nullptr, *rep10 = nullptr,
                     *rep11 = nullptr, *rep12 = nullptr;
    forms::TMenuItem *SearchQuotesJobs1 = nullptr, *SearchQuotesJobs2 = nullptr;
    forms::TMenuItem *Statistics1 = nullptr, *SalesperMonth1 = nullptr, *SalesperYear1 = nullptr,
                     *Top10Customers1 = nullptr, *AllTime1 = nullptr;
    forms::TMenuItem *Year11 = nullptr, *Year21 = nullptr, *Year31 = nullptr, *Year41 = nullptr, *Year51 = nullptr,
                     *Year61 = nullptr, *Year71 = nullptr, *Year81 = nullptr, *Year91 = nullptr, *Year101 = nullptr;
    forms::TMenuItem *Year12 = nullptr, *Year22 = nullptr, *Year32 = nullptr, *Year42 = nullptr, *Year52 = nullptr,
                     *Year62 = nullptr, *Year72 = nullptr, *Year82 = nullptr, *Year92 = nullptr, *Year102 = nullptr;
    forms::TMenuItem *Settings1 = nullptr, *EditSettings2 = nullptr, *General1 = nullptr, *System1 = nullptr,
                     *Run2 = nullptr, *Stock3 = nullptr, *Bleed1 = nullptr, *DocketBooks2 = nullptr, *Ink2 = nullptr,
                     *CustomProcesses1 = nullptr, *Finish2 = nullptr, *PackagingandDelivery1 = nullptr,
                     *Shipping1 = nullptr, *System2 = nullptr, *VariableLengths1 = nullptr;
    forms::TMenuItem *EditCosts1 = nullptr, *Film1 = nullptr, *Plates1 = nullptr, *Stock1 = nullptr, *Ink1 = nullptr,
                     *Printing1 = nullptr, *PressDigitalPrinters1 = nullptr, *Finishing11 = nullptr,
                     *Finishing1 = nullptr, *Packaging1 = nullptr, *N12 = nullptr, *NextAvailableNumber1 = nullptr,
                     *AddressBook1 = nullptr, *AddressBook2 = nullptr, *ImportData1 = nullptr, *ExportData1 = nullptr,
                     *AddressBookRefresh1 = nullptr;
    forms::TMenuItem *Help1 = nullptr, *Help2 = nullptr, *LabourCostCalculator1 = nullptr, *FeedbackForm1 = nullptr,
                     *PressvaneWebsite1 = nullptr, *KordelinWebsite1 = nullptr, *N13 = nullptr, *About1 = nullptr;

    // Popup menus: of the job-list grid, of the folder tree and of the address list.
    forms::TPopupMenu* PopupMenu1 = nullptr;
    forms::TMenuItem *OpenFile2 = nullptr, *Delete1 = nullptr;
    forms::TPopupMenu* PopupMenu2 = nullptr;
    forms::TMenuItem *NewFolder1 = nullptr, *Rename1 = nullptr, *Delete2 = nullptr, *Properties1 = nullptr;
    forms::TPopupMenu* PopupMenu3 = nullptr;
    forms::TMenuItem *AddAddressBookContact1 = nullptr, *ModifyAddressBookContact1 = nullptr,
                     *DeleteAddressBookContact1 = nullptr;

    // Tool bar: thirteen tool panels, each a picture with its caption label beneath.
    forms::TToolBar* ToolBar1 = nullptr;
    forms::TPanel *Panel8_b = nullptr, *Panel7_b = nullptr, *Panel6_b = nullptr, *Panel5_b = nullptr,
                  *Panel4_b = nullptr, *Panel13_b = nullptr, *Panel3_b = nullptr, *Panel2_b = nullptr,
                  *Panel9_b = nullptr, *Panel11_b = nullptr, *Panel18_b = nullptr, *Panel19_b = nullptr,
                  *Panel1_b = nullptr;
    forms::TImage *Image8 = nullptr, *Image7 = nullptr, *Image6 = nullptr, *Image5 = nullptr, *Image4 = nullptr,
                  *Image12 = nullptr, *Image3 = nullptr, *Image2 = nullptr, *Image9 = nullptr, *Image11 = nullptr,
                  *Image10 = nullptr, *Image14 = nullptr, *Image1 = nullptr;
    forms::TLabel *Label8 = nullptr, *Label7 = nullptr, *Label6 = nullptr, *Label5 = nullptr, *Label4 = nullptr,
                  *Label12 = nullptr, *Label3 = nullptr, *Label2 = nullptr, *Label9 = nullptr, *Label11 = nullptr,
                  *Label10 = nullptr, *Label14 = nullptr, *Label1 = nullptr;

    // Folder title strip.
    forms::TToolBar* ToolBar2 = nullptr;
    forms::TLabel* Label88 = nullptr;

    // Left pane: folder tree, address-book header and address list.
    forms::TPanel* Panel13 = nullptr;
    forms::TTreeView* tv_eg1 = nullptr;
    forms::TImageList* ImageList2 = nullptr;
    forms::TSplitter* Splitter1 = nullptr;
    forms::TPanel* Panel12 = nullptr;
    forms::TSpeedButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton2 = nullptr;
    forms::TListBox* ListBox1 = nullptr;

    // Right pane: the job-list grid under its column-header panels, the empty-list notice and the
    // bar of job buttons.
    forms::TPanel* PanelJobList = nullptr;
    forms::TStringGrid* StringGrid1 = nullptr;
    forms::TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
                  *Panel6 = nullptr, *Panel7 = nullptr, *Panel8 = nullptr, *Panel9 = nullptr, *Panel14 = nullptr,
                  *Panel15 = nullptr, *Panel16 = nullptr, *Panel17 = nullptr;
    forms::TPanel* Panel10 = nullptr;
    forms::TLabel* Label86 = nullptr;
    forms::TPanel* Panel50 = nullptr;
    forms::TButton *Button12 = nullptr, *Button13 = nullptr, *Button3 = nullptr, *Button16 = nullptr,
                   *Button15 = nullptr, *Button2 = nullptr, *Button1 = nullptr;

    forms::TStatusBar* StatusBar1 = nullptr;
    forms::TTimer *Timer1 = nullptr, *Timer2 = nullptr;
    forms::TOpenDialog *OpenDialog1 = nullptr, *OpenDialog2 = nullptr;
    forms::TSaveDialog* SaveDialog1 = nullptr;

    // The pointer's last vertical position over the folder header or the grid; -1 after it moved
    // over the folder title strip. The refresh timer lays out the grid headers while it is within
    // 0 to 20.
    int LastPointerY = 10;

    // Gives every tool panel its plain look; run before any dialog opens so that no panel stays
    // lowered behind it.
    void allpanels();

    // Start-up and shutdown. FormCreate runs while the window is created, before any other window
    // exists; FormShow runs once, when the message loop first shows the window, and brings the
    // program up on its data folder; FormCloseQuery offers to save a changed job sheet and then
    // rewrites path.dat.
    void FormCreate(forms::TObject* Sender);
    void FormShow(forms::TObject* Sender);
    void FormCloseQuery(forms::TObject* Sender, bool& CanClose);

    // The folder tree and folders.dat (startup/folder_tree.h).
    void folderread();
    void folderread2();
    bool IsDuplicateName(forms::TTreeNode* node, const std::string& name) const;

    // The text that the File menu shows for a recent file: a path of up to 34 characters as it
    // is, a longer one cut in its middle to "... /" before the file name.
    static std::string filetrunc(const std::string& path);

    // The address book and addressbook.dat (windows/job/address_book.h). The reads fill the book,
    // picker and hidden copy grids and ListBox1; addressbookread takes addressbook.lok for the
    // read and enables the book's "Close" only when it got it, addressbookread2 reads without it.
    // saveaddressbook writes the book grid under the lock, nothing when it cannot be taken;
    // saveaddressbook2 sorts and writes without it. addtoaddressbook adds the job window's
    // customer to the book and picker grids unless a contact has the same phone and first name.
    void addressbookread();
    void addressbookread2();
    void saveaddressbook();
    void saveaddressbook2();
    void addtoaddressbook();

    // Operations of the job list, the job file and the new-sheet set-up that start-up and
    // shutdown call.
    void joblistread4();
    // Sets up an empty job sheet with the settings read afresh.
    void newjob();
    void datedropdown();
    // Saves the open job sheet; true when it was saved.
    bool saveroutine();

    // Item slot loaders (src/jobs/item_load.h): Quote 1 to 6, Job 1 to 6 into the Run Details window.
    void qq1();
    void qq2();
    void qq3();
    void qq4();
    void qq5();
    void qq6();
    void jj1();
    void jj2();
    void jj3();
    void jj4();
    void jj5();
    void jj6();
    // A new item's defaults in the guided editor (form1_item_figures.cpp).
    void presets48();
    // The stored items hold new work, or existing work (TForm1b.ComboBox7).
    bool AnyNewWork = false;
    bool AnyExistingWork = false;
    // The guided editor is at its first steps (set when it shows, cleared when "Next >" leaves the
    // digital or wide-format printer step, and by its Cancel): the Stock page layout, run from the
    // guided editor, works out the guided editor's automatic quantities too.
    bool GuidedEarlyStep = false;

    // State of the run that start-up sets and the rest of the program reads.
    // The system's own decimal separator, kept for the few places that write numbers in the
    // user's format; every other conversion of the run uses ".".
    std::string SystemDecimalSeparator = ".";
    // A job sheet window is showing, and the open sheet has changed since it was opened, saved or
    // started.
    bool JobSheetOpen = false;
    bool JobSheetModified = false;
    // The Run Details window, and the guided item editor, are showing an item.
    bool RunEditorShown = false;
    bool GuidedEditorShown = false;
    // Item dialogs re-run the master tally when they close.
    bool RetallyEnabled = true;
    // A required data file was missing: the close query lets the window close without a question.
    bool StartupAborted = false;
    // The open sheet is new and not yet saved under its own number.
    bool AskFileNameOnSave = false;
    bool UnsavedNewSheet = false;
    bool SlotJustLoaded = false;
    // The welcome window may still be shown once.
    bool WelcomeShown = false;
    // A row of the job list is being dragged onto a folder.
    bool RowDragSeen = false;
    // Per job-list column: the next click on its header sorts ascending.
    std::array<bool, 13> HeaderSortFlags{};
    // Tax shares of the eight outwork shipping lines in the quantity columns e, f, g and c.
    std::array<std::array<long double, 4>, 8> OutworkTaxShares{};
    // The paths behind the File menu's recent files Filename11 to Filename41; "" for none.
    std::array<std::string, 4> RecentFiles{};

    // Frame handlers.
    void Panel8_bMouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void FormMouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void ToolBar2MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void Label88MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void Panel13MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void StringGrid1MouseMove(forms::TObject* Sender, forms::TShiftState Shift, int X, int Y);
    void FormResize(forms::TObject* Sender);
    void SpeedButton2Click(forms::TObject* Sender);
    void Exit1Click(forms::TObject* Sender);
    void Timer1Timer(forms::TObject* Sender);

    // File menu.
    void New1Click(forms::TObject* Sender);
    void OpenFile1Click(forms::TObject* Sender);
    void SaveFile1Click(forms::TObject* Sender);
    void SaveAs1Click(forms::TObject* Sender);
    void CloseFile1Click(forms::TObject* Sender);
    void OpenfromJobList1Click(forms::TObject* Sender);
    void DeleteFromJobList1Click(forms::TObject* Sender);
    void ImportJobsFromAnotherLocation1Click(forms::TObject* Sender);
    void ImportSettingsfromanotherLocation1Click(forms::TObject* Sender);
    void ExportQuotesJobstoAnotherLocation1Click(forms::TObject* Sender);
    void ExportSettingstoanotherLocation1Click(forms::TObject* Sender);
    void SychroniseSettingsJobwithRemoteLocation1Click(forms::TObject* Sender);
    void RegenerateJobList1Click(forms::TObject* Sender);
    void ToolButton8Click(forms::TObject* Sender);
    void btnPrintClick(forms::TObject* Sender);
    void OpenSavedPaperwork1Click(forms::TObject* Sender);
    void TextBasedPaperwork1Click(forms::TObject* Sender);
    void GraphicBasedPaperwork1Click(forms::TObject* Sender);
    // Print/Edit of report slots 1 to 12, in slot order.
    void pep13Click(forms::TObject* Sender);
    void pep21Click(forms::TObject* Sender);
    void pep31Click(forms::TObject* Sender);
    void pep41Click(forms::TObject* Sender);
    void pep14Click(forms::TObject* Sender);
    void pep61Click(forms::TObject* Sender);
    void pep71Click(forms::TObject* Sender);
    void pep81Click(forms::TObject* Sender);
    void pep91Click(forms::TObject* Sender);
    void N4Click(forms::TObject* Sender);
    void pep111Click(forms::TObject* Sender);
    void pep121Click(forms::TObject* Sender);
    void Filename11Click(forms::TObject* Sender);
    void Filename21Click(forms::TObject* Sender);
    void Filename31Click(forms::TObject* Sender);
    void Filename41Click(forms::TObject* Sender);

    // Folders menu and the folder tree's popup.
    void but_AddClick(forms::TObject* Sender);
    void Rename1Click(forms::TObject* Sender);
    void but_RemoveClick(forms::TObject* Sender);
    void Properties1Click(forms::TObject* Sender);
    void FolderRefresh1Click(forms::TObject* Sender);
    void EmptyDeletedQuotesandJobs1Click(forms::TObject* Sender);
    void tv_eg1MouseUp(forms::TObject* Sender, forms::TMouseButton Button, forms::TShiftState Shift, int X, int Y);

    // Quotes and Jobs menus.
    void AddQuote1Click(forms::TObject* Sender);
    void Quote11Click(forms::TObject* Sender);
    void Quote21Click(forms::TObject* Sender);
    void Quote31Click(forms::TObject* Sender);
    void Quote41Click(forms::TObject* Sender);
    void Quote51Click(forms::TObject* Sender);
    void Quote61Click(forms::TObject* Sender);
    void DeleteQuote1Click(forms::TObject* Sender);
    void ConvertQuotestoJobs1Click(forms::TObject* Sender);
    void AddJob1Click(forms::TObject* Sender);
    void Job11Click(forms::TObject* Sender);
    void Job21Click(forms::TObject* Sender);
    void Job31Click(forms::TObject* Sender);
    void Job41Click(forms::TObject* Sender);
    void Job51Click(forms::TObject* Sender);
    void Job61Click(forms::TObject* Sender);
    void DeleteJob1Click(forms::TObject* Sender);
    void JobsPending1Click(forms::TObject* Sender);
    void ExportjobdetailsClick(forms::TObject* Sender);

    // Reports menu.
    void AddaReport1Click(forms::TObject* Sender);
    void CreateUsingGraphicInterfaceRecommended1Click(forms::TObject* Sender);
    void CreateUsingWizard1Click(forms::TObject* Sender);
    void CreateManually1Click(forms::TObject* Sender);
    void ModifyaReport1Click(forms::TObject* Sender);
    void rep1Click(forms::TObject* Sender);
    void rep2Click(forms::TObject* Sender);
    void rep3Click(forms::TObject* Sender);
    void rep4Click(forms::TObject* Sender);
    void rep5Click(forms::TObject* Sender);
    void rep6Click(forms::TObject* Sender);
    void rep7Click(forms::TObject* Sender);
    void rep8Click(forms::TObject* Sender);
    void rep9Click(forms::TObject* Sender);
    void rep10Click(forms::TObject* Sender);
    void rep11Click(forms::TObject* Sender);
    void rep12Click(forms::TObject* Sender);
    void DeleteAReport1Click(forms::TObject* Sender);

    void SearchQuotesJobs2Click(forms::TObject* Sender);

    // Settings menu.
    void EditSettings2Click(forms::TObject* Sender);
    void General1Click(forms::TObject* Sender);
    void System1Click(forms::TObject* Sender);
    void Run2Click(forms::TObject* Sender);
    void Stock3Click(forms::TObject* Sender);
    void Bleed1Click(forms::TObject* Sender);
    void DocketBooks2Click(forms::TObject* Sender);
    void Ink2Click(forms::TObject* Sender);
    void CustomProcesses1Click(forms::TObject* Sender);
    void Finish2Click(forms::TObject* Sender);
    void PackagingandDelivery1Click(forms::TObject* Sender);
    void Shipping1Click(forms::TObject* Sender);
    void System2Click(forms::TObject* Sender);
    void VariableLengths1Click(forms::TObject* Sender);
    void EditCosts1Click(forms::TObject* Sender);
    void Film1Click(forms::TObject* Sender);
    void Plates1Click(forms::TObject* Sender);
    void Stock1Click(forms::TObject* Sender);
    void Ink1Click(forms::TObject* Sender);
    void Printing1Click(forms::TObject* Sender);
    void PressDigitalPrinters1Click(forms::TObject* Sender);
    void Finishing11Click(forms::TObject* Sender);
    void Finishing1Click(forms::TObject* Sender);
    void Packaging1Click(forms::TObject* Sender);
    void Film1oClick(forms::TObject* Sender);
    void NextAvailableNumber1Click(forms::TObject* Sender);
    void AddressBook1Click(forms::TObject* Sender);
    void AddressBook2Click(forms::TObject* Sender);
    void ImportData1Click(forms::TObject* Sender);
    void ExportData1Click(forms::TObject* Sender);
    void SpeedButton3Click(forms::TObject* Sender);

    // Help menu.
    void Help2Click(forms::TObject* Sender);
    void LabourCostCalculator1Click(forms::TObject* Sender);
    void FeedbackForm1Click(forms::TObject* Sender);
    void PressvaneWebsite1Click(forms::TObject* Sender);
    void KordelinWebsite1Click(forms::TObject* Sender);
    void About1Click(forms::TObject* Sender);

    // Popups of the grid and the address list.
    void OpenFile2Click(forms::TObject* Sender);
    void Delete1Click(forms::TObject* Sender);
    void PopupMenu1Popup(forms::TObject* Sender);
    void AddAddressBookContact1Click(forms::TObject* Sender);
    void ModifyAddressBookContact1Click(forms::TObject* Sender);
    void DeleteAddressBookContact1Click(forms::TObject* Sender);

    // Tool panels whose commands have no menu item of their own.
    void Panel4_bClick(forms::TObject* Sender);
    void Panel3_bClick(forms::TObject* Sender);
    void Panel18_bClick(forms::TObject* Sender);
    void Panel19_bClick(forms::TObject* Sender);

    // Column headers of the job list.
    void Panel1Click(forms::TObject* Sender);
    void Panel2Click(forms::TObject* Sender);
    void Panel3Click(forms::TObject* Sender);
    void Panel4Click(forms::TObject* Sender);
    void Panel5Click(forms::TObject* Sender);
    void Panel6Click(forms::TObject* Sender);
    void Panel7Click(forms::TObject* Sender);
    void Panel8Click(forms::TObject* Sender);
    void Panel9Click(forms::TObject* Sender);
    void Panel14Click(forms::TObject* Sender);
    void Panel15Click(forms::TObject* Sender);
    void Panel16Click(forms::TObject* Sender);
    void Panel17Click(forms::TObject* Sender);

    // Job list and its button bar.
    void StringGrid1Click(forms::TObject* Sender);
    void Button12Click(forms::TObject* Sender);
    void Button13Click(forms::TObject* Sender);
    void Button3Click(forms::TObject* Sender);
    void Button16Click(forms::TObject* Sender);
    void Button15Click(forms::TObject* Sender);
    void Button2Click(forms::TObject* Sender);

    // The grid with its first row selected and the list commands on when the folder lists a quote
    // or job, else the empty-list panel with the list commands off; also when the job window closes.
    void setListState();

    // The job list: the index of every record, the reads of the list and the refresh timer
    // (form1_list_read.cpp, jobs/job_list_index.h).
    jobs::JobListIndex JobListIndex;
    // Reads joblist3.dat into the grid (the selected folder's rows) and the index, without the lock.
    void joblistread3();
    // The modification time and size of joblist3.dat and folders.dat last seen; the refresh timer
    // re-reads the list or the folder tree when either changes.
    rtl::FileStamp JobListSeenStamp, FolderFileSeenStamp;
    // The last read of the list failed and said so; the next failure stays quiet.
    bool JobListReadFaultShown = false;
    // A timer tick is running (it may hold the modal welcome window open).
    bool TimerTickRunning = false;
    // Lays the header panels over the grid's row 0 by the columns' widths (TForm1a.res).
    void layHeaderPanels() { layColumnHeaders(); }

    // Folders, status changes, Open, Delete and Refresh of the job list (form1_folders.cpp,
    // form1_folder_drag.cpp, form1_status.cpp, form1_open_delete.cpp, jobs/job_list_commands.h).
    // The folder title as it was when the grid was last clicked: the folder the rows come from.
    std::string DragSourceCaption;
    // Renames the selected folder's records in joblist3.dat; false when the list locks stayed held.
    bool rl(const std::string& newName);
    // Files the selected rows' records into "Deleted Quotes and Jobs", without a question.
    void todeletefolder();
    void tv_eg1DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                        bool& Accept);
    void StringGrid1DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                             bool& Accept);
    void tv_eg1DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    void Panel50DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                         bool& Accept);
    void Button3DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                         bool& Accept);
    void Button16DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                          bool& Accept);
    void Button15DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                          bool& Accept);
    void Button2DragOver(forms::TObject* Sender, forms::TObject* Source, int X, int Y, forms::TDragState State,
                         bool& Accept);
    void Button12DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    void Button13DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    void Button3DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    void Button16DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    void Button15DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    void Button2DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    void Button1DragDrop(forms::TObject* Sender, forms::TObject* Source, int X, int Y);
    // The drag-over and drop handlers of the tree, the grid and the button bar.
    void wireJobListCommands();

    // Statistics: the sales charts of the Statistics menu and tool panel, drawn in the preview
    // (form1_statistics.cpp, jobs/sales_statistics.h).
    enum ChartKind : int { kSalesPerMonth = 0, kSalesPerYear = 1, kTopTenAllTime = 2, kTopTenOfYear = 3 };
    // Computes one chart with the progress window up and shows it in the preview.
    void statsyear(std::uint16_t year, int kind);
    // Each draws its chart and returns true, or tells the user there are no sales and returns false.
    bool monthgraph(std::uint16_t year);
    bool yeargraph(std::uint16_t year);
    // year 0: all time.
    bool top10comp(std::uint16_t year);
    // Item k of the per-month and top-ten submenus (Year11..Year101, Year12..Year102) draws its chart
    // for the current year - (k - 1).
    void Year11Click(forms::TObject* Sender);
    void Year12Click(forms::TObject* Sender);
    void SalesperYear1Click(forms::TObject* Sender);
    void AllTime1Click(forms::TObject* Sender);
    void wireStatistics();
    // Work in progress (form1_wip.cpp, jobs/wip_window.h): joblistread takes joblist.lok for the
    // Work In Progress window and reads joblist.dat into it; joblistread2 reads without the lock.
    void joblistread();
    void joblistread2();
    // Search (form1_search.cpp, jobs/job_search.h): the search window's run over JobListIndex.
    void searchjobs();

    // Paperwork (form1_paperwork.cpp): Print/Edit of report slot N (1..12) with the open job sheet.
    // printEditSlot runs the Print/Edit command of slot N; reportclick checks the ticked items
    // for the slot's variable type and hands the slot to whichrep, which shows a text slot ("#") in
    // the View/Edit Report window and gives any other kind to nr, the graphic preview.
    void printEditSlot(int n);
    void reportclick(const std::string& kind, const std::string& title, const std::string& variableType, int n);
    void whichrep(const std::string& kind, const std::string& title, const std::string& variableType, int n);
    void nr(const std::string& kind, const std::string& variableType, const std::string& title, int n);

    // Reports (form1_reports.cpp). nextFreeReportSlot sets CurrentReportSlot to the slot after the
    // last one in use; with all twelve in use it warns and returns false, and the Create command
    // ends. repppp is the sample-job hint of the report editors for a variable type.
    bool nextFreeReportSlot();
    void repppp(const std::string& variableType);

    // Report slots (form1_reports.cpp): the pictures' part of deleting slot n, run by the Delete Report window.
    bool dell(int n, paperwork::SlotFileRenamer& renamer);

private:
    // Every event the window handles (form1.cpp).
    void wire();

    // Construction (form1_layout.cpp): a menu item under its parent, then the window part by part.
    forms::TMenuItem* menuItem(forms::TMenuItem* parent, const std::string& name, const std::string& caption);

    void buildFileMenu();
    void buildPaperworkItems();
    void buildFoldersMenu();
    void buildQuotesAndJobsMenus();
    void buildReportsMenu();
    void buildStatisticsMenu();
    void buildSettingsMenu();
    void buildHelpMenu();
    void buildPopupMenus();
    void buildToolBar();
    void buildLeftPane();
    void buildJobList();
    void buildButtonBar();
    void buildStatusBar();
    void setInitialStates();

    // Steps of start-up (form1_startup.cpp).
    bool readConfiguration();
    void resetRunFlags();
    void loadAddressBook();
    void loadFolders();
    bool requiredFilesPresent();
    void offerSettingsRecovery();
    void repairDataFiles();
    void loadRecentFiles();
    void clearTaxCaptions();
    void layColumnHeaders();
    void applyReportMode();
    void applyTaxTexts();
    void writeTaxNotes();
    void applyVariableLengthsMode();
    void nameYearMenus();
    void startTimers(bool on);
    // Places the panes for the window's current size.
    void arrangePanes();

    forms::layout::Builder ui_{*this};
    std::array<forms::TPanel*, 13> toolPanels_{};
};

extern TForm1* Form1;
