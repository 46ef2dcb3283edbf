/*
 * Assembles the Run Details window and connects its events. The constructor creates the frame,
 * then the contents of the pages, then indexes the controls by slot field, and attaches handlers
 * last. Later look-ups go through the component names, either directly in field() or through the
 * index built once here. The costing methods hold no logic of their own: they pass their arguments
 * to the costing functions, and the two size handlers differ only in the size box they name.
 */
#include "windows/run/form2.h"

#include "costing/cost_page_inputs.h"
#include "costing/number_out.h"
#include "costing/size_change.h"
#include "costing/size_text.h"
#include "forms/com_controls.h"
#include "forms/dialogs.h"
#include "forms/handler.h"
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "forms/timer.h"
#include "jobs/item_fields.h"
#include "jobs/item_slot.h"
#include "rtl/text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

TForm2* Form2 = nullptr;

namespace {

// The buttons start 7 pixels below the page control (606 to 613), which leaves them 33 pixels down
// to the client height of 646.
constexpr int kClientWidth = 648;
constexpr int kClientHeight = 646;
constexpr int kPageControlHeight = 606;
constexpr int kButtonTop = 613;

}  // namespace

TForm2::TForm2(forms::TComponent* owner) : forms::TForm(owner, "TForm2", "Form2") {
    setCaption("Run Details");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    setFontName("Tahoma");
    setFontSize(8);
    SetBounds(0, 0, kClientWidth, kClientHeight);

    // The tab sheet pointers are null until buildFrame() has run, so it precedes the page
    // builders.
    buildFrame();
    buildPrePressPage();
    buildRunItemFields();
    buildRunQuantities();
    buildRunOptionGroups();
    buildRunNotes();
    buildStockSheetFields();
    buildStockGroups();
    buildInkPage();
    buildGeneralDetailsPage();
    buildFinishingFields();
    buildOutworkGroup();
    buildPackagingPage();
    buildCostingGrid();
    buildCostingChoices();
    // Reads the window's component list, so it must follow every builder: a control created after
    // this call would be missing from the index.
    indexSlotFields();

    wire();
}

// Attaches handlers to controls that must already exist, since the pointers are used without a
// null test. A new control wired here therefore has to be created by one of the builders the
// constructor calls earlier.
void TForm2::wire() {
    ComboBox22->OnChange = forms::handler(this, &TForm2::ComboBox22Change);
    ComboBox48->OnChange = forms::handler(this, &TForm2::ComboBox48Change);
    // The bleed box's "Refresh" re-reads the final size.
    Button36->OnClick = forms::handler(this, &TForm2::ComboBox48Change);
    // Walks the cost cells by position, so a row added to kRowKeys is wired without a change here,
    // provided its four cells have been created.
    for (std::size_t row = 0; row < costing::CostCells::kRowKeys.size(); ++row)
        for (std::size_t column = 0; column < costing::CostCells::kColumns.size(); ++column)
            costCellAt(static_cast<int>(column), static_cast<int>(row))->OnChange =
                forms::handler(this, &TForm2::costCellChange);
    RadioButton1->OnClick = forms::handler(this, &TForm2::RadioButton1Click);
    RadioButton2->OnClick = forms::handler(this, &TForm2::RadioButton2Click);
    RadioButton7->OnClick = forms::handler(this, &TForm2::RadioButton7Click);
    RadioButton8->OnClick = forms::handler(this, &TForm2::RadioButton8Click);

    // The typed cost cells' exit check and the colour names' change handler.
    for (std::string_view row : costing::kCheckedCostRows)
        for (char column : costing::CostCells::kColumns)
            costCell(column, row)->OnExit = forms::handler(this, &TForm2::CostCellCheck);
    // One handler serves all twelve colour names, six in each of the two groups.
    for (forms::TEdit* colour : {Combobox4, Combobox16, Combobox17, Combobox18, Edit76, Edit77, Combobox36, Combobox37,
                                 Combobox38, Combobox39, Edit78, Edit79})
        colour->OnChange = forms::handler(this, &TForm2::Combobox4Change);

    wireShow();
    wireStock();
    wireFields();
    wireOutwork();
    wireOptions();
    wireInks();
    wireLabour();
    wireSizes();
}

