/*
 * Fills one changeable table with the real functions on first use.
 */
#include "system_calls.h"

#include <dwmapi.h>

SystemCalls& systemCalls() {
  static SystemCalls calls{RegisterClassW, DwmSetWindowAttribute};
  return calls;
}
