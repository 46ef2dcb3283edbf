#pragma once

#include <string>

// The checks of the open job sheet's header before it is saved or its paperwork is produced.
namespace jobs {

// "Invalid Input for <field> - No < > ' , " : | \ / ? * characters allowed"; the full stop is
// refused as well, though the message does not name it.
std::string nameCharactersMessage(const std::string& field);

// Runs the header tests of the job window in their fixed order; the first that fails shows its
// page, focuses its field when the field can take the focus, shows its error and gives false. Then,
// for a sheet whose origin label reads "new", a job number already in the job list is refused; for
// any sheet, a job number that a record of another job file holds is refused, so a save never takes
// over that record. A sheet without items asks whether to go on (No gives false), and a new sheet's
// invoice number already in the list is refused. Reads joblist3.dat without a lock.
bool checkjob();

}  // namespace jobs