// The window is built once and never rebuilt, so the controls of the slot fields are found once.
// A field takes its control only where no other component shares its name ignoring case: there
// the exact spelling of each look-up decides, as field() finds it.
void TForm2::indexSlotFields() {
    // Counts components under their upper-case names: Edit5 and EDIT5 would give EDIT5 a count of
    // 2, and that field would keep a null entry. A field without any component counts 0 and stays
    // null too.
    std::unordered_map<std::string, int> namesakes;
    for (int i = 0; i < ComponentCount(); ++i) ++namesakes[rtl::UpperCase(Components(i)->Name())];
    const std::vector<std::string>& names = jobs::ItemSlot::fieldNames();
    // Sized to the field list and filled with null first, so position i belongs to field name i
    // even where no control is entered.
    slotFieldControls_.assign(names.size(), nullptr);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (namesakes[rtl::UpperCase(names[i])] == 1) slotFieldControls_[i] = field(names[i]);
}

void TForm2::buildFrame() {
    PageControl1 = ui_.place<forms::TPageControl>(this, "PageControl1", 0, 0, kClientWidth, kPageControlHeight);
    // Tab order; the slot loaders caption the costing page for a quote or a job.
    forms::layout::addPages(*this, PageControl1,
                            {
                                {TabSheet1, "TabSheet1", "Pre Press"},
                                {TabSheet7, "TabSheet7", "Run"},
                                {TabSheet2, "TabSheet2", "Stock"},
                                {TabSheet3, "TabSheet3", "Ink"},
                                {TabSheet5, "TabSheet5", "General Details"},
                                {TabSheet4, "TabSheet4", "Finishing"},
                                {TabSheet8, "TabSheet8", "Packaging"},
                                {TabSheet6, "TabSheet6", "Quote Costing Details"},
                            });

    Button27 = ui_.button(this, "Button27", "Labor Calculator...", 8, kButtonTop, 110);
    Button1 = ui_.button(this, "Button1", "OK", 480, kButtonTop);
    // OK gets no modal result here, unlike Cancel below, so pressing it does not by itself close
    // the window; its click handler decides.
    Button1->setDefault(true);
    Button2 = ui_.button(this, "Button2", "Cancel", 564, kButtonTop);
    Button2->setCancel(true);
    Button2->setModalResult(forms::mrCancel);

    Timer1 = create<forms::TTimer>("Timer1");
    Timer1->setInterval(100);

    // Holds the addresses of the member pointers, so the loop can fill the members themselves: i =
    // 0 creates the component "OpenDialog1" and stores it in OpenDialog1.
    forms::TOpenDialog** dialogs[] = {&OpenDialog1, &OpenDialog2, &OpenDialog3, &OpenDialog4, &OpenDialog5};
    for (int i = 0; i < 5; ++i) {
        auto* d = create<forms::TOpenDialog>("OpenDialog" + std::to_string(i + 1));
        d->Title = "Select File";
        d->Filter = "PDF (*.pdf)|*.pdf|All Files (*.*)|*";
        d->DefaultExt = "*.*";
        *dialogs[i] = d;
    }

    // Lies under the page control, out of sight.
    Label248 = ui_.label(this, "Label248", "", 130, kButtonTop + 4, 300);
    Label248->setVisible(false);
}

void TForm2::nout1(int prompt) { costing::nout1(prompt); }

void TForm2::nout2(int prompt) { costing::nout2(prompt); }

// Hands the result back through the second parameter, replacing whatever the caller's string held;
// getinchsizey does the same.
void TForm2::getinchsizex(const std::string& size, std::string& inches) { inches = costing::getinchsizex(size); }

void TForm2::getinchsizey(const std::string& size, std::string& inches) { inches = costing::getinchsizey(size); }

void TForm2::ComboBox22Change(forms::TObject*) { costing::sizeChange(costing::SizeBox::SheetThroughPress); }

void TForm2::ComboBox48Change(forms::TObject*) { costing::sizeChange(costing::SizeBox::FinalProduct); }

forms::TControl* TForm2::field(const std::string& name) const {
    if (name.empty()) return nullptr;
    // The cast gives nullptr both when no component has the name and when the one found is not a
    // control, as with Timer1 or the file dialogs. Callers have to test the result.
    return dynamic_cast<forms::TControl*>(FindComponent(name));
}

forms::TRichEdit* TForm2::notes(forms::TWinControl* parent, const forms::layout::Name& name, int left, int top,
                                int width, int height) {
    // The memo is placed on the given parent, but the returned pointer still has to be stored in
    // its member by the caller.
    auto* m = ui_.place<forms::TRichEdit>(parent, name, left, top, width, height);
    m->setScrollBars(forms::TScrollStyle::ssVertical);
    m->setMaxLength(jobs::kNoteLimit);
    return m;
}
