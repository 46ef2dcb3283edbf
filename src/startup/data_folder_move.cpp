#include "startup/data_folder_move.h"

namespace startup {

// The files location cannot be changed yet, so there is nothing to move.
void startDataFolderMove() {}

}  // namespace startup
