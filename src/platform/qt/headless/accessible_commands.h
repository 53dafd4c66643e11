#pragma once

#include <vector>

#include "driver_commands.h"

namespace vornicqt {

// The driver's commands on the accessible tree (a11y-dump, expect-a11y, a11y-activate, ...),
// listed in docs/driver.md.
const std::vector<DriverCommand>& accessibleCommands();

}  // namespace vornicqt
