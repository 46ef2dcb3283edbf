// Values a person may type, typed into every editable field of the item editors, the job window,
// the settings windows and the settings item dialogs, and the field left: the value is taken or
// the window shows its own message, never an error text of the class library (which is what an
// unchecked conversion ends in); a refused value typed again and each commit of the window (OK,
// Next, Finish, Save; the job window's Close and File > Save) pressed with it in place is refused
// in the same way and never commits; and
// Cancel leaves every file of the data folder as it was. The fields are found from the windows'
// own components, by page, step and layout. Last, what the guided editor shows without its field
// having been left reaches the item on every move.

#include "forms/application.h"
#include "forms/com_controls.h"
#include "forms/menus.h"
#include "forms/std_controls.h"
#include "jobs/item_slot.h"
#include "program/program.h"
#include "rtl/clock.h"
#include "rtl/file_system.h"
#include "rtl/numbers.h"
#include "rtl/text_file.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/job/form1d.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<std::string> kTyped = {"abc", "1e5000", "$10", "-5", "2.5", " ", "", std::string(300, '9')};
// Of those, the values pressed into each commit of the window once their field has refused them.
const std::set<std::string> kCommitted = {"abc", "1e5000", "$10", ""};
const std::set<std::string> kItemEditors = {"Form2", "Form48"};

// Texts of the class library's own exceptions: a box holding one is a value that reached a
// conversion or an index unchecked.
const char* const kLibraryTexts[] = {"is not a valid floating point value",
                                     "is not a valid integer value",
                                     "List index out of bounds",
                                     "Grid index out of range",
                                     "Division by zero",
                                     "Floating point division by zero",
                                     "Invalid floating point operation"};

bool libraryText(const std::string& text) {
    for (const char* library : kLibraryTexts)
        if (text.find(library) != std::string::npos) return true;
    return false;
}

// Answers every box as a person who goes on would (Yes, else OK) unless a test queued an answer,
// and hands every modal window to the script of its name, or closes it with Cancel.
class ProbeHost : public testing_support::ScriptedHost {
public:
    int messageBox(const forms::MessageRequest& request) override {
        shown.push_back(request);
        if (!queued.empty()) {
            const int answer = queued.front();
            queued.pop_front();
            return answer;
        }
        if (request.buttons & forms::mbYes) return forms::mrYes;
        return forms::mrOk;
    }
    void runModal(forms::TForm& form) override {
        std::function<void(forms::TForm&)> run;
        if (const auto script = scripts.find(form.Name()); script != scripts.end()) {
            run = std::move(script->second);
            scripts.erase(script);
        } else {
            // A window that the script of any window opens is left alone.
            run = std::exchange(anyWindow, nullptr);
        }
        if (run) run(form);
        if (form.ModalResult() == forms::mrNone) form.setModalResult(forms::mrCancel);
    }

    // Every other dialog is cancelled.
    bool inputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    // A save dialog takes the name it offers while acceptSaves is set, so that a save that gets
    // past its checks writes its file.
    bool fileDialog(forms::FileDialogRequest& request) override { return acceptSaves && request.save; }
    bool printDialog(forms::PrinterInfo&) override { return false; }
    bool printerSetupDialog(forms::PrinterInfo&) override { return false; }
    bool fontDialog(forms::TFont&) override { return false; }
    bool colorDialog(forms::TColor&) override { return false; }

    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const forms::MessageRequest& box : shown) texts.push_back(box.text);
        return texts;
    }

    std::vector<forms::MessageRequest> shown;
    std::deque<int> queued;
    bool acceptSaves = false;
    // Once each, for the next showing of the window of that name.
    std::map<std::string, std::function<void(forms::TForm&)>> scripts;
    // Once, for the next modal window without a script of its own.
    std::function<void(forms::TForm&)> anyWindow;
};

// A field a person can type into: an edit or spin edit that is not read-only, or a combo box with
// an edit part.
bool typable(const forms::TComponent* c) {
    if (const auto* edit = dynamic_cast<const forms::TCustomEdit*>(c))
        return !dynamic_cast<const forms::TMemo*>(c) && !edit->ReadOnly();
    if (const auto* combo = dynamic_cast<const forms::TComboBox*>(c))
        return combo->Style() == forms::TComboBoxStyle::csDropDown || combo->Style() == forms::TComboBoxStyle::csSimple;
    return false;
}

