/*
 * Forwards clipboard text to a single replaceable writer, held without a lock because only the UI
 * thread uses it.
 */
#include "toolkit/binding/clipboard.h"

#include <stdexcept>
#include <utility>

namespace ui {

namespace {

ClipboardWriter installedWriter;

}  // namespace

void setClipboardText(std::string_view text) {
  if (!installedWriter) throw std::logic_error("no clipboard writer is installed");
  installedWriter(text);
}

void setClipboardWriter(ClipboardWriter writer) { installedWriter = std::move(writer); }

}  // namespace ui
