/*
 * Fills a new data folder with seeded random jobs, settings and contacts. It copies the default
 * data, enlarges the settings lists, then works through the program's own forms: a sheet is put
 * into the slot store and controls, priced, saved and turned into list records. Jobs past
 * distinctFiles are hard links to files already saved. The forms and slot store are global, so a
 * job's records must be taken before the next job changes them. The settings are loaded and grown
 * before the first sheet, because sheets pick from the forms' choice lists.
 */
#include "data_generator.h"

#include "bench_session.h"
#include "costing/job_totals.h"
#include "costing/stored_totals.h"
#include "costing/tallies.h"
#include "forms/dialogs.h"
#include "forms/std_controls.h"
#include "forms/tree_view.h"
#include "jobs/item_slot.h"
#include "jobs/job_file.h"
#include "jobs/job_list_record.h"
#include "jobs/job_sheet.h"
#include "jobs/save_commands.h"
#include "jobs/wip_list.h"
#include "rtl/errors.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/folder_tree.h"
#include "startup/settings_file.h"
#include "startup/settings_file_sections.h"
#include "startup/settings_load.h"
#include "windows/job/address_book.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"
#include "windows/run/form2.h"
#include "windows/settings/form4.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

namespace fs = std::filesystem;

// Windows-1252 texts as shops type them: accents, curly quotes, the euro and pound signs, dashes.
const char* const kCompanies[] = {
    "Caf\xE9 M\xFCller & S\xF6hne", "\x93Northern\x94 Print Co.", "Acme Stationers", "Bj\xF6rk \x96 Design",
    "Cr\xE8me Br\xFBl\xE9\x65 Bakery", "O'Neill Signs", "\xC6sop Publishing", "Ma\xF1\x61na Travel",
    "", "Smith, Jones \x80 Partners", "Z\xFCrich Re", "Hotel \xA7 12"};
const char* const kProducts[] = {"Flyers", "Business Cards", "Letterheads", "Booklets", "Banner",
                                 "Posters", "Docket Book", "Invoice Book", "Brochure \xBD fold", "Menus"};
const char* const kStatuses[] = {"Work in Progress", "Done", "Invoiced", "Paid"};
const char* const kUsers[] = {"anna", "bob", "Zo\xEB", "admin"};
const char* const kFirstNames[] = {"Jos\xE9", "Anna", "Fran\xE7ois", "M\xE5ns", "Li", "Seamus"};
// The e of the first surname is written \x65 because a plain e after \xF1 would be read as a
// further hex digit of the escape.
const char* const kSurnames[] = {"Nu\xF1\x65z", "Smith", "D\x9Arner", "O'Brien", "\xC5str\xF6m", "Lee"};
const char* const kFolders[] = {"Current Quotes and Jobs", "Archive 2023", "Archive 2024", "Repeat Work"};
const char* const kQuantities[] = {"100", "250", "500", "1000", "2500", "5000", "10000"};

// The one source of randomness for a run. Every pick advances the same engine, so adding, removing
// or moving a draw changes everything drawn after it for the same seed.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}

    template <class T, std::size_t N>
    const T& pick(const T (&list)[N]) {
        // Both bounds of the distribution are inclusive, hence N - 1.
        return list[std::uniform_int_distribution<std::size_t>(0, N - 1)(rng_)];
    }
    // Gives 0 to n - 1, so n must be at least 1; below(1) is 0.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    // Picks from row first onwards, leaving out the rows before it. The list must have more than
    // first rows.
    const std::string& pick(const forms::TStringList& list, int first) {
        return list[first + below(list.Count() - first)];
    }

private:
    std::mt19937_64 rng_;
};

