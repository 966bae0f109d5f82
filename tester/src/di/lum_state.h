#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace lumacet {

// Sets are never changed once made: a change builds a new set, and a state
// shares every set it did not change with the state before it.
using KeyIdSet = std::set<std::string, std::less<>>;
using KeySet = std::shared_ptr<const KeyIdSet>;

struct LumStateChanges;

// What the tester has seen so far. Immutable; held by lumProvider.
struct LumState {
  const KeySet pressed;
  const KeySet tested;
  const int maxRollover = 0;
  const std::optional<std::string> lastId = std::nullopt;
  // Present exactly when lastId is.
  const std::optional<int> lastHid = std::nullopt;
  // Keys were held when the board lost the focus; cleared when it returns.
  const bool focusLost = false;

  // The one state every test starts from: both sets the same empty set.
  static const std::shared_ptr<const LumState>& initial();

  // An absent change keeps the field, so lastId and lastHid can only be
  // cleared by going back to the initial state.
  std::shared_ptr<const LumState> copyWith(const LumStateChanges& changes) const;
};

struct LumStateChanges {
  std::optional<KeySet> pressed = std::nullopt;
  std::optional<KeySet> tested = std::nullopt;
  std::optional<int> maxRollover = std::nullopt;
  std::optional<std::string> lastId = std::nullopt;
  std::optional<int> lastHid = std::nullopt;
  std::optional<bool> focusLost = std::nullopt;
};

}  // namespace lumacet
