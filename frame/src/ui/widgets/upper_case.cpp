/*
 * Turns UTF-8 text into capitals one code point at a time: decode reads it, upper maps it by fixed
 * ranges and the result is encoded again. A byte that starts no valid sequence is copied alone and
 * reading resumes at the next one, so broken input neither stops the loop nor loses bytes.
 */
#include "frame/src/ui/widgets/upper_case.h"

#include <optional>

#include "toolkit/painting/utf8.h"

namespace morvek {

namespace {

// Decodes the code point at text[at], advancing at; none for a broken sequence.
std::optional<char32_t> decode(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte's high bits give the length; 0 marks a continuation byte or an impossible lead.
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  // Keeps the lead's payload bits: for length 2 the mask is 0x1F, so C3 A9 gives 3, then 3 << 6 |
  // 0x29 = 0xE9.
  char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next >> 6) != 0x2) return std::nullopt;
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  // Moves only after the whole sequence has passed; a failure leaves at unchanged.
  at += length;
  return codepoint;
}

bool between(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Ranges where capital and small letters alternate, capital first.
bool pairedWithPreceding(char32_t c, char32_t first, char32_t last, bool capitalEven) {
  // With capitalEven the small letters are odd: 0x101 passes and its capital is 0x100.
  return between(c, first, last) && ((c % 2 == 1) == capitalEven);
}

char32_t upper(char32_t c) {
  if (between(c, U'a', U'z')) return c - 0x20;
  if (c == U'\u00B5') return U'\u039C';
  if (between(c, U'\u00E0', U'\u00FE') && c != U'\u00F7') return c - 0x20;
  if (c == U'\u00FF') return U'\u0178';
  if (c == U'\u0131') return U'I';
  if (c == U'\u017F') return U'S';
  // The gaps between these ranges are deliberate: 0x130 and 0x131 are no pair, and from 0x139 to
  // 0x148 the capitals are odd.
  if (pairedWithPreceding(c, U'\u0100', U'\u012F', true) ||
      pairedWithPreceding(c, U'\u0132', U'\u0137', true) ||
      pairedWithPreceding(c, U'\u014A', U'\u0177', true) ||
      pairedWithPreceding(c, U'\u0139', U'\u0148', false) ||
      pairedWithPreceding(c, U'\u0179', U'\u017E', false)) {
    return c - 1;
  }
  if (c == U'\u03AC') return U'\u0386';
  if (between(c, U'\u03AD', U'\u03AF')) return c - 0x25;
  // Final sigma shares its capital with 0x3C3; the range below would give the unassigned 0x3A2.
  if (c == U'\u03C2') return U'\u03A3';
  if (between(c, U'\u03B1', U'\u03CB')) return c - 0x20;
  if (c == U'\u03CC') return U'\u038C';
  if (between(c, U'\u03CD', U'\u03CE')) return c - 0x3F;
  if (between(c, U'\u0430', U'\u044F')) return c - 0x20;
  if (between(c, U'\u0450', U'\u045F')) return c - 0x50;
  if (pairedWithPreceding(c, U'\u0460', U'\u0481', true) ||
      pairedWithPreceding(c, U'\u048A', U'\u04BF', true) ||
      pairedWithPreceding(c, U'\u04D0', U'\u052F', true) ||
      pairedWithPreceding(c, U'\u04C1', U'\u04CE', false)) {
    return c - 1;
  }
  // This small letter lies apart from its capital, just past the alternating run.
  if (c == U'\u04CF') return U'\u04C0';
  return c;
}

}  // namespace

std::string toUpperCase(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = at;
    const std::optional<char32_t> codepoint = decode(text, at);
    if (!codepoint) {
      result += text[start];
      at = start + 1;
    } else if (*codepoint == U'\u00DF') {
      // The one mapping to two letters, so it cannot go through upper, which returns a single code
      // point.
      result += "SS";
    } else {
      result += ui::utf8(upper(*codepoint));
    }
  }
  return result;
}

}  // namespace morvek
