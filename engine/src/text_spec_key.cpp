/*
 * Packs a text spec into one byte string: text and family, then the raw bytes of the other fields.
 */
#include "text_spec_key.h"

namespace engine {

namespace {

template <typename T>
void appendBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::string textSpecKey(const EngineTextSpec& spec) {
  std::string key = spec.text ? spec.text : "";
  // The zero keeps text "ab" with family "c" apart from "a" with "bc".
  key.push_back('\0');
  if (spec.family) key += spec.family;
  key.push_back('\0');
  appendBytes(key, spec.size);
  appendBytes(key, spec.weight);
  appendBytes(key, spec.letter_spacing);
  appendBytes(key, spec.line_height);
  appendBytes(key, spec.max_width);
  appendBytes(key, spec.max_lines);
  appendBytes(key, spec.ellipsis);
  appendBytes(key, spec.align);
  return key;
}

}  // namespace engine
