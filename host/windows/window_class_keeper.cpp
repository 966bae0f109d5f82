/*
 * Keeps the flag in a function-local static, so Open and Dispose share it.
 */
#include "window_class_keeper.h"

WindowClassKeeper& WindowClassKeeper::Instance() {
  static WindowClassKeeper keeper;
  return keeper;
}
