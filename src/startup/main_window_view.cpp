#include "startup/main_window_view.h"

#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "jobs/job_list_index.h"
#include "jobs/job_list_save.h"
#include "windows/job/address_book.h"
#include "windows/main/form1.h"

namespace startup {

MainMenus mainMenus() {
    TForm1& f = *Form1;
    return MainMenus{
        f.CloseFile1,
        f.SaveFile1,
        f.SaveAs1,
        {f.Filename11, f.Filename21, f.Filename31, f.Filename41},
        f.N4,
        {f.rep1, f.rep2, f.rep3, f.rep4, f.rep5, f.rep6, f.rep7, f.rep8, f.rep9, f.rep10, f.rep11, f.rep12},
        {f.pep1, f.pep2, f.pep3, f.pep4, f.pep5, f.pep6, f.pep7, f.pep8, f.pep9, f.pep10, f.pep11, f.pep12},
        f.CreateUsingGraphicInterfaceRecommended1,
        f.CreateManually1,
        f.CreateUsingWizard1,
        f.TextBasedPaperwork1,
        f.Ink1,
        f.Ink2,
        f.Plates1,
        f.Film1,
        f.PressvaneWebsite1,
        f.PressDigitalPrinters1,
        {f.Quote11, f.Quote21, f.Quote31, f.Quote41, f.Quote51, f.Quote61, f.Job11, f.Job21, f.Job31, f.Job41, f.Job51,
         f.Job61}};
}

forms::TTreeView& folderTree() { return *Form1->tv_eg1; }
forms::TStringGrid& jobListGrid() { return *Form1->StringGrid1; }
std::string folderCaption() { return Form1->Label88->Caption(); }
const std::string& systemDecimalSeparator() { return Form1->SystemDecimalSeparator; }
forms::TStatusPanels& statusPanels() { return Form1->StatusBar1->Panels(); }
void setMainCaption(const std::string& caption) { Form1->setCaption(caption); }

std::string& sheetFileName() { return Form1->SaveDialog1->FileName; }
std::string& openFileName() { return Form1->OpenDialog1->FileName; }
bool chooseFileToOpen() { return Form1->OpenDialog1->Execute(); }
forms::TSaveDialog& sheetSaveDialog() { return *Form1->SaveDialog1; }
std::string filetrunc(const std::string& path) { return TForm1::filetrunc(path); }

// The two window routines this view runs rather than names. allpanels raises the main window's
// thirteen tool panels (the window's own look, kept with its other pointer handlers). saveroutine
// is the main window's Save: the job's save itself is jobs::saveroutine, and the window's member
// adds the refresh of its job list area (setListState), which the commands that save on the way
// (close, new, exit) must not skip; calling jobs::saveroutine here would leave the list stale.
void allpanels() { Form1->allpanels(); }
bool saveroutine() { return Form1->saveroutine(); }
void joblistread3() { jobs::joblistread3(); }
void joblistread4() { jobs::joblistread4(); }
void joblistreadAfterSave(const jobs::JobListSaveNote& note) { jobs::joblistreadAfterSave(note); }
void addtoaddressbook() { addressbook::addtoaddressbook(); }
void saveaddressbook() { addressbook::saveaddressbook(); }

}  // namespace startup
