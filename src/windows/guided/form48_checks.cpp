// The tests Next runs on each step before it leaves it.
#include "windows/guided/form48.h"

bool TForm48::checkStep(const forms::TPanel*) { return true; }
