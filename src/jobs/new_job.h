#pragma once

// A new, untitled job sheet. newjob (TForm1::newjob) resets the whole sheet; newjobsetup gives only
// its header a fresh start.
namespace jobs {

// Clears the job window's sheet, reads the settings afresh and gives the sheet the next number.
void newjob();

// The finish time "5.00pm", the default finish date, today's date raised and the next job number
// (which reaches the job window only while UnsavedNewSheet is set). Nothing else of the sheet
// changes.
void newjobsetup();

}  // namespace jobs
