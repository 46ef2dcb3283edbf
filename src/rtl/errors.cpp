/*
 * Puts the offending index into the message and throws it as EListError.
 */
#include "rtl/errors.h"

namespace rtl {

void throwListIndexError(int index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace rtl
