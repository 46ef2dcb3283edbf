// The main window's slot loaders.
#include "jobs/item_load.h"
#include "windows/main/form1.h"

// Hands a fixed slot number to jobs::loadSlot: qq1 to qq6 take slots 1 to 6 and jj1 to jj6 slots 7
// to 12, so jj3 loads slot 9.
void TForm1::qq1() { jobs::loadSlot(1); }
void TForm1::qq2() { jobs::loadSlot(2); }
void TForm1::qq3() { jobs::loadSlot(3); }
void TForm1::qq4() { jobs::loadSlot(4); }
void TForm1::qq5() { jobs::loadSlot(5); }
void TForm1::qq6() { jobs::loadSlot(6); }
void TForm1::jj1() { jobs::loadSlot(7); }
void TForm1::jj2() { jobs::loadSlot(8); }
void TForm1::jj3() { jobs::loadSlot(9); }
void TForm1::jj4() { jobs::loadSlot(10); }
void TForm1::jj5() { jobs::loadSlot(11); }
void TForm1::jj6() { jobs::loadSlot(12); }