// The control and every parent up to its window are shown and enabled.
bool reachable(const forms::TControl* control) {
    for (const forms::TControl* c = control; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) return false;
        if (dynamic_cast<const forms::TForm*>(c)) return true;
    }
    return true;
}

std::vector<forms::TWinControl*> fieldsOf(const forms::TForm& form) {
    std::vector<forms::TWinControl*> fields;
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (typable(form.Components(i))) fields.push_back(static_cast<forms::TWinControl*>(form.Components(i)));
    return fields;
}

void typeInto(forms::TWinControl& field, const std::string& text) {
    if (auto* edit = dynamic_cast<forms::TCustomEdit*>(&field)) {
        // The widget keeps no more than its limit.
        const int limit = edit->MaxLength();
        edit->userSetText(limit > 0 ? text.substr(0, static_cast<std::size_t>(limit)) : text);
    } else {
        static_cast<forms::TComboBox&>(field).userSetText(text);
    }
}

// A library error that a typed value let through.
struct Finding {
    std::string field;
    std::string typed;
    std::string box;
};

void pressCancel(forms::TForm& form) {
    for (int i = 0; i < form.ComponentCount(); ++i)
        if (auto* button = dynamic_cast<forms::TButton*>(form.Components(i));
            button && (button->Cancel() || button->Caption() == "Cancel") && reachable(button)) {
            forms::atBoundary([&] { button->SetFocus(); });
            button->userClick();
            return;
        }
    form.setModalResult(forms::mrCancel);
}

// The views of a window: each page of its page controls, or each step panel of the guided
// editor. Making one current is what a person does by a tab or by the steps.
using View = std::function<void()>;

std::vector<View> pagesOf(forms::TForm& form) {
    std::vector<View> views = {[] {}};
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* pages = dynamic_cast<forms::TPageControl*>(form.Components(i));
        if (!pages) continue;
        for (int p = 0; p < pages->PageCount(); ++p)
            if (pages->Pages(p)->TabVisible())
                views.push_back([pages, p] {
                    if (reachable(pages)) pages->userSelectPage(p);
                });
    }
    return views;
}

// A press that commits a window or moves it on; `button` is what a click focuses first, none for a
// menu command.
struct Commit {
    std::string name;
    forms::TButton* button;
    std::function<void()> press;
};

class Prober {
public:
    explicit Prober(ProbeHost& host) : host_(host) {}

    // Every view of the window in turn: the options turned on, every reachable field not probed
    // yet probed, and with `openers` the dialogs of its buttons probed. Then, for each item of
    // each driver (a choice that lays the window out anew: press, description), the same again.
    void probeWindow(forms::TForm& form, const std::vector<View>& views, bool openers = false,
                     const std::vector<forms::TComboBox*>& drivers = {}) {
        auto everyView = [&] {
            for (const View& view : views) {
                view();
                turnOn(form);
                probeReachable(form, view);
                if (openers) openDialogs(form);
            }
        };
        everyView();
        for (forms::TComboBox* driver : drivers) {
            for (int item = 0; item < driver->Items().Count(); ++item) {
                for (const View& view : views) {
                    view();
                    if (reachable(driver)) break;
                }
                if (!reachable(driver)) break;
                forms::atBoundary([&] { driver->SetFocus(); });
                driver->userSelect(item);
                leave(form);
                everyView();
            }
        }
    }
    void probeWindow(forms::TForm& form, bool openers = false) { probeWindow(form, pagesOf(form), openers); }

