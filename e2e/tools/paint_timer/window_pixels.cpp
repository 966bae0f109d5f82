/*
 * Fetches a window's pixels from the X server as one image and counts them on the client's side.
 * When nothing can be fetched the census has pixels 0 but uniform still true, so callers must look
 * at pixels first.
 */
#include "e2e/tools/paint_timer/window_pixels.h"

#include <X11/Xutil.h>

#include <algorithm>

namespace paint_timer {

PixelCensus takeCensus(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  // Coordinates on the screen: a window that is not at the root's top level
  // is placed by its parents too.
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
  // XGetImage fails with BadMatch past the screen's edge: 800 wide at x 1500 on a 1920 screen
  // leaves 420.
  const int width = std::min(attributes.width, WidthOfScreen(attributes.screen) - x);
  const int height = std::min(attributes.height, HeightOfScreen(attributes.screen) - y);
  if (width <= 0 || height <= 0) return {};
  XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return {};
  PixelCensus census;
  census.pixels = static_cast<long>(width) * height;
  // The mask drops the top byte, so alpha or padding cannot make equal colours differ.
  const unsigned long first = XGetPixel(image, 0, 0) & 0xFFFFFF;
  long black = 0;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const unsigned long pixel = XGetPixel(image, column, row) & 0xFFFFFF;
      black += pixel == 0;
      census.uniform = census.uniform && pixel == first;
    }
  }
  XDestroyImage(image);
  census.blackShare = static_cast<double>(black) / static_cast<double>(census.pixels);
  return census;
}

}  // namespace paint_timer
