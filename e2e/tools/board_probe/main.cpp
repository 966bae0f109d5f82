// Reads a screenshot of the program's window and answers what the
// whole-program tests ask of it: which theme it shows, the look of every cap,
// where things of one exact scheme colour are.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "e2e/tools/board_probe/board_geometry.h"
#include "e2e/tools/board_probe/image.h"
#include "e2e/tools/board_probe/scheme_colors.h"

namespace probe {
namespace {

// The control panel and its divider, in logical pixels; the board area
// starts right of them.
constexpr double kBoardAreaLeft = 341;

int countColor(const Image& image, uint32_t color, Region r) {
  int count = 0;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) count += image.at(x, y) == color;
  }
  return count;
}

std::optional<Region> boundingBox(const Image& image, uint32_t color, Region r) {
  std::optional<Region> box;
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      if (image.at(x, y) != color) continue;
      if (!box) box = Region{x, y, x + 1, y + 1};
      box->x0 = std::min(box->x0, x);
      box->x1 = std::max(box->x1, x + 1);
      box->y0 = std::min(box->y0, y);
      box->y1 = std::max(box->y1, y + 1);
    }
  }
  return box;
}

// pixelRatio: physical pixels per logical pixel of the screenshot.
Region boardArea(const Image& image, double pixelRatio) {
  return {static_cast<int>(std::ceil(kBoardAreaLeft * pixelRatio)), 0, image.width(),
          image.height()};
}

// The theme whose board frame colour covers the board area.
std::optional<ui::ColorScheme> detectScheme(const Image& image, double pixelRatio) {
  std::optional<ui::ColorScheme> best;
  int bestCount = 0;
  for (ui::Brightness b : {ui::Brightness::light, ui::Brightness::dark}) {
    const ui::ColorScheme scheme = programScheme(b);
    const int n =
        countColor(image, scheme.surfaceContainerLow & 0xFFFFFF, boardArea(image, pixelRatio));
    if (n > bestCount) best = scheme, bestCount = n;
  }
  return best;
}

struct BoardPlacement {
  double x, y, scale;
};

// The frame's fill starts just inside its 1-unit border on every side.
std::optional<BoardPlacement> locateBoard(const Image& image, const ui::ColorScheme& scheme,
                                          const BoardGeometry& board, double pixelRatio) {
  const auto fill =
      boundingBox(image, scheme.surfaceContainerLow & 0xFFFFFF, boardArea(image, pixelRatio));
  if (!fill) return std::nullopt;
  const double sx = (fill->x1 - fill->x0 + 1) / (board.width - 2);
  const double sy = (fill->y1 - fill->y0 + 1) / (board.height - 2);
  const double scale = (sx + sy) / 2;
  return BoardPlacement{fill->x0 - scale - 0.5, fill->y0 - scale - 0.5, scale};
}

std::string lookOf(uint32_t pixel, const ui::ColorScheme& scheme) {
  if (pixel == (scheme.primary & 0xFFFFFF)) return "held";
  if (pixel == (programSuccess(scheme.brightness).colorContainer & 0xFFFFFF)) return "tested";
  if (pixel == (scheme.surfaceContainerHighest & 0xFFFFFF)) return "untested";
  if (pixel == (scheme.errorContainer & 0xFFFFFF)) return "chattered";
  char text[16];
  std::snprintf(text, sizeof text, "other:%06X", pixel);
  return text;
}

Region regionArgs(const Image& image, const std::vector<std::string>& args, size_t first) {
  if (args.size() < first + 4) return {0, 0, image.width(), image.height()};
  return {std::stoi(args[first]), std::stoi(args[first + 1]), std::stoi(args[first + 2]),
          std::stoi(args[first + 3])};
}

int fail(const std::string& message) {
  std::fprintf(stderr, "board_probe: %s\n", message.c_str());
  return 2;
}