    const std::vector<Finding>& findings() const { return findings_; }
    // True once the job window's sheet has been written to the data folder.
    std::function<bool()> sheetStored;
    const std::set<std::string>& dialogs() const { return dialogs_; }
    int probed() const { return static_cast<int>(probed_.size()); }

private:
    // Every reachable field not probed yet: each value typed, the field left, the boxes read; then
    // the field's own text typed back and left, so that no refused text stays for the next one.
    // A value the field refused (its own error box) is typed once more and, with the field still
    // focused, each commit of the window pressed with it in place (see commitWith).
    void probeReachable(forms::TForm& form, const View& view) {
        for (forms::TWinControl* field : fieldsOf(form)) {
            if (!reachable(field) || !probed_.insert(field).second) continue;
            const std::string original = field->Text();
            for (const std::string& typed : kTyped) {
                if (!reachable(field)) break;
                const bool refused = probe(form, *field, typed, typed);
                probe(form, *field, original, "(its own text again)");
                if (refused && kCommitted.count(typed)) commitWith(form, *field, typed, original, view);
            }
        }
    }

    // The buttons that commit the window or move it on, and for the job window its "Close" with the
    // save prompt answered Yes and the main window's File > Save.
    std::vector<Commit> commitsOf(const forms::TForm& form) const {
        static const std::set<std::string> kCommits = {"OK", "Next >", "Finish", "Save"};
        std::vector<Commit> commits;
        for (int i = 0; i < form.ComponentCount(); ++i)
            if (auto* button = dynamic_cast<forms::TButton*>(form.Components(i));
                button && kCommits.count(button->Caption()) && reachable(button))
                commits.push_back({button->Caption(), button, [button] { button->userClick(); }});
        if (&form == Form1b) {
            commits.push_back({"Close, Yes to saving", Form1b->Button29, [this] {
                                   host_.scripts["form1d"] = [](forms::TForm&) { form1d->Button1->userClick(); };
                                   Form1b->Button29->userClick();
                                   host_.scripts.erase("form1d");
                               }});
            commits.push_back({"File > Save", nullptr, [] { Form1->SaveFile1->userClick(); }});
        }
        return commits;
    }

    // Each commit pressed by its key (the focus stays in the field) and, for a button, by a click
    // (the focus moves to it first) with the refused value in the field: no class-library text, and
    // the window neither ends with OK, nor moves on from the field's view, nor (the job window) saves
    // or closes. The field's text is put back after each press.
    void commitWith(forms::TForm& form, forms::TWinControl& field, const std::string& typed,
                    const std::string& original, const View& view) {
        for (const Commit& commit : commitsOf(form)) {
            for (const bool click : {false, true}) {
                if (click && !commit.button) continue;
                const std::string what = typed + " then " + commit.name + (click ? " clicked" : " by its key");
                const std::size_t before = host_.shown.size();
                forms::atBoundary([&] { field.SetFocus(); });
                typeInto(field, typed);
                if (click) forms::atBoundary([&] { commit.button->SetFocus(); });
                host_.acceptSaves = &form == Form1b;
                commit.press();
                host_.acceptSaves = false;
                collect(form, field, what, before);
                // A refusal may turn to another page; only OK taken or Next past the field's step
                // went on, and only with the refused text still in the field (a cost cell refused
                // when left gets its stored value back). The item editors store what they went on
                // with, and the job window what it saved or closed with.
                const bool wentOn = form.ModalResult() == forms::mrOk ||
                                    (commit.name == "Next >" && !reachable(&field)) ||
                                    (&form == Form1b && (!Form1b->Visible() || (sheetStored && sheetStored())));
                if (wentOn && field.Text() == typed && (kItemEditors.count(form.Name()) || &form == Form1b))
                    findings_.push_back({form.Name() + "." + field.Name(), what, "(the window went on with it)"});
                if (wentOn) {
                    form.setModalResult(forms::mrNone);
                    view();
                }
                probe(form, field, original, "(its own text again)");
            }
        }
    }

    // Every option that is off ("No", "N.A.", "None") turned on ("Yes", else its first other
    // item): the fields it enables can be typed into.
    void turnOn(forms::TForm& form) {
        static const std::set<std::string> kOff = {"No", "N.A.", "None"};
        for (int i = 0; i < form.ComponentCount(); ++i) {
            auto* combo = dynamic_cast<forms::TComboBox*>(form.Components(i));
            if (!combo || !reachable(combo) || !kOff.count(combo->Text())) continue;
            int on = combo->Items().IndexOfExact("Yes");
            for (int k = 0; on < 0 && k < combo->Items().Count(); ++k)
                if (!kOff.count(combo->Items()[k])) on = k;
            if (on < 0) continue;
            forms::atBoundary([&] { combo->SetFocus(); });
            combo->userSelect(on);
            leave(form);
        }
    }

