#pragma once

// Whether the host's window class is registered: one per process, made on
// first use and kept until the process ends.
class WindowClassKeeper {
 public:
  static WindowClassKeeper& Instance();

  bool classRegistered = false;

 private:
  WindowClassKeeper() = default;
};