int run(std::vector<std::string> args) {
  // --scale S: the screenshot has S physical pixels per logical pixel.
  // --layout NAME: the board drawn is that layout, named as in the settings.
  double pixelRatio = 1;
  const lumacet::KeyLayout* layout = &lumacet::defaultLayout();
  while (args.size() >= 2 && args[0].starts_with("--")) {
    if (args[0] == "--scale") {
      pixelRatio = std::stod(args[1]);
    } else if (args[0] == "--layout") {
      layout = lumacet::layoutNamed(args[1]);
      if (!layout) return fail("no layout " + args[1]);
    } else {
      return fail("unknown option " + args[0]);
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() < 2) {
    return fail(
        "usage: board_probe [--scale S] scheme|looks|cap|count|bbox|runs|blobs|edges|pixel "
        "IMAGE.ppm "
        "[arguments]");
  }
  const std::string& command = args[0];
  const Image image = Image::load(args[1]);
  if (command == "edges") {
    // Pixels unlike their left neighbour: a sharp picture has one or two
    // across each edge, an enlarged one more.
    const Region r = regionArgs(image, args, 2);
    int count = 0;
    for (int y = r.y0; y < r.y1; ++y) {
      for (int x = std::max(r.x0, 1); x < r.x1; ++x) count += image.at(x, y) != image.at(x - 1, y);
    }
    std::printf("%d\n", count);
    return 0;
  }
  if (command == "pixel" && args.size() >= 4) {
    // As "#RRGGBB", which the commands that take a colour accept.
    std::printf("#%06X\n", image.at(std::stoi(args[2]), std::stoi(args[3])));
    return 0;
  }
  const auto scheme = detectScheme(image, pixelRatio);
  if (command == "scheme") {
    std::puts(!scheme ? "none" : scheme->brightness == ui::Brightness::light ? "light" : "dark");
    return 0;
  }
  if (!scheme) return fail("no board frame in " + args[1]);
  auto color = [&](const std::string& name) {
    const auto c = colorByName(*scheme, name);
    if (!c) throw std::runtime_error("unknown colour " + name);
    return *c;
  };
  if (command == "looks" || command == "cap") {
    const BoardGeometry geometry = naturalBoard(*layout);
    const auto board = locateBoard(image, *scheme, geometry, pixelRatio);
    if (!board) return fail("no board frame in " + args[1]);
    for (const CapRect& cap : geometry.caps) {
      if (command == "cap") {
        // The cap's centre, for a click.
        if (args.size() < 3 || cap.id != args[2]) continue;
        std::printf("%d %d\n", static_cast<int>(board->x + (cap.x + cap.width / 2) * board->scale),
                    static_cast<int>(board->y + (cap.y + cap.height / 2) * board->scale));
        return 0;
      }
      // Clear of the border, the rounded corners, the centred label and the
      // glow of a held neighbour.
      const int px = static_cast<int>(std::lround(board->x + (cap.x + 8) * board->scale));
      const int py = static_cast<int>(std::lround(board->y + (cap.y + 5) * board->scale));
      std::printf("%s %s\n", cap.id.c_str(), lookOf(image.at(px, py), *scheme).c_str());
    }
    return command == "cap" ? fail("no cap " + (args.size() > 2 ? args[2] : "")) : 0;
  }
  if (command == "count" && args.size() >= 3) {
    std::printf("%d\n", countColor(image, color(args[2]), regionArgs(image, args, 3)));
    return 0;
  }
  if (command == "bbox" && args.size() >= 3) {
    const auto box = boundingBox(image, color(args[2]), regionArgs(image, args, 3));
    if (!box) return std::puts("none"), 0;
    std::printf("%d %d %d %d\n", box->x0, box->y0, box->x1, box->y1);
    return 0;
  }
  if (command == "runs" && args.size() >= 6) {
    // Rows holding a horizontal line of the colour at least minLength long.
    const uint32_t c = color(args[2]);
    const int x0 = std::stoi(args[3]), x1 = std::stoi(args[4]), minLength = std::stoi(args[5]);
    for (int y = 0; y < image.height(); ++y) {
      int start = x0;
      for (int x = x0; x <= x1; ++x) {
        if (x < x1 && image.at(x, y) == c) continue;
        if (x - start >= minLength) std::printf("%d %d %d\n", y, start, x);
        start = x + 1;
      }
    }
    return 0;
  }
  if (command == "blobs" && args.size() >= 7) {
    // Groups of neighbouring columns that hold anything but the background:
    // the icons of a bar, from left to right.
    const uint32_t background = color(args[2]);
    const Region r = regionArgs(image, args, 3);
    std::optional<Region> blob;
    int lastColumn = -10;
    auto flush = [&] {
      if (blob) std::printf("%d %d %d %d\n", blob->x0, blob->y0, blob->x1, blob->y1);
      blob.reset();
    };
    for (int x = r.x0; x < r.x1; ++x) {
      for (int y = r.y0; y < r.y1; ++y) {
        if (image.at(x, y) == background) continue;
        if (x > lastColumn + 3) flush();
        if (!blob) blob = Region{x, y, x + 1, y + 1};
        blob->x1 = x + 1;
        blob->y0 = std::min(blob->y0, y);
        blob->y1 = std::max(blob->y1, y + 1);
        lastColumn = x;
      }
    }
    flush();
    return 0;
  }
  return fail("unknown command or missing arguments: " + command);
}

}  // namespace
}  // namespace probe

int main(int argc, char** argv) {
  try {
    return probe::run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    return probe::fail(e.what());
  }
}