    static bool opener(const forms::TButton& button) {
        const std::string& caption = button.Caption();
        return caption.rfind("Add", 0) == 0 || (caption.size() > 3 && caption.substr(caption.size() - 3) == "...");
    }

    // The buttons that open a dialog, each clicked once; the dialog probed like its window and
    // cancelled.
    void openDialogs(forms::TForm& form) {
        for (int i = 0; i < form.ComponentCount(); ++i) {
            auto* button = dynamic_cast<forms::TButton*>(form.Components(i));
            if (!button || !opener(*button) || !reachable(button) || !clicked_.insert(button).second) continue;
            host_.anyWindow = [this](forms::TForm& dialog) {
                dialogs_.insert(dialog.Name());
                probeWindow(dialog, true);
                pressCancel(dialog);
            };
            forms::atBoundary([&] { button->SetFocus(); });
            button->userClick();
            host_.anyWindow = nullptr;
        }
    }

    static void leave(forms::TForm& form) {
        forms::atBoundary([&] { form.setActiveControl(nullptr); });
    }

    // True when the field refused the value: an error box that is not the class library's.
    bool probe(forms::TForm& form, forms::TWinControl& field, const std::string& typed, const std::string& what) {
        const std::size_t before = host_.shown.size();
        forms::atBoundary([&] { field.SetFocus(); });
        typeInto(field, typed);
        leave(form);
        return collect(form, field, what, before);
    }

    bool collect(const forms::TForm& form, const forms::TWinControl& field, const std::string& what,
                 std::size_t before) {
        bool refused = false;
        for (std::size_t b = before; b < host_.shown.size(); ++b) {
            if (libraryText(host_.shown[b].text))
                findings_.push_back({form.Name() + "." + field.Name(), what, host_.shown[b].text});
            else if (host_.shown[b].kind == forms::TMsgDlgType::mtError)
                refused = true;
        }
        return refused;
    }

    ProbeHost& host_;
    std::set<const forms::TWinControl*> probed_;
    std::set<const forms::TButton*> clicked_;
    std::set<std::string> dialogs_;
    std::vector<Finding> findings_;
};

std::string describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings)
        text += f.field + " typed \"" + (f.typed.size() > 20 ? f.typed.substr(0, 20) + "..." : f.typed) +
                "\": " + f.box + "\n";
    return text;
}

// A program on a copy of the default data folder, its main window shown and a new sheet open.
class TypedValuesTest : public ::testing::Test {
protected:
    TypedValuesTest() {
        rtl::setHomeFolderForTests(home_.path());
        rtl::setClock(std::make_shared<rtl::VirtualClock>(1700000000000));
        rtl::ForceDirectories(home_.path() + "wexoconfig");
        rtl::ForceDirectories(data());
        for (const std::string& file : rtl::ListFiles(PRESSVANE_DEFAULT_DATA, "*"))
            rtl::CopyFile(std::string(PRESSVANE_DEFAULT_DATA) + "/" + file, data() + file, false);
        rtl::writeWholeFile(home_.path() + "wexoconfig/path.dat", data() + "\r\nprobe\r\n");
        program_ = std::make_unique<program::Program>(host_);
        program_->app().MainForm()->Show();
        Form1->WelcomeShown = true;
    }
    ~TypedValuesTest() override {
        if (Form1) Form1->JobSheetModified = false;
        program_.reset();
        rtl::setClock(nullptr);
        rtl::setHomeFolderForTests("");
    }

    std::string data() const { return home_.path() + "data/"; }

