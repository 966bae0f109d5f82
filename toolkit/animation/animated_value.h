/*
 * Animates a value between targets by rebuilding its child once per frame. A new target reaches
 * the state through didUpdateWidget, which records both ends and the start time and registers a
 * ticker with the view. Each tick works out the value inside setState, and build hands it to the
 * builder. The ticker ends itself on reaching the target, so a resting value asks for no frames.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

#include "toolkit/binding/view.h"
#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful.h"

namespace ui {

// Builds its child from a value that moves linearly to each new target over
// duration instead of jumping. T needs operator== and a function
// lerp(const T& from, const T& to, double t) found next to T.
template <class T>
class AnimatedValue : public StatefulWidget {
 public:
  using Builder = std::function<Widget(BuildContext&, const T&)>;

  AnimatedValue(T target, std::chrono::milliseconds duration, Builder builder)
      : target_(std::move(target)), duration_(duration), builder_(std::move(builder)) {}
  const T& target() const { return target_; }
  std::chrono::milliseconds duration() const { return duration_; }
  const Builder& builder() const { return builder_; }
  std::unique_ptr<StateBase> createState() const override;

 private:
  T target_;
  std::chrono::milliseconds duration_;
  Builder builder_;
};

using AnimatedColor = AnimatedValue<Color>;

template <class T>
class AnimatedValueState : public State<AnimatedValue<T>> {
 public:
  void initState() override { from_ = to_ = value_ = this->widget().target(); }

  void didUpdateWidget(const AnimatedValue<T>&) override {
    const T& target = this->widget().target();
    // Compared with the end of the run, not the value shown, so a rebuild with the same target
    // midway doesn't restart it.
    if (target == to_) return;
    // Starts from what is shown now: halfway from 0 to 10, a new target of 20 runs from 5 to 20
    // over the full duration.
    from_ = value_;
    to_ = target;
    View& view = this->context().view();
    start_ = view.frameTime();
    // A ticker already running is kept, as it reads the ends and start time afresh on each tick.
    if (!ticker_) ticker_ = view.addTicker([this](TimePoint now) { return tick(now); });
  }

  void dispose() override {
    // The ticker captures this, so it must not outlive the state.
    if (ticker_) this->context().view().removeTicker(ticker_);
  }

  Widget build(BuildContext& context) override { return this->widget().builder()(context, value_); }

 private:
  bool tick(TimePoint now) {
    double duration = std::chrono::duration<double>(this->widget().duration()).count();
    // A zero duration counts as finished and avoids a division by zero.
    double t = duration > 0 ? std::chrono::duration<double>(now - start_).count() / duration : 1;
    t = std::clamp(t, 0.0, 1.0);
    this->setState([&] { value_ = t < 1 ? lerp(from_, to_, t) : to_; });
    if (t < 1) return true;
    ticker_ = 0;
    return false;
  }

  T from_{}, to_{}, value_{};
  TimePoint start_;
  int ticker_ = 0;
};

template <class T>
std::unique_ptr<StateBase> AnimatedValue<T>::createState() const {
  return std::make_unique<AnimatedValueState<T>>();
}

}  // namespace ui
