#pragma once

// The "Next Available Number" window's checks and its write (TForm29's Button1Click and OKroutine
// call these): both read the job list.
namespace jobs::form29 {

// OK: closes the window with mrOk for a whole number up to 2147483647 that no job-list record
// holds; otherwise reports why and keeps the window open on its edit.
void Button1Click();
// Makes the window's number the next job number, without the advance that a write would trigger.
void OKroutine();

}  // namespace jobs::form29