    // Every file of the data folder with its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> bytes;
        for (const std::string& file : rtl::ListFiles(data(), "*")) bytes[file] = rtl::readWholeFile(data() + file);
        return bytes;
    }

    testing_support::TempFolder home_;
    std::shared_ptr<ProbeHost> host_ = std::make_shared<ProbeHost>();
    std::unique_ptr<program::Program> program_;
};

// A new item's press, product, stock and quantities chosen in the guided editor, as a person
// picks them from the lists.
void enterItem(TForm48& g) {
    const std::pair<forms::TComboBox*, const char*> choices[] = {{g.ComboBox41, "Offset Press SRA2 (4 Colour)"},
                                                                 {g.ComboBox1, "Flyers"},
                                                                 {g.ComboBox2, "Gloss Art 150gsm SRA3 (320x450mm)"},
                                                                 {g.ComboBox40, "500"},
                                                                 {g.ComboBox42, "1000"},
                                                                 {g.ComboBox43, "2500"},
                                                                 {g.ComboBox21, "500"},
                                                                 {g.ComboBox64, "1"}};
    for (const auto& [box, text] : choices) {
        if (!reachable(box)) continue;
        box->SetFocus();
        box->userSelect(box->Items().IndexOf(text));
    }
}

// Every step passed with Next, as in the window, and the item stored.
void walkAndFinish(forms::TForm& f) {
    auto& g = static_cast<TForm48&>(f);
    enterItem(g);
    for (int k = 0; k < 30 && g.ModalResult() == forms::mrNone; ++k) {
        g.Button1->SetFocus();
        g.Button1->userClick();
    }
}

// Each step shown with the caption Next gives it: "Finish" only on the cost page.
std::vector<View> stepsOf(TForm48& g) {
    std::vector<View> views;
    for (int n = 1; n <= 18; ++n)
        if (forms::TPanel* step = g.stepPanel(n))
            views.push_back([&g, step] {
                g.showStep(step);
                g.Button1->setCaption(reachable(g.Edit_e1) || reachable(g.Edit_c1) ? "Finish" : "Next >");
            });
    return views;
}

// Manual costing, chosen where the window shows its choice: then every cost cell takes typing.
void chooseManualCosting(forms::TForm& form, const std::vector<View>& views) {
    for (const char* name : {"RadioButton2", "RadioButton8"}) {
        auto* manual = static_cast<forms::TRadioButton*>(form.FindComponent(name));
        for (const View& view : views) {
            view();
            if (!reachable(manual)) continue;
            manual->userClick();
            break;
        }
    }
}

