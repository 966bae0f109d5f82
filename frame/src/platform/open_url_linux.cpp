#include "frame/src/platform/open_url.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace morvek {

namespace {

// xdg-open may run as long as the browser it starts, so the UI thread looks
// at the child now and then instead of waiting for it.
constexpr std::chrono::milliseconds pollInterval{50};

std::string failure(const std::string& address, int code) {
  return "xdg-open failed for \"" + address + "\" (code " + std::to_string(code) + ")";
}

void awaitExit(pid_t child, std::string address, ui::Promise<void> promise) {
  int status = 0;
  const pid_t result = waitpid(child, &status, WNOHANG);
  if (result == 0) {
    ui::postToUiThreadAfter(pollInterval, [child, address = std::move(address), promise] {
      awaitExit(child, address, promise);
    });
  } else if (result < 0) {
    promise.fail(failure(address, errno));
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    promise.complete();
  } else {
    // A child killed by a signal reports it the way shells do.
    promise.fail(
        failure(address, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)));
  }
}

}  // namespace

// Started without a shell, with the address as one argument, so that no
// character of it is interpreted.
ui::Future<void> openUrl(const std::string& address) {
  ui::Promise<void> promise;
  std::string program = "xdg-open";
  std::string argument = address;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
  if (error != 0) {
    promise.fail(failure(address, error));
  } else {
    awaitExit(child, address, promise);
  }
  return promise.future();
}

}  // namespace morvek
