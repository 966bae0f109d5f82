#include "server_key_runs_linux.h"

#include <gtest/gtest.h>

// After gtest: Xlib's macros (None, Bool) break its headers.
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "key_events_linux.h"

namespace engine {
namespace {

// What SDL is about to queue: a key of the server ("p38"/"r38": a press or
// release of keycode 38), another event ("other"), or the loop taking the
// next event from SDL's queue ("take").
using Step = std::string;

SDL_Event sdlEvent(const Step& step, SDL_SysWMmsg& message) {
  SDL_Event event{};
  if (step == "other") {
    event.type = SDL_WINDOWEVENT;
    return event;
  }
  message = {};
  message.subsystem = SDL_SYSWM_X11;
  XEvent& x = message.msg.x11.event;
  x.type = step[0] == 'p' ? ServerKeyEvents::pressType : ServerKeyEvents::releaseType;
  x.xkey.keycode = static_cast<unsigned int>(std::stoi(step.substr(1)));
  x.xkey.window = 0x400001;
  x.xkey.time = 1000 + x.xkey.keycode;
  event.type = SDL_SYSWMEVENT;
  event.syswm.msg = &message;
  return event;
}

struct Played {
  // Events in the order the loop handled them, keys of a run one by one.
  std::vector<Step> handled;
  // The most events that waited in SDL's queue at once.
  size_t mostQueued = 0;
};

// SDL's queue in front of the runs: what the runs admit waits there until a
// "take" hands its oldest event to the loop; the rest is taken at the end.
Played play(const std::vector<Step>& steps) {
  ServerKeyRuns runs;
  std::vector<SDL_SysWMmsg> messages(steps.size());
  std::vector<SDL_Event> queue;
  Played played;
  const auto takeOne = [&] {
    const SDL_Event event = queue.front();
    queue.erase(queue.begin());
    if (!ServerKeyRuns::isKey(event)) {
      played.handled.push_back("other");
      return;
    }
    runs.takeRun([&](const XEvent& key) {
      EXPECT_EQ(key.xkey.window, 0x400001u);
      EXPECT_EQ(key.xkey.time, 1000 + key.xkey.keycode);
      played.handled.push_back((key.type == ServerKeyEvents::pressType ? "p" : "r") +
                               std::to_string(key.xkey.keycode));
    });
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "take") {
      if (!queue.empty()) takeOne();
      continue;
    }
    const SDL_Event event = sdlEvent(steps[i], messages[i]);
    if (runs.admit(event)) queue.push_back(event);
    played.mostQueued = std::max(played.mostQueued, queue.size());
  }
  while (!queue.empty()) takeOne();
  return played;
}

TEST(ServerKeyRunsTest, KeysKeepTheirPlaceAmongAllEventsWhileSdlQueuesOnlyTheFirstOfARun) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<Step> handled;
    size_t mostQueued;
  } cases[] = {
      {"a burst of keys takes one place",
       {"p38", "r38", "p39", "r39", "p40", "r40"},
       {"p38", "r38", "p39", "r39", "p40", "r40"},
       1},
      {"other events split runs",
       {"p38", "r38", "other", "p39", "other", "other", "r39", "p40"},
       {"p38", "r38", "other", "p39", "other", "other", "r39", "p40"},
       6},
      {"keys that come while a run is handled join it",
       {"p38", "p39", "take", "r38", "r39", "take"},
       {"p38", "p39", "r38", "r39"},
       1},
      {"a key after a run was handled starts a new one",
       {"p38", "r38", "take", "take", "p39", "other", "r39"},
       {"p38", "r38", "p39", "other", "r39"},
       3},
      {"a run taken before another event leaves the keys after that event",
       {"p38", "other", "p39", "r39", "take", "r38"},
       {"p38", "other", "p39", "r39", "r38"},
       3},
  };
  for (const auto& c : cases) {
    const Played played = play(c.steps);
    EXPECT_EQ(played.handled, c.handled) << c.name;
    EXPECT_EQ(played.mostQueued, c.mostQueued) << c.name;
  }
}

}  // namespace
}  // namespace engine
