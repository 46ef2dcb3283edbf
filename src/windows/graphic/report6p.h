#pragma once

#include "windows/graphic/report6_dialog.h"

// "Text Properties" of the preview: writes and formats a text of the published page. The preview's
// "Insert Text/Variable..." and "Edit Text/Variable..." prepare it and show it modally; after OK
// each runs OKroutine. Its variable group cannot be used: a variable is written by typing its
// token, which a new text has replaced at once with the job's value.
class Treport6p : public paperwork::TextPropertiesDialog {
public:
    explicit Treport6p(forms::TComponent* owner);

    // Runs after OK: an edited text of the page takes the lines, font and alignment and is placed
    // at the position; an inserted text is made (or a parked one filled) by the preview's
    // drawtext, merged with the job. The editor is emptied either way.
    void OKroutine();
};

extern Treport6p* report6p;