// Appends items to a settings list up to target items, each a copy of an existing item (in
// turn) under a name of its own, in every stored and parallel column.
void growList(int sectionNumber, int target, const std::string& tag) {
    for (const startup::ListSection& s : startup::listSections()) {
        if (s.number != sectionNumber) continue;
        const int rows = s.names->Items().Count();
        const int templates = rows - s.firstStoredRow;
        if (templates <= 0) throw std::logic_error("settings section " + std::to_string(sectionNumber) + " is empty");
        // The stored columns come first and the remaining parallel ones follow without repeats.
        // The name rebuilt below relies on this, as it takes the first stored.size() values as the
        // stored ones.
        std::vector<forms::TListBox*> all = s.stored;
        for (forms::TListBox* c : s.columns)
            if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
        // The target counts every row, including those before firstStoredRow, and a list already
        // that long is left alone. With firstStoredRow 1 and 4 rows there are 3 templates, so rows
        // 4, 5, 6 and 7 copy rows 1, 2, 3 and 1.
        for (int k = rows; k < target; ++k) {
            const int from = s.firstStoredRow + (k - rows) % templates;
            std::vector<std::string> values;
            for (forms::TListBox* box : all) values.push_back(box->Items()[from]);
            // The row number makes the name unique even when the same template is copied many
            // times.
            values[0] += " " + tag + " " + std::to_string(k);
            for (std::size_t i = 0; i < all.size(); ++i) all[i]->Items().Add(values[i]);
            // A names list outside the stored and parallel columns has not grown yet, so it gets
            // its row here, built from the new stored values. Without it the names would fall
            // behind the other columns.
            if (std::find(all.begin(), all.end(), s.names) == all.end())
                s.names->Items().Add(
                    startup::rebuiltName(s.nameRule, std::vector<std::string>(values.begin(),
                                                                              values.begin() + s.stored.size())));
        }
        return;
    }
    throw std::logic_error("no settings section " + std::to_string(sectionNumber));
}

void writeLargeSettings() {
    growList(4, 50, "Press \xB7");
    growList(11, 500, "Stock \xE9");
    growList(20, 100, "Ink \xAE");
    // The grown lists are written and then read back, so the sheets are made against the settings
    // as the file gives them.
    startup::settingswrite();
    startup::settingsread();
}

void writeFolderTree() {
    forms::TTreeView& tree = *Form1->tv_eg1;
    tree.Items().Clear();
    forms::TTreeNode* root = tree.Items().Add(nullptr, "Root");
    for (const char* folder : kFolders) tree.Items().AddChild(root, folder);
    // This folder is in the tree but not in kFolders, so no generated job is filed under it.
    tree.Items().AddChild(root, "Deleted Quotes and Jobs");
    startup::saveFolderTree(tree);
}

// An item of a choice list other than its "Please Select..." and "N.A." entries.
const std::string& pickSetting(Generator& g, const forms::TStringList& list) {
    // Draws again until a real entry comes up, so the list must hold at least one besides the two
    // placeholders.
    for (;;) {
        const std::string& item = g.pick(list, 0);
        if (item != "Please Select..." && item != "N.A.") return item;
    }
}

std::string recordLines(const auto& record) {
    std::string bytes;
    for (const std::string& line : record) bytes += line + "\r\n";
    return bytes;
}

