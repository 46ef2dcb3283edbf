/*
 * Gathers five global window pointers as they stand at each call, matched to the struct's fields
 * by position.
 */
#include "startup/digital_edition_view.h"

#include "windows/main/form18.h"
#include "windows/main/form5.h"
#include "windows/settings/form11.h"
#include "windows/settings/form4.h"
#include "windows/settings/form9.h"

namespace startup {

EditionWindows editionWindows() { return {Form4, Form9, Form5, Form18, Form11}; }

}  // namespace startup
