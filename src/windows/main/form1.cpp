#include "windows/main/form1.h"

#include "forms/com_controls.h"
#include "forms/ext_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "startup/folder_tree.h"
#include "windows/main/form55.h"

#include <algorithm>

TForm1* Form1 = nullptr;

TForm1::TForm1(forms::TComponent* owner) : forms::TForm(owner, "TForm1", "Form1") {
    setCaption("Pressvane");
    SetBounds(0, 0, 1000, 700);
    setPosition(forms::TPosition::poScreenCenter);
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
    arrangePanes();

    OnMouseMove = [this](forms::TObject* s, forms::TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
    OnResize = bind(&TForm1::FormResize);
    OnCreate = bind(&TForm1::FormCreate);
    OnShow = bind(&TForm1::FormShow);
    OnCloseQuery = [this](forms::TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

void TForm1::folderread() { startup::folderread(); }

void TForm1::folderread2() { startup::folderread2(); }

bool TForm1::IsDuplicateName(forms::TTreeNode*, const std::string& name) const {
    return startup::IsDuplicateName(*tv_eg1, name);
}

namespace {

// What the exchange window shows for one of the five transfer commands; its caption selects the
// operation it performs.
struct TransferMode {
    const char* caption;
    const char* label1;
    const char* label4;
    const char* button;
    const char* mask;
};

constexpr TransferMode kImportJobs{"Import Quote/Job Files From Another Location",
                                   "Please                          on a folder where you want to import the",
                                   "files from", "Import", "*.pjf"};
constexpr TransferMode kExportJobs{"Export Quote/Job Files To Another Location",
                                   "Please                          on a folder where you want to export the",
                                   "files to", "Export", "*.pjf"};
constexpr TransferMode kImportSettings{"Import All Settings From Another Location",
                                       "Please                          on a folder where you want to import the",
                                       "settings from", "Import", "*.dat"};
constexpr TransferMode kExportSettings{"Export All Settings To Another Location",
                                       "Please                          on a folder where you want to export the",
                                       "settings to", "Export", "*.dat"};
constexpr TransferMode kSynchronise{"Synchronize Jobs, Quotes & Settings",
                                    "Please                          on a folder where you want to Synchronize",
                                    "the files with", "Synchronize", "*.*"};

// The window keeps the texts and the mask after it closes, so each command sets all of them.
void showTransferWindow(TForm1& main, const TransferMode& mode) {
    main.allpanels();
    Form55->Label1->setCaption(mode.label1);
    Form55->Label4->setCaption(mode.label4);
    Form55->setCaption(mode.caption);
    Form55->Button1->setCaption(mode.button);
    Form55->FileListBox1->setMask(mode.mask);
    Form55->ShowModal();
}

}  // namespace

void TForm1::ImportJobsFromAnotherLocation1Click(forms::TObject*) { showTransferWindow(*this, kImportJobs); }

void TForm1::ExportQuotesJobstoAnotherLocation1Click(forms::TObject*) { showTransferWindow(*this, kExportJobs); }

void TForm1::ImportSettingsfromanotherLocation1Click(forms::TObject*) {
    showTransferWindow(*this, kImportSettings);
}

void TForm1::ExportSettingstoanotherLocation1Click(forms::TObject*) { showTransferWindow(*this, kExportSettings); }

void TForm1::SychroniseSettingsJobwithRemoteLocation1Click(forms::TObject*) {
    showTransferWindow(*this, kSynchronise);
}

void TForm1::allpanels() {
    for (forms::TPanel* p : toolPanels_)
        if (p->BevelOuter() != forms::TBevelCut::bvNone) p->setBevelOuter(forms::TBevelCut::bvNone);
}

// Shared by the thirteen tool panels and their pictures and captions: the panel under the pointer
// is the only one lowered.
void TForm1::Panel8_bMouseMove(forms::TObject* Sender, forms::TShiftState, int, int) {
    allpanels();
    auto* control = dynamic_cast<forms::TControl*>(Sender);
    if (!control) return;
    auto it = std::find(toolPanels_.begin(), toolPanels_.end(), control);
    if (it == toolPanels_.end()) it = std::find(toolPanels_.begin(), toolPanels_.end(), control->Parent());
    if (it != toolPanels_.end()) (*it)->setBevelOuter(forms::TBevelCut::bvLowered);
}

void TForm1::FormMouseMove(forms::TObject*, forms::TShiftState, int, int) { allpanels(); }

void TForm1::ToolBar2MouseMove(forms::TObject*, forms::TShiftState, int, int) {
    allpanels();
    LastPointerY = -1;
}

void TForm1::Label88MouseMove(forms::TObject*, forms::TShiftState, int, int) {
    allpanels();
    LastPointerY = -1;
}

void TForm1::Panel13MouseMove(forms::TObject*, forms::TShiftState, int, int Y) { LastPointerY = Y; }

void TForm1::StringGrid1MouseMove(forms::TObject*, forms::TShiftState, int, int Y) { LastPointerY = Y; }

void TForm1::FormResize(forms::TObject*) {
    StatusBar1->Panels()[0]->setWidth(100);
    StatusBar1->Panels()[1]->setWidth(Width() - 360);
    arrangePanes();
}

void TForm1::SpeedButton2Click(forms::TObject*) {
    ListBox1->setVisible(false);
    Panel12->setVisible(false);
    Splitter1->setVisible(false);
    arrangePanes();
}

void TForm1::Exit1Click(forms::TObject*) { Close(); }

// The parent items of submenus only clear the tool bar's hover look.
void TForm1::OpenSavedPaperwork1Click(forms::TObject*) { allpanels(); }
void TForm1::AddaReport1Click(forms::TObject*) { allpanels(); }
void TForm1::ModifyaReport1Click(forms::TObject*) { allpanels(); }
void TForm1::EditSettings2Click(forms::TObject*) { allpanels(); }
void TForm1::EditCosts1Click(forms::TObject*) { allpanels(); }
void TForm1::AddressBook1Click(forms::TObject*) { allpanels(); }

// The commands below belong to the job list, job file, paperwork, settings and address-book
// subsystems; until those are in place they do nothing.
void TForm1::Timer1Timer(forms::TObject*) {}

void TForm1::OpenfromJobList1Click(forms::TObject*) {}
void TForm1::DeleteFromJobList1Click(forms::TObject*) {}
void TForm1::RegenerateJobList1Click(forms::TObject*) {}
void TForm1::btnPrintClick(forms::TObject*) {}
void TForm1::TextBasedPaperwork1Click(forms::TObject*) {}
void TForm1::GraphicBasedPaperwork1Click(forms::TObject*) {}
void TForm1::pep13Click(forms::TObject*) {}
void TForm1::pep21Click(forms::TObject*) {}
void TForm1::pep31Click(forms::TObject*) {}
void TForm1::pep41Click(forms::TObject*) {}
void TForm1::pep14Click(forms::TObject*) {}
void TForm1::pep61Click(forms::TObject*) {}
void TForm1::pep71Click(forms::TObject*) {}
void TForm1::pep81Click(forms::TObject*) {}
void TForm1::pep91Click(forms::TObject*) {}
void TForm1::N4Click(forms::TObject*) {}
void TForm1::pep111Click(forms::TObject*) {}
void TForm1::pep121Click(forms::TObject*) {}

void TForm1::but_AddClick(forms::TObject*) {}
void TForm1::Rename1Click(forms::TObject*) {}
void TForm1::but_RemoveClick(forms::TObject*) {}
void TForm1::Properties1Click(forms::TObject*) {}
void TForm1::FolderRefresh1Click(forms::TObject*) {}
void TForm1::EmptyDeletedQuotesandJobs1Click(forms::TObject*) {}
void TForm1::tv_eg1MouseUp(forms::TObject*, forms::TMouseButton, forms::TShiftState, int, int) {}

void TForm1::AddQuote1Click(forms::TObject*) {}
void TForm1::Quote11Click(forms::TObject*) {}
void TForm1::Quote21Click(forms::TObject*) {}
void TForm1::Quote31Click(forms::TObject*) {}
void TForm1::Quote41Click(forms::TObject*) {}
void TForm1::Quote51Click(forms::TObject*) {}
void TForm1::Quote61Click(forms::TObject*) {}
void TForm1::DeleteQuote1Click(forms::TObject*) {}
void TForm1::ConvertQuotestoJobs1Click(forms::TObject*) {}
void TForm1::AddJob1Click(forms::TObject*) {}
void TForm1::Job11Click(forms::TObject*) {}
void TForm1::Job21Click(forms::TObject*) {}
void TForm1::Job31Click(forms::TObject*) {}
void TForm1::Job41Click(forms::TObject*) {}
void TForm1::Job51Click(forms::TObject*) {}
void TForm1::Job61Click(forms::TObject*) {}
void TForm1::DeleteJob1Click(forms::TObject*) {}
void TForm1::JobsPending1Click(forms::TObject*) {}
void TForm1::ExportjobdetailsClick(forms::TObject*) {}

void TForm1::CreateUsingGraphicInterfaceRecommended1Click(forms::TObject*) {}
void TForm1::CreateUsingWizard1Click(forms::TObject*) {}
void TForm1::CreateManually1Click(forms::TObject*) {}
void TForm1::rep1Click(forms::TObject*) {}
void TForm1::rep2Click(forms::TObject*) {}
void TForm1::rep3Click(forms::TObject*) {}
void TForm1::rep4Click(forms::TObject*) {}
void TForm1::rep5Click(forms::TObject*) {}
void TForm1::rep6Click(forms::TObject*) {}
void TForm1::rep7Click(forms::TObject*) {}
void TForm1::rep8Click(forms::TObject*) {}
void TForm1::rep9Click(forms::TObject*) {}
void TForm1::rep10Click(forms::TObject*) {}
void TForm1::rep11Click(forms::TObject*) {}
void TForm1::rep12Click(forms::TObject*) {}
void TForm1::DeleteAReport1Click(forms::TObject*) {}

void TForm1::SearchQuotesJobs2Click(forms::TObject*) {}

void TForm1::General1Click(forms::TObject*) {}
void TForm1::System1Click(forms::TObject*) {}
void TForm1::Run2Click(forms::TObject*) {}
void TForm1::Stock3Click(forms::TObject*) {}
void TForm1::Bleed1Click(forms::TObject*) {}
void TForm1::DocketBooks2Click(forms::TObject*) {}
void TForm1::Ink2Click(forms::TObject*) {}
void TForm1::CustomProcesses1Click(forms::TObject*) {}
void TForm1::Finish2Click(forms::TObject*) {}
void TForm1::PackagingandDelivery1Click(forms::TObject*) {}
void TForm1::Shipping1Click(forms::TObject*) {}
void TForm1::System2Click(forms::TObject*) {}
void TForm1::VariableLengths1Click(forms::TObject*) {}
void TForm1::Film1Click(forms::TObject*) {}
void TForm1::Plates1Click(forms::TObject*) {}
void TForm1::Stock1Click(forms::TObject*) {}
void TForm1::Ink1Click(forms::TObject*) {}
void TForm1::Printing1Click(forms::TObject*) {}
void TForm1::PressDigitalPrinters1Click(forms::TObject*) {}
void TForm1::Finishing11Click(forms::TObject*) {}
void TForm1::Finishing1Click(forms::TObject*) {}
void TForm1::Packaging1Click(forms::TObject*) {}
void TForm1::Film1oClick(forms::TObject*) {}
void TForm1::AddressBook2Click(forms::TObject*) {}
void TForm1::ImportData1Click(forms::TObject*) {}
void TForm1::ExportData1Click(forms::TObject*) {}
void TForm1::SpeedButton3Click(forms::TObject*) {}

void TForm1::Help2Click(forms::TObject*) {}
void TForm1::LabourCostCalculator1Click(forms::TObject*) {}
void TForm1::FeedbackForm1Click(forms::TObject*) {}
void TForm1::PressvaneWebsite1Click(forms::TObject*) {}
void TForm1::KordelinWebsite1Click(forms::TObject*) {}
void TForm1::About1Click(forms::TObject*) {}

void TForm1::OpenFile2Click(forms::TObject*) {}
void TForm1::Delete1Click(forms::TObject*) {}
void TForm1::PopupMenu1Popup(forms::TObject*) {}
void TForm1::AddAddressBookContact1Click(forms::TObject*) {}
void TForm1::ModifyAddressBookContact1Click(forms::TObject*) {}
void TForm1::DeleteAddressBookContact1Click(forms::TObject*) {}

void TForm1::Panel4_bClick(forms::TObject*) {}
void TForm1::Panel3_bClick(forms::TObject*) {}
void TForm1::Panel18_bClick(forms::TObject*) {}
void TForm1::Panel19_bClick(forms::TObject*) {}

void TForm1::Panel1Click(forms::TObject*) {}
void TForm1::Panel2Click(forms::TObject*) {}
void TForm1::Panel3Click(forms::TObject*) {}
void TForm1::Panel4Click(forms::TObject*) {}
void TForm1::Panel5Click(forms::TObject*) {}
void TForm1::Panel6Click(forms::TObject*) {}
void TForm1::Panel7Click(forms::TObject*) {}
void TForm1::Panel8Click(forms::TObject*) {}
void TForm1::Panel9Click(forms::TObject*) {}
void TForm1::Panel14Click(forms::TObject*) {}
void TForm1::Panel15Click(forms::TObject*) {}
void TForm1::Panel16Click(forms::TObject*) {}
void TForm1::Panel17Click(forms::TObject*) {}

void TForm1::StringGrid1Click(forms::TObject*) {}
void TForm1::Button12Click(forms::TObject*) {}
void TForm1::Button13Click(forms::TObject*) {}
void TForm1::Button3Click(forms::TObject*) {}
void TForm1::Button16Click(forms::TObject*) {}
void TForm1::Button15Click(forms::TObject*) {}
void TForm1::Button2Click(forms::TObject*) {}