// One sheet: the new sheet's slots with their press, stock, kind and quantities varied, some
// slots present (every slot on every fourth sheet), priced in mode "g" with the sheet's totals.
bool fillSheet(Generator& g, int index, const jobs::SlotStore& fresh) {
    // Returns false if pricing threw an rtl::Exception; the sheet then stays as far as it was
    // priced and the caller still saves it. Other exceptions pass through and end the run.
    TForm1b& w = *Form1b;
    const TForm4& settings = *Form4;
    // Starting from the untouched slots keeps the memos, docket settings and prices of the
    // previous sheet out of this one.
    jobs::slotStore() = fresh;
    // Sheets 0, 4, 8 and so on have every slot present; the others have between 1 and kSlotCount.
    const int present = index % 4 == 0 ? jobs::kSlotCount : 1 + g.below(jobs::kSlotCount);
    std::vector<int> order(jobs::kSlotCount);
    for (int s = 0; s < jobs::kSlotCount; ++s) order[static_cast<std::size_t>(s)] = s + 1;
    // Shuffles the slot numbers, swapping each place with itself or an earlier one. The first
    // present entries of order are then a random choice of slots without duplicates.
    for (int s = jobs::kSlotCount - 1; s > 0; --s) std::swap(order[static_cast<std::size_t>(s)],
                                                             order[static_cast<std::size_t>(g.below(s + 1))]);
    // Every slot is varied, whether or not it will be present; presence is decided only by the
    // include boxes below.
    for (int s = 1; s <= jobs::kSlotCount; ++s) {
        jobs::ItemSlot& slot = jobs::slotStore().slot(s);
        // Offset, digital and wide-format presses; a wide-format item is printed on roll media.
        const int press = g.below(Form2->ComboBox41->Items().Count());
        slot.setText("ComboBox41", Form2->ComboBox41->Items()[press]);
        // The press index is also the row in ListBox6e, which may be shorter than the press list.
        // A press beyond its end counts as not wide-format.
        const bool wide = press < settings.ListBox6e->Items().Count() &&
                          settings.ListBox6e->Items()[press] == "Wide Format Printing";
        if (wide)
            slot.setText("ComboBox70", pickSetting(g, Form2->ComboBox70->Items()));
        else
            slot.setText("ComboBox2", pickSetting(g, Form2->ComboBox2->Items()));
        slot.setText("ComboBox1", g.pick(kProducts));
        for (const char* quantity : {"ComboBox40", "ComboBox42", "ComboBox43", "ComboBox21"})
            slot.setText(quantity, g.pick(kQuantities));
        // Docket books: duplicate sets, numbered.
        if (g.below(8) == 0) {
            slot.setText("ComboBox7", "Duplicate CB and CF");
            slot.setText("ComboBox65", "Numbering");
        }
        // The literal is split after \xA3 so that the digit 5 is not taken into the hex escape.
        if (g.below(5) == 0) slot.setText("memo1", "Deliver to \x93goods in\x94\nRing first \x96 \xA3" "5 charge");
    }
    // All boxes are cleared first, because they may still be set from the previous sheet.
    for (int s = 1; s <= jobs::kSlotCount; ++s) jobs::itemControls(s).includeBox->setChecked(false);
    for (int k = 0; k < present; ++k) jobs::itemControls(order[static_cast<std::size_t>(k)]).includeBox->setChecked(true);
    w.Edit14->setText(std::to_string(1001 + index));
    w.Edit11->setText(std::string(g.pick(kProducts)) + " " + std::to_string(index % 97));
    w.Edit2->setText(g.pick(kCompanies));
    w.Edit23->setText(g.pick(kFirstNames));
    w.Edit1->setText(g.pick(kSurnames));
    w.ComboBox9->setText(g.pick(kUsers));
    w.ComboBox4->setText(g.pick(kStatuses));
    Form1->Label88->setCaption(std::string(" ") + g.pick(kFolders) + " Folder");
    try {
        // Every stored item priced, then each item's total and price and the sheet's totals (the
        // job price, which the sales statistics add up, among them), as the re-pricing of every
        // stored item after a new labour rate does.
        costing::etall();
        costing::estr_ext();
        costing::est_tally();
        return true;
    } catch (const rtl::Exception&) {
        return false;
    }
}

// Looks only at the slots that SlotNumber gives for false. A sheet can therefore have slots
// present and still be kept out of the work in progress list.
bool jobItemPresent() {
    for (int item = 1; item <= jobs::kItemsPerKind; ++item)
        if (jobs::slotPresent(jobs::SlotNumber(false, item))) return true;
    return false;
}

