#include "toolkit/painting/frame_damage.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace ui {

namespace {

// A key press damages a cap and a few panel lines: a handful of boxes lets
// them stay apart without costing the renderer much per box.
constexpr size_t mostAreas = 8;

// What the joint box of a and b covers beyond a and b themselves.
double waste(Rect a, Rect b) {
  return a.unite(b).area() - a.area() - b.area() + a.intersect(b).area();
}

// Joining costs nothing when the boxes touch or overlap, and is worth it
// while the waste is no more than the smaller box.
bool worthJoining(Rect a, Rect b) { return waste(a, b) <= std::min(a.area(), b.area()); }

}  // namespace

std::vector<Rect> mergeAreas(std::vector<Rect> areas, size_t most) {
  // Past this many apart, painting their joint box costs less than sorting
  // them out, and it keeps the sorting quick.
  const size_t crowd = 4 * most;
  std::vector<Rect> merged;
  for (Rect area : areas) {
    if (area.isEmpty()) continue;
    // A joint box may reach boxes it did not before: look again after each join.
    for (size_t i = 0; i < merged.size();) {
      if (worthJoining(merged[i], area)) {
        area = area.unite(merged[i]);
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    merged.push_back(area);
    if (merged.size() > crowd) {
      Rect all;
      for (const Rect& r : merged) all = all.unite(r);
      merged = {all};
    }
  }
  while (merged.size() > most) {
    size_t bestA = 0, bestB = 1;
    double bestWaste = std::numeric_limits<double>::infinity();
    for (size_t a = 0; a < merged.size(); ++a) {
      for (size_t b = a + 1; b < merged.size(); ++b) {
        const double w = waste(merged[a], merged[b]);
        if (w < bestWaste) bestA = a, bestB = b, bestWaste = w;
      }
    }
    merged[bestA] = merged[bestA].unite(merged[bestB]);
    merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(bestB));
  }
  return merged;
}

std::vector<Rect> frameDamage(const DisplayList& previous, DisplayList& next) {
  const std::vector<Drawing>& before = previous.drawings();
  const std::vector<Drawing>& after = next.drawings();
  // The previous drawings by hash, then in their painting order: one
  // allocation where a map of lists took one per drawing.
  std::vector<std::pair<size_t, size_t>> byHash;
  byHash.reserve(before.size());
  for (size_t j = 0; j < before.size(); ++j) byHash.emplace_back(before[j].hash, j);
  std::sort(byHash.begin(), byHash.end());
  std::vector<bool> kept(before.size(), false);
  std::vector<Rect> damaged;
  // Drawings that stay keep their order among themselves: the pixels that
  // only they reach are then painted just as before.
  size_t lastKept = 0;
  bool anyKept = false;
  for (size_t i = 0; i < after.size(); ++i) {
    std::optional<size_t> match;
    // A repeated drawing is the one it repeats; the others pair up with
    // equal ones in the order they were painted.
    const long repeated = next.repeatedFrom(i);
    if (repeated >= 0 && !kept[static_cast<size_t>(repeated)] &&
        (!anyKept || static_cast<size_t>(repeated) > lastKept)) {
      match = static_cast<size_t>(repeated);
    }
    if (!match) {
      for (auto candidate = std::lower_bound(byHash.begin(), byHash.end(),
                                             std::pair<size_t, size_t>{after[i].hash, 0});
           candidate != byHash.end() && candidate->first == after[i].hash; ++candidate) {
        const size_t j = candidate->second;
        if (!kept[j] && (!anyKept || j > lastKept) && next.same(i, previous, j)) {
          match = j;
          break;
        }
      }
    }
    if (match) {
      kept[*match] = true;
      lastKept = *match;
      anyKept = true;
      next.reuseBounds(i, previous, *match);
    } else {
      damaged.push_back(next.bounds(i));
    }
  }
  for (size_t j = 0; j < before.size(); ++j) {
    if (!kept[j]) damaged.push_back(previous.bounds(j));
  }
  return mergeAreas(std::move(damaged), mostAreas);
}

}  // namespace ui