TEST_F(TypedValuesTest, EveryFieldTakesTheValueOrGivesItsOwnMessageAndCancelKeepsTheFiles) {
    Prober prober(*host_);
    Form1->New1Click(nullptr);

    // A quote item and a job item, each through the guided editor.
    for (forms::TButton* add : {Form1b->Button15, Form1b->Button24}) {
        host_->scripts["Form48"] = walkAndFinish;
        host_->queued = {forms::mrNo};
        add->userClick();
    }
    ASSERT_EQ(Form1b->ListBox1->Items().Count(), 1) << testing::PrintToString(host_->shownTexts());
    ASSERT_EQ(Form1b->ListBox2->Items().Count(), 1) << testing::PrintToString(host_->shownTexts());
    const jobs::ItemSlot quote = jobs::slotStore().slot(1);
    const jobs::ItemSlot job = jobs::slotStore().slot(jobs::SlotNumber(false, 1));
    const std::map<std::string, std::string> before = files();

    // The guided editor for a new quote item and a new job item, every step panel and every
    // press and description, then Cancel.
    for (forms::TButton* add : {Form1b->Button15, Form1b->Button24}) {
        host_->scripts["Form48"] = [&prober](forms::TForm& f) {
            auto& g = static_cast<TForm48&>(f);
            // Next lays out the cost page's columns on the way to it.
            enterItem(g);
            for (int k = 0; k < 30 && g.Button1->Caption() != "Finish"; ++k) {
                g.Button1->SetFocus();
                g.Button1->userClick();
            }
            chooseManualCosting(g, stepsOf(g));
            prober.probeWindow(g, stepsOf(g), false, {g.ComboBox41, g.ComboBox1});
            pressCancel(g);
        };
        add->userClick();
    }

    // The Run Details window for the stored quote item and job item, in the same way.
    for (const auto& [list, edit] :
         {std::pair{Form1b->ListBox1, Form1b->Button16}, std::pair{Form1b->ListBox2, Form1b->Button25}}) {
        host_->scripts["Form2"] = [&prober](forms::TForm& f) {
            auto& r = static_cast<TForm2&>(f);
            chooseManualCosting(r, pagesOf(r));
            prober.probeWindow(r, pagesOf(r), false, {r.ComboBox41, r.ComboBox1});
            pressCancel(r);
        };
        list->setItemIndex(0);
        edit->userClick();
    }
    EXPECT_TRUE(jobs::slotStore().slot(1) == quote);
    EXPECT_TRUE(jobs::slotStore().slot(jobs::SlotNumber(false, 1)) == job);

    // The job window, under every delivery method, its sheet one that saves (a phone number is all
    // it lacks) so that a commit that goes on with a refused value writes it.
    Form1b->Edit4->setText("555 0101");
    prober.sheetStored = [this, names = rtl::ListFiles(data(), "*")] { return rtl::ListFiles(data(), "*") != names; };
    prober.probeWindow(*Form1b, pagesOf(*Form1b), false, {Form1b->ComboBox2});
    prober.sheetStored = nullptr;

    // The Settings Details window under every shipping method, and the Cost Details window, with
    // every dialog their buttons open, each left with Cancel.
    host_->scripts["Form4"] = [&prober](forms::TForm& f) {
        prober.probeWindow(f, pagesOf(f), true, {static_cast<TForm4&>(f).ComboBox35});
        pressCancel(f);
    };
    openSettingsDetails(Form4->TabSheet1, false);
    host_->scripts["Form9"] = [&prober](forms::TForm& f) {
        prober.probeWindow(f, true);
        pressCancel(f);
    };
    openCostDetails(Form9->TabSheet1);

    EXPECT_TRUE(files() == before);
    EXPECT_TRUE(prober.findings().empty()) << describe(prober.findings());
    // The walk reached the fields and dialogs it is meant for.
    EXPECT_GT(prober.probed(), 600);
    EXPECT_GE(prober.dialogs().size(), 18u) << testing::PrintToString(prober.dialogs());
}

// A value of the field other than the one it shows: the next item of a list, else a number
// for a number (one that every count and cost takes), else the text with a letter added.
bool changeWithoutFocus(forms::TWinControl& field) {
    if (auto* combo = dynamic_cast<forms::TComboBox*>(&field); combo && combo->Items().Count() > 1) {
        for (int k = 0; k < combo->Items().Count(); ++k)
            if (combo->Items()[k] != combo->Text()) {
                combo->userSelect(k);
                return true;
            }
        return false;
    }
    if (!typable(&field) && !dynamic_cast<forms::TMemo*>(&field)) return false;
    long double number = 0;
    typeInto(field, rtl::TryStrToFloat(field.Text(), number) ? (field.Text() == "8" ? "12" : "8") : field.Text() + "x");
    return true;
}

