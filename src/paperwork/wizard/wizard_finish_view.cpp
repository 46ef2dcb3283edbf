// The windows as the wizard's Finish and preview reach them: the text report editor, whose save
// registers a text report, and the report viewer.
#include "forms/rich_edit.h"
#include "forms/std_controls.h"
#include "windows/text/form14.h"
#include "windows/text/form3b.h"
#include "paperwork/wizard/wizard_finish.h"
#include "startup/run_state.h"

namespace paperwork {

// The text report editor's bands take the templates, so that its save writes exactly these.
int wizardFinish(const WizardAnswers& answers, const WizardSections& sections) {
    const WizardTemplates templates = wizardTemplates(answers, sections);
    Form3b->Edit1->setText(answers.title);
    Form3b->ComboBox1->setText(answers.variableType);
    Form3b->Editor->loadRtf(templates.header);
    Form3b->Editor1->loadRtf(templates.items);
    Form3b->Editor2->loadRtf(templates.footer);
    if (!Form3b->OKroutine()) return 0;
    return startup::run().CurrentReportSlot;
}

void wizardPreview(const std::string& title) {
    Form14->setCaption(title);
    if (Form14->ShowModal() == forms::mrOk)
        Form14->OKroutine();
    else
        Form14->Cancelroutine();
}

}  // namespace paperwork
