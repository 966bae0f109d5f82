/*
 * Holds the colours of one theme in one brightness as plain values, which fromSeed fills in
 * together and which can be compared as a whole.
 */
#pragma once

#include <cstdint>

#include "toolkit/material/color/brightness.h"

namespace ui {

// The colour roles of a Material theme, as ARGB.
struct ColorScheme {
  // The mode the tones were picked for; it takes part in equality like the colours.
  Brightness brightness;
  uint32_t primary;
  // In Material, an on role colours the text and icons drawn over the role it is named after.
  uint32_t onPrimary;
  uint32_t primaryContainer;
  uint32_t onPrimaryContainer;
  uint32_t secondary;
  uint32_t onSecondary;
  uint32_t secondaryContainer;
  uint32_t onSecondaryContainer;
  uint32_t tertiary;
  uint32_t onTertiary;
  uint32_t tertiaryContainer;
  uint32_t onTertiaryContainer;
  uint32_t error;
  uint32_t onError;
  uint32_t errorContainer;
  uint32_t onErrorContainer;
  uint32_t surface;
  uint32_t onSurface;
  uint32_t onSurfaceVariant;
  uint32_t surfaceContainerLowest;
  uint32_t surfaceContainerLow;
  uint32_t surfaceContainer;
  uint32_t surfaceContainerHigh;
  uint32_t surfaceContainerHighest;
  uint32_t outline;
  uint32_t outlineVariant;
  uint32_t inverseSurface;
  uint32_t inversePrimary;
  uint32_t shadow;
  uint32_t scrim;
  // fromSeed gives it the same value as primary.
  uint32_t surfaceTint;

  // The tonal-spot scheme: calm palettes around the seed's hue.
  static ColorScheme fromSeed(uint32_t seedColor, Brightness brightness);

  // Being defaulted, it also compares any field added later.
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

}  // namespace ui
