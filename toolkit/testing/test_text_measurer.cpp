/*
 * Breaks a text into lines, keeping only the width of each, and derives the metrics from those
 * widths. Wrapping comes first, then the line limit, then the ellipsis, so a line that the limit
 * drops no longer counts towards the width.
 */
#include "toolkit/testing/test_text_measurer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "toolkit/widgets/icon.h"

namespace ui::testing {

namespace {

// Code points in a UTF-8 text: every byte that does not continue one.
int codePoints(const std::string& text) {
  // Continuation bytes have the form 10xxxxxx: C3 84 is one code point, since only C3 is counted.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// An empty text gives one empty part, so it still measures one line high. For the last part end is
// npos, and substr stops at the end of the text.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

void measureTestText(const EngineTextSpec& spec, EngineTextMetrics& metrics) {
  bool icon = spec.family && std::strcmp(spec.family, iconFontFamily) == 0;
  double advance = icon ? spec.size : spec.size / 2 + spec.letter_spacing;
  auto widthOf = [&](const std::string& text) { return codePoints(text) * advance; };

  std::vector<double> lines;
  for (const std::string& paragraph : split(spec.text ? spec.text : "", '\n')) {
    if (spec.max_width < 0) {
      lines.push_back(widthOf(paragraph));
      continue;
    }
    std::string line;
    for (const std::string& word : split(paragraph, ' ')) {
      // With size 10 and max_width 30, "ab cd ef" advances 5 a character: "ab cd" is 25 and fits,
      // adding " ef" makes 40, so the lines are 25 and 10 wide. Leading spaces vanish, because an
      // empty line takes the next word without a space.
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && widthOf(candidate) > spec.max_width) {
        lines.push_back(widthOf(line));
        line = word;
      } else {
        line = candidate;
      }
    }
    lines.push_back(widthOf(line));
  }

  metrics.truncated = 0;
  if (spec.max_lines > 0 && static_cast<int>(lines.size()) > spec.max_lines) {
    lines.resize(spec.max_lines);
    metrics.truncated = 1;
  }
  // A negative max_width means no limit, so there is nothing to cut to.
  if (spec.ellipsis && spec.max_width >= 0) {
    for (double& width : lines) {
      if (width > spec.max_width) {
        width = spec.max_width;
        metrics.truncated = 1;
      }
    }
  }
  double lineHeight = spec.size * (spec.line_height > 0 ? spec.line_height : 1.25);
  metrics.width = lines.empty() ? 0 : *std::max_element(lines.begin(), lines.end());
  metrics.height = lineHeight * static_cast<double>(lines.size());
  metrics.baseline = spec.size * 0.8;
  metrics.line_count = static_cast<int>(lines.size());
}

}  // namespace ui::testing
