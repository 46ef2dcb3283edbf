#include "guided_fixture.h"

#include <gtest/gtest.h>

namespace {}  // namespace
