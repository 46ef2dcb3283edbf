/*
 * Hands the window's exit routine over to the jobs function of the same name.
 */
#include "windows/run/form2.h"

#include "jobs/item_store.h"

void TForm2::form2exitroutine() { jobs::form2exitroutine(); }
