#pragma once

#include <string>

#include "toolkit/async/future.h"

namespace morvek {

// Hands address to the system's default handler, normally the web browser.
// Completes once the handler has accepted it; fails with a message naming the
// address and the system's error code.
ui::Future<void> openUrl(const std::string& address);

}  // namespace morvek
