#pragma once

// State cells. A cell is a global constant, defined once in a .cpp and
// declared extern in its header:
//
//   constinit const cells::StartupCell<const AppSpec*> appSpecProvider{"appSpecProvider"};
//   constinit const cells::ControllerCell<LumController> lumProvider{"lumProvider"};
//   constinit const cells::DerivedCell<const AppStrings*> appStringsProvider{
//       "appStringsProvider", [](cells::Reader& reader) { ... reader.watch(...) ... }};
//
// Values live in a cells::Scope; a value counts as changed when !(old == new),
// so values compared by identity are held as shared_ptr<const X> or const X*.

#include "toolkit/cells/controller.h"
#include "toolkit/cells/controller_cell.h"
#include "toolkit/cells/derived_cell.h"
#include "toolkit/cells/reader.h"
#include "toolkit/cells/scope.h"
#include "toolkit/cells/startup_cell.h"
#include "toolkit/cells/watcher.h"
