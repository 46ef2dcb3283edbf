#include "windows/main/form64.h"

#include "forms/layout.h"
#include "forms/std_controls.h"
#include "jobs/job_list_commands.h"
#include "windows/main/form1.h"

TForm64* Form64 = nullptr;

TForm64::TForm64(forms::TComponent* owner) : forms::TForm(owner, "TForm64", "Form64") {
    setCaption("Search Quotes and Jobs");
    const forms::layout::Builder ui(*this);
    ComboBox1 = ui.combo(this, "ComboBox1", 120, 40, 160);
    ComboBox3 = ui.combo(this, "ComboBox3", 120, 72, 160);
    ComboBox3->setSorted(true);
    ComboBox4 = ui.combo(this, "ComboBox4", 120, 104, 160);
    ComboBox4->setSorted(true);
}

void TForm64::updatestatus(forms::TStringGrid& grid, int status) { jobs::updatestatus(*Form1, grid, status); }
