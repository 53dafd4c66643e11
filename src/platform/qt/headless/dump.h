#pragma once

#include <QByteArray>

#include "headless_platform.h"
#include "stage.h"

namespace vornicqt {

// The visible display tree and what the stand-ins recorded, as JSON (format in docs/driver.md).
QByteArray dumpJson(engine::Stage& stage, const Recorder& rec);

}  // namespace vornicqt
