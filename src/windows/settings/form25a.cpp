/*
 * Lets the user pick a CSV file and merges its stock items into the settings lists and the cost
 * grid. Button1 only tests the file name and closes the dialog; the import runs when OKroutine is
 * called, which tests again and hands over to OKroutine2. That reads and parses the whole file
 * before it writes, then matches items by name against the stock list, replacing or appending. The
 * measurement system chosen on Form4 decides both the captions shown and how the file is parsed.
 */
#include "windows/settings/form25a.h"

#include "forms/dialogs.h"
#include "forms/grids.h"
#include "forms/handler.h"
#include "forms/layout.h"
#include "forms/std_controls.h"
#include "rtl/text_file.h"
#include "startup/file_helpers.h"
#include "startup/stock_csv.h"
#include "windows/main/form1.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"
#include "windows/settings/item_dialog.h"

#include <unordered_map>

TForm25a* Form25a = nullptr;

namespace {

constexpr const char* kDecimalWarning =
    "Please note only CSV (Comma Separated Value) files can be imported which use the full stop character (.) for "
    "the decimal point.\n\r\n\rIf you have a CSV file which uses a character other than a full stop for the decimal "
    "point, you CSV file will need to be manually converted so the full stop (.) is used for the decimal point.";

}  // namespace

TForm25a::TForm25a(forms::TComponent* owner) : forms::TForm(owner, "TForm25a", "Form25a") {
    setCaption("Stock Import");
    setBorderStyle(forms::TBorderStyle::bsDialog);
    setPosition(forms::TPosition::poScreenCenter);
    SetBounds(0, 0, 600, 330);
    buildColumnList();

    const forms::layout::Builder ui(*this);
    const char* const instructions[] = {
        "To import a CSV file, you need to create a ",           "spreadsheet from a program like Excel with the",
        "tables listed in the order on the left hand side of",   "this dialog box. The fields in red are mandatory.",
        "Once this is done, export the file into a CSV",         "(comma separated value) from your application. ",
        "Please note, the existing paper sizes are not deleted", "and paper sizes are updated if required. "};
    int top = 16;
    // The column list has already used Label1 to Label8, so the eight instruction lines become
    // Label9 to Label16. Component names have to stay unique within the form.
    int number = 9;
    for (const char* line : instructions) {
        ui.label(this, "Label" + std::to_string(number++), line, 290, top);
        top += 15;
    }

    forms::TGroupBox* file = ui.group(this, "GroupBox2", "Import CSV File:", 290, 150, 290, 84);
    Button4 = ui.button(file, "Button4", "Find File...", 8, 20, 90);
    ui.label(file, "Label18", "Filename:", 8, 54);
    Edit1 = ui.edit(file, "Edit1", 70, 50, 210);

    Button1 = ui.button(this, "Button1", "Import Data", 400, 258, 90);
    Button1->setDefault(true);
    Button2 = ui.button(this, "Button2", "Cancel", 495, 258, 85);
    Button2->setCancel(true);

    OpenDialog1 = create<forms::TOpenDialog>("OpenDialog1");
    OpenDialog1->Title = "Select CSV File";
    OpenDialog1->Filter = "Comma Separated Value Files (*.csv)|*.csv";
    OpenDialog1->DefaultExt = "*.csv";
    wire();
}

void TForm25a::buildColumnList() {
    const forms::layout::Builder ui(*this);
    forms::TGroupBox* group = ui.group(this, "GroupBox1", "Stock Fields:", 8, 8, 270, 226);
    struct Column {
        const char* name;
        const char* caption;
        bool mandatory;
    };
    const Column columns[] = {
        {"Label1", "Description (don't include any size info)*", true},
        {"Label2", "Size Prefix (e.g. A4)", false},
        {"Label3", "Cost per 1000 Sheets *", true},
        {"Label4", "Width (in mm) *", true},
        {"Label5", "Length (in mm) *", true},
        {"Label6", "Density (in gsm)*", true},
        {"Label7", "Max Impressions per Hour *", true},
    };
    // Rows start at 22 and step by 24, so the seventh sits at 166 and top ends at 190. The note
    // below the loop then lands at 198, inside the group's height of 226; another column needs a
    // taller group.
    int top = 22;
    for (const Column& c : columns) {
        forms::TLabel* label = ui.label(group, c.name, c.caption, 12, top);
        if (c.mandatory) label->setFontColor(forms::clRed);
        // Only the width and length labels are kept in fields, because FormShow rewrites their
        // captions for the unit in use.
        if (std::string(c.name) == "Label4") Label4 = label;
        if (std::string(c.name) == "Label5") Label5 = label;
        top += 24;
    }
    ui.label(group, "Label8", "Fields with mandatory values*", 12, top + 8)->setFontColor(forms::clRed);
}