// The contacts composed by the address book's own writer, as its save writes them.
std::string addressBook(Generator& g, int contacts) {
    std::vector<addressbook::AddressBookRecord> records(static_cast<std::size_t>(contacts));
    for (int i = 0; i < contacts; ++i) {
        const std::string n = std::to_string(i);
        // A braced list is evaluated from left to right, so the three draws keep their order.
        // Contact 7 becomes "Ms", with 7 after the company name, "7 High Street" and the number
        // "01234 100007".
        records[static_cast<std::size_t>(i)].lines = {i % 3 == 0 ? "Mr" : "Ms",
                                                      g.pick(kFirstNames),
                                                      g.pick(kSurnames),
                                                      std::string(g.pick(kCompanies)) + " " + n,
                                                      n + " High Street",
                                                      "Unit \xBD",
                                                      "Springfield",
                                                      "",
                                                      "01234 " + std::to_string(100000 + i),
                                                      "",
                                                      "contact" + n + "@example.com",
                                                      "GB" + std::to_string(900000000 + i)};
    }
    return addressbook::recordsText(records);
}

}  // namespace

GeneratorReport generateDataFolder(const GeneratorOptions& options) {
    const fs::path folder(options.folder);
    // An existing empty folder is accepted; anything already inside stops the run before a file is
    // touched.
    if (fs::exists(folder) && !fs::is_empty(folder))
        throw std::runtime_error(options.folder + " exists and is not empty");
    fs::create_directories(folder);
    fs::copy(PRESSVANE_DEFAULT_DATA, folder, fs::copy_options::recursive);

    GeneratorReport report;
    Generator g(options.seed);
    Session session(options.folder, "bench");
    session.useDataFolder();
    startup::settingsread();
    writeLargeSettings();
    writeFolderTree();

    Form1->datedropdown();
    Form1->newjob();
    Form1->RetallyEnabled = false;
    // Taken straight after the new job, before any slot is varied, as the starting point for every
    // filled sheet.
    const jobs::SlotStore fresh = jobs::slotStore();
    const std::string data = session.dataFolder();
    std::vector<std::string> written;
    std::string jobList, wip;
    for (int i = 0; i < options.jobs; ++i) {
        // With distinctFiles 10000, jobs 0 to 9999 are filled and saved and job 10000 is the first
        // link. distinctFiles must be at least 1 when there are jobs, since links divide by it and
        // need a written file.
        const bool link = i >= options.distinctFiles;
        if (!link && !fillSheet(g, i, fresh)) ++report.pricingFaults;
        if (link) {
            // Only the number and the title change for a link. The other texts, including the
            // status tested below, are still those of the last filled sheet, so all linked jobs
            // share one status.
            Form1b->Edit14->setText(std::to_string(1001 + i));
            Form1b->Edit11->setText(std::string(g.pick(kProducts)) + " " + std::to_string(i % 97));
        }
        const std::string path = jobs::defaultFileName();
        // savefile3 takes no argument; the path reaches it through the dialog's FileName.
        Form1->SaveDialog1->FileName = path;
        if (link) {
            // Job 10003 with 10000 distinct files links to written[3]. The path must not exist
            // yet, or the call throws.
            fs::create_hard_link(written[static_cast<std::size_t>(i % options.distinctFiles)], path);
            ++report.jobFilesLinked;
        } else {
            jobs::savefile3();
            written.push_back(path);
            ++report.jobFilesWritten;
        }
        jobList += recordLines(jobs::jobListRecordOfSheet());
        if (Form1b->ComboBox4->Text() == "Work in Progress" && jobItemPresent()) {
            wip += recordLines(jobs::wipRecordOfSheet());
            ++report.workInProgress;
        }
    }
    // The lists are gathered in memory and written once, after the last job.
    rtl::writeWholeFile(data + "joblist3.dat", jobList);
    rtl::writeWholeFile(data + "joblist.dat", wip);
    // One past the last number used: 1000 jobs take 1001 to 2000, so the file holds 2001.
    rtl::writeWholeFile(data + "jobnofile.dat", std::to_string(1001 + options.jobs) + "\r\n");
    // One contact for every ten jobs, within limits: 50 jobs give 10, 1000 give 100 and 200000
    // give 10000.
    report.contacts = std::clamp(options.jobs / 10, 10, 10000);
    rtl::writeWholeFile(data + "addressbook.dat", addressBook(g, report.contacts));
    return report;
}

}  // namespace bench
