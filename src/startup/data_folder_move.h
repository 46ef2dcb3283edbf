#pragma once

// Moving the data folder to the files location chosen in the Settings Details window.
namespace startup {

// Shows the transfer window, whose timer moves the files once the OK routine has returned.
void startDataFolderMove();

}  // namespace startup
