#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "toolkit/async/ui_thread.h"
#include "toolkit/async/unhandled_error.h"

namespace ui {

template <class T>
class Future;
template <class T>
class Promise;

namespace detail {

struct Failure {
  std::string message;
};

template <class T>
struct Stored {
  using type = T;
};
template <>
struct Stored<void> {
  using type = std::monostate;
};

template <class R>
struct Unwrapped {
  using type = R;
};
template <class U>
struct Unwrapped<Future<U>> {
  using type = U;
};

template <class T>
class FutureState : public std::enable_shared_from_this<FutureState<T>> {
 public:
  using Value = typename Stored<T>::type;
  using Outcome = std::variant<Value, Failure>;
  using Listener = std::function<void(const Outcome&)>;

  // A failure that no listener ever took is reported when the last handle goes.
  ~FutureState() {
    if (outcome_ && !listened_ && std::holds_alternative<Failure>(*outcome_)) {
      reportUnhandledError(std::get<Failure>(*outcome_).message);
    }
  }

  void settle(Outcome outcome) {
    std::vector<Listener> waiting;
    {
      std::lock_guard lock(mutex_);
      if (outcome_) throw std::logic_error("a future was completed twice");
      outcome_ = std::move(outcome);
      waiting.swap(listeners_);
    }
    for (Listener& listener : waiting) deliver(std::move(listener));
  }

  void listen(Listener listener) {
    {
      std::lock_guard lock(mutex_);
      listened_ = true;
      if (!outcome_) {
        listeners_.push_back(std::move(listener));
        return;
      }
    }
    deliver(std::move(listener));
  }

 private:
  // The outcome never changes once set, so the posted task may read it unlocked.
  void deliver(Listener listener) {
    postToUiThread([self = this->shared_from_this(), listener = std::move(listener)] {
      listener(*self->outcome_);
    });
  }

  std::mutex mutex_;
  std::optional<Outcome> outcome_;
  std::vector<Listener> listeners_;
  bool listened_ = false;
};

}  // namespace detail

// The result of work that finishes later: a value, or a failure with a message.
// Continuations always run later, on the UI thread.
template <class T>
class Future {
 public:
  using Value = typename detail::Stored<T>::type;

  // Runs f with the value once there is one. f may give a value, nothing, or a
  // further future; the result completes with what f gave, or fails with the
  // failure of this future or the exception that f threw.
  template <class F>
  auto then(F f) const {
    using Result = std::remove_cvref_t<decltype(invokeWithValue(f, std::declval<const Value&>()))>;
    using Next = typename detail::Unwrapped<Result>::type;
    Promise<Next> next;
    state_->listen([next, f = std::move(f)](const Outcome& outcome) mutable {
      if (const auto* failure = std::get_if<detail::Failure>(&outcome)) {
        next.fail(failure->message);
      } else {
        settleWith(next, [&] { return invokeWithValue(f, std::get<Value>(outcome)); });
      }
    });
    return next.future();
  }

  // Runs f with the failure's message if this future fails; f gives the
  // replacement value (nothing for Future<void>) or a future of it.
  template <class F>
  Future<T> onError(F f) const {
    using Result = std::remove_cvref_t<std::invoke_result_t<F&, const std::string&>>;
    static_assert(std::is_same_v<typename detail::Unwrapped<Result>::type, T>,
                  "an error handler gives a value of the future's type");
    Promise<T> next;
    state_->listen([next, f = std::move(f)](const Outcome& outcome) mutable {
      if (const auto* failure = std::get_if<detail::Failure>(&outcome)) {
        settleWith(next, [&] { return f(failure->message); });
      } else {
        next.settle(outcome);
      }
    });
    return next.future();
  }

 private:
  using Outcome = typename detail::FutureState<T>::Outcome;

  template <class>
  friend class Future;
  template <class>
  friend class Promise;

  explicit Future(std::shared_ptr<detail::FutureState<T>> state) : state_(std::move(state)) {}

  template <class F>
  static decltype(auto) invokeWithValue(F& f, const Value& value) {
    if constexpr (std::is_void_v<T>) {
      return f();
    } else {
      return f(value);
    }
  }

  template <class N, class G>
  static void settleWith(Promise<N>& next, G&& produce) {
    using Result = std::remove_cvref_t<decltype(produce())>;
    try {
      if constexpr (std::is_void_v<Result>) {
        produce();
        next.complete();
      } else if constexpr (std::is_same_v<Result, Future<N>>) {
        produce().state_->listen([next](const auto& outcome) mutable { next.settle(outcome); });
      } else {
        next.complete(produce());
      }
    } catch (const std::exception& error) {
      next.fail(error.what());
    } catch (...) {
      next.fail("unknown error");
    }
  }

  std::shared_ptr<detail::FutureState<T>> state_;
};

// The side that completes a future; copies complete the same one. Any thread
// may complete it, once.
template <class T>
class Promise {
 public:
  using Value = typename detail::Stored<T>::type;

  Promise() : state_(std::make_shared<detail::FutureState<T>>()) {}

  Future<T> future() const { return Future<T>(state_); }

  void complete(Value value) const requires(!std::is_void_v<T>) {
    state_->settle(std::move(value));
  }
  void complete() const requires std::is_void_v<T> { state_->settle(Value{}); }
  void fail(std::string message) const { state_->settle(detail::Failure{std::move(message)}); }

 private:
  template <class>
  friend class Future;

  void settle(const typename detail::FutureState<T>::Outcome& outcome) const {
    state_->settle(outcome);
  }

  std::shared_ptr<detail::FutureState<T>> state_;
};

}  // namespace ui