void TForm25a::wire() {
    OnShow = forms::handler(this, &TForm25a::FormShow);
    Button4->OnClick = forms::handler(this, &TForm25a::Button4Click);
    Button1->OnClick = forms::handler(this, &TForm25a::Button1Click);
    Button2->OnClick = forms::handler(this, &TForm25a::Button2Click);
}

void TForm25a::FormShow(forms::TObject*) {
    // Read at each showing, since the form outlives a change of the measurement system. Anything
    // other than "Metric" gives inches.
    const bool metric = Form4->ComboBox32->Text() == "Metric";
    Label4->setCaption(metric ? "Width (in mm) *" : "Width (in Inches) *");
    Label5->setCaption(metric ? "Length (in mm) *" : "Length (in Inches) *");
    // The warning is only advice: the dialog stays usable and the import is not blocked.
    if (Form1->SystemDecimalSeparator != ".")
        forms::MessageDlg(kDecimalWarning, forms::TMsgDlgType::mtWarning, forms::mbOK);
}

void TForm25a::Button4Click(forms::TObject*) {
    OpenDialog1->FileName = Edit1->Text();
    // A cancelled file dialog leaves the typed name as it was.
    if (OpenDialog1->Execute()) Edit1->setText(OpenDialog1->FileName);
}

void TForm25a::Button1Click(forms::TObject*) {
    // A failed test sets no modal result, so the dialog stays open and the name can be corrected.
    if (startup::fileexists2(Edit1->Text()))
        setModalResult(forms::mrOk);
    else
        item_dialog::refuse("Invalid Input for Filename or File could not be found");
}

void TForm25a::Button2Click(forms::TObject*) { setModalResult(forms::mrCancel); }

void TForm25a::OKroutine() {
    if (startup::fileexists2(Edit1->Text()))
        OKroutine2();
    else
        item_dialog::refuse("Unable to locate the '" + Edit1->Text() + "' file.");
}

void TForm25a::OKroutine2() {
    TForm4& settings = *Form4;
    TForm9& costs = *Form9;
    std::string bytes;
    try {
        // The file can still vanish or be locked between the test in OKroutine and this read, so a
        // failed read ends in the same message, with no list touched.
        bytes = rtl::readWholeFile(Edit1->Text());
    } catch (const std::exception&) {
        item_dialog::refuse("Unable to locate the '" + Edit1->Text() + "' file.");
        return;
    }
    const startup::StockCsvRead read = startup::readStockCsv(bytes, settings.ComboBox32->Text() == "Metric");
    // Leaving here, before the first write below, is what makes the import all or nothing with
    // regard to refused lines.
    if (!read.refusal.empty()) {
        item_dialog::refuse(read.refusal);
        return;
    }

    // The order of the five value lists has to match the order of values in the loop: description,
    // cost, size, impressions, density. Swapping one without the other would file costs under
    // sizes, for example.
    const item_dialog::ItemLists lists{
        settings.ListBox1,
        {settings.ListBox1a, settings.ListBox1b, settings.ListBox1c, settings.ListBox1d, settings.ListBox1e},
        {settings.ComboBox10, costs.ComboBox5}};
    // An item of a name already listed replaces the last item of that name.
    std::unordered_map<std::string, int> lastOfName;
    const forms::TStringList& names = settings.ListBox1->Items();
    // Walking upwards lets a later duplicate overwrite an earlier one: for the names A, B, A the
    // map ends with A at 2 and B at 1.
    for (int i = 0; i < names.Count(); ++i) lastOfName[names[i]] = i;
    for (const startup::StockCsvItem& item : read.items) {
        const std::vector<std::string> values = {item.description, item.cost, item.size, item.impressions,
                                                 item.density};
        // The grid row starts with the full item name where the lists take the description, and it
        // leaves the density out.
        const std::vector<std::string> row = {item.name, item.cost, item.size, item.impressions};
        const auto found = lastOfName.find(item.name);
        if (found == lastOfName.end()) {
            // Count() is the index the new item is about to get, so it must be noted before
            // appendItem lengthens the list: with 5 items listed, the new one is 5. Recording it
            // also makes a second CSV line of the same name replace the first instead of adding a
            // duplicate.
            lastOfName[item.name] = names.Count();
            item_dialog::appendItem(lists, item.name, values);
            item_dialog::appendGridRow(*costs.StringGrid2, row);
        } else {
            item_dialog::replaceItem(lists, found->second, item.name, values);
            // Grid rows lie one below the list index: item 0 is in row 1.
            item_dialog::setGridRow(*costs.StringGrid2, found->second + 1, row);
        }
    }
    forms::MessageDlg("The CSV File was successfully imported", forms::TMsgDlgType::mtInformation, forms::mbOK);
}