// A final product size turned while the focus is on another field (the mouse wheel over the box,
// or the focus taken by a question) never has the focus leave it; Next, Previous and the window's
// close still take it into the Run Details window, which holds the item, and the item is stored
// with the size shown.
TEST_F(TypedValuesTest, AFinalSizeChosenWithoutLeavingTheBoxReachesTheItemOnEveryMove) {
    Form1->New1Click(nullptr);
    std::vector<std::string> picked, twins;
    auto click = [](forms::TButton* button) {
        forms::atBoundary([&] { button->SetFocus(); });
        button->userClick();
    };
    auto toSizes = [&](TForm48& g) {
        enterItem(g);
        for (int k = 0; k < 30 && !reachable(g.ComboBox48); ++k) click(g.Button1);
    };
    auto pickElsewhere = [&](TForm48& g) {
        forms::atBoundary([&] { g.ComboBox2->SetFocus(); });
        const int next = (std::max(g.ComboBox48->ItemIndex(), 0) + 1 + static_cast<int>(picked.size())) %
                         g.ComboBox48->Items().Count();
        g.ComboBox48->userSelect(next);
        picked.push_back(g.ComboBox48->Text());
    };
    host_->scripts["Form48"] = [&](forms::TForm& f) {
        auto& g = static_cast<TForm48&>(f);
        toSizes(g);
        // Each move, then the way back to the sizes.
        const std::pair<std::function<void()>, std::function<void()>> moves[] = {
            // Next clicked: the focus moves from the stock, not from the size.
            {[&] { click(g.Button1); }, [&] { click(g.Button2); }},
            // Next by its key: the focus stays.
            {[&] { g.Button1->userClick(); }, [&] { click(g.Button2); }},
            {[&] { g.Button2->userClick(); }, [&] { click(g.Button1); }},
        };
        for (const auto& [move, back] : moves) {
            pickElsewhere(g);
            move();
            twins.push_back(Form2->ComboBox48->Text());
            back();
            EXPECT_TRUE(reachable(g.ComboBox48));
        }
        pickElsewhere(g);
        walkAndFinish(g);
    };
    host_->queued = {forms::mrNo};
    Form1b->Button15->userClick();
    ASSERT_EQ(picked.size(), 4u);
    EXPECT_EQ(twins, std::vector<std::string>(picked.begin(), picked.begin() + 3));
    EXPECT_NE(picked[3], "A4 (210x297mm)");
    EXPECT_EQ(jobs::slotStore().slot(1).text("ComboBox48"), picked[3]);

    // The window's close: the size reaches the item before the question whether to disregard it.
    host_->scripts["Form48"] = [&](forms::TForm& f) {
        auto& g = static_cast<TForm48&>(f);
        toSizes(g);
        pickElsewhere(g);
        g.userClose();
        twins.push_back(Form2->ComboBox48->Text());
    };
    Form1b->Button15->userClick();
    EXPECT_EQ(twins.back(), picked.back());
}

// Every field of the guided editor whose exit handler answers for it in the Run Details window,
// changed without the focus leaving it and followed by a move (Previous, or Next on the first
// step): the twin holds what the field shows, or the field's own check refused it with its message
// and the move stopped.
TEST_F(TypedValuesTest, EveryGuidedFieldChangedWithoutLeavingItReachesItsTwinOnTheNextMove) {
    Form1->New1Click(nullptr);
    std::vector<std::string> lost;
    int checked = 0;
    host_->scripts["Form48"] = [&](forms::TForm& f) {
        auto& g = static_cast<TForm48&>(f);
        enterItem(g);
        std::set<const forms::TWinControl*> done;
        for (int n = 1; n <= 18; ++n) {
            forms::TPanel* step = g.stepPanel(n);
            if (!step) continue;
            for (int i = 0; i < g.ComponentCount(); ++i) {
                auto* field = dynamic_cast<forms::TWinControl*>(g.Components(i));
                if (!field || !field->OnExit || !Form2->field(field->Name()) || done.count(field)) continue;
                g.showStep(step);
                if (!reachable(field)) continue;
                done.insert(field);
                forms::atBoundary([&] { g.setActiveControl(nullptr); });
                if (!changeWithoutFocus(*field)) continue;
                const std::size_t boxes = host_->shown.size();
                forms::TButton* move = g.Button2->Enabled() ? g.Button2 : g.Button1;
                move->userClick();
                ++checked;
                bool refused = false;
                for (std::size_t b = boxes; b < host_->shown.size(); ++b)
                    refused = refused || host_->shown[b].kind == forms::TMsgDlgType::mtError;
                if (Form2->field(field->Name())->Text() != field->Text() && !refused)
                    lost.push_back(field->Name() + " \"" + field->Text() + "\", twin \"" +
                                   Form2->field(field->Name())->Text() + "\"");
            }
        }
        pressCancel(g);
    };
    Form1b->Button15->userClick();
    EXPECT_TRUE(lost.empty()) << testing::PrintToString(lost);
    EXPECT_GT(checked, 30);
}

}  // namespace
