/*
 * Works out reference prices by running the real program without a screen and filling in the
 * guided item editor through its controls. One function sets up and takes down the surroundings,
 * and the pricing runs as the body it is given. The home folder, the clock and the forms are
 * global, so the set-up order matters and two such programs cannot overlap. The editor is modal,
 * so its handler has to be registered before the click that opens it.
 */
#include "engine_prices.h"

#include "forms/application.h"
#include "forms/std_controls.h"
#include "program/program.h"
#include "rtl/clock.h"
#include "rtl/file_system.h"
#include "rtl/text_file.h"
#include "startup/run_state.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "windows/guided/form48.h"
#include "windows/job/form1b.h"
#include "windows/main/form1.h"

#include <memory>

namespace journeys {

void choose(forms::TComboBox& box, const std::string& text) {
    box.SetFocus();
    // IndexOf gives a negative index when the text is missing; the text is then typed instead of
    // picked.
    const int index = box.Items().IndexOf(text);
    if (index >= 0)
        box.userSelect(index);
    else
        box.userSetText(text);
}

QuoteCells quoteCells(const TForm48& editor) {
    QuoteCells cells;
    // The array sizes set the loops, 3 columns of 26 rows, so the editor must have a cell for each
    // pair.
    for (std::size_t c = 0; c < cells.size(); ++c)
        for (std::size_t r = 0; r < cells[c].size(); ++r)
            cells[c][r] = editor.costCellAt(static_cast<int>(c), static_cast<int>(r))->Text();
    return cells;
}

void onFreshProgram(const std::string& dataFolder, const std::function<void(testing_support::ScriptedHost&)>& body) {
    testing_support::TempFolder home;
    rtl::setHomeFolderForTests(home.path());
    // A fixed start time keeps the results independent of the day the test runs.
    rtl::setClock(std::make_shared<rtl::VirtualClock>(1700000000000));
    auto host = std::make_shared<testing_support::ScriptedHost>();
    host->setAutoOk(true);
    // A stock slower than the impressions per hour: they are brought down to the stock's speed.
    host->answerWhenAsked(kReduceImpressions, forms::mrYes);
    {
        // The inner block makes the program go away before the clock and home folder are reset
        // below, and before the temporary folder is removed.
        const std::string data = home.path() + "data/";
        rtl::ForceDirectories(home.path() + "wexoconfig");
        rtl::ForceDirectories(data);
        for (const std::string& file : rtl::ListFiles(dataFolder, "*"))
            rtl::CopyFile(dataFolder + "/" + file, data + file, false);
        // Written before the program is built, because it tells the program where its data lies:
        // the data folder first, then the user name.
        rtl::writeWholeFile(home.path() + "wexoconfig/path.dat", data + "\r\nengine\r\n");
        program::Program program(host);
        program.app().MainForm()->Show();
        Form1->WelcomeShown = true;
        Form1->New1Click(nullptr);
        body(*host);
        // The sheet is marked unchanged so that unsaved work does not matter when the program
        // closes.
        Form1->JobSheetModified = false;
    }
    rtl::setClock(nullptr);
    rtl::setHomeFolderForTests("");
}

EngineFigures enginePrices(const std::string& dataFolder, const ItemInputs& item) {
    EngineFigures figures;
    onFreshProgram(dataFolder, [&](testing_support::ScriptedHost& host) {
        host.onModal("Form48", [&item, &figures](forms::TForm& f) {
            auto& g = static_cast<TForm48&>(f);
            choose(*g.ComboBox41, item.press);
            choose(*g.ComboBox1, item.product);
            choose(*g.ComboBox2, item.stock);
            choose(*g.ComboBox40, item.quantities[0]);
            choose(*g.ComboBox42, item.quantities[1]);
            choose(*g.ComboBox43, item.quantities[2]);
            choose(*g.ComboBox64, item.originals);
            // Every step is passed with Next, as in the window, since leaving a step prices it.
            for (int k = 0; k < 30 && g.ModalResult() == forms::mrNone; ++k) {
                // The cells are read just before the click on Finish, while the editor still holds
                // them. The limit of 30 steps ends the loop if the editor never closes.
                if (g.Button1->Caption() == "Finish") figures.cells = quoteCells(g);
                // A click on the button takes the focus, leaving the last box chosen.
                g.Button1->SetFocus();
                g.Button1->userClick();
            }
        });
        // Set before the click, since the click does not return until the editor is done. The
        // prices are then read while the program still exists.
        host.answer(forms::mrNo);
        Form1b->Button15Click(nullptr);
        figures.prices = {Form1b->Edit17->Text(), Form1b->Edit18->Text(), Form1b->Edit19->Text()};
    });
    return figures;
}

}  // namespace journeys
