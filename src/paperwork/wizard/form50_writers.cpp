// The template writers' steps of the page flow and the Finish step.
#include "paperwork/wizard/form50.h"

void TForm50::writeHeaderSummary() {}
void TForm50::saveHeaderSummary() {}
void TForm50::writeIndividualSummary() {}
void TForm50::writeFooterSummary() {}
void TForm50::finishStep() {}
