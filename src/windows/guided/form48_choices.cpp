// The guided editor's product, press and stock choices.
#include "windows/guided/form48.h"

void TForm48::wireChoices() {}
