/*
 * Turns the facts of a test into plain text, and its event log into CSV. For the report, the keys
 * are walked once in board order and sorted into lists of names, and only then are the lines
 * written, since the summary lists come before the figures of single keys. The helpers above
 * reportText settle how a key is named and how a missing measurement looks. Nothing here reads a
 * clock or shared state, so equal input gives equal text.
 */
#include "tester/src/report/report_text.h"

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "tester/src/logic/models.h"

namespace lumacet {
namespace {

// Up to three decimals, without trailing zeros, whatever the C locale.
std::string milliseconds(double value) {
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
  std::string text(digits, end);
  while (text.back() == '0') text.pop_back();
  // The point stops the loop above, so a whole number keeps its own zeros: 100.000 is first cut to
  // "100." and here to 100, while 12.500 is already 12.5.
  if (text.back() == '.') text.pop_back();
  // A tiny negative value such as -0.0001 is rounded to -0.000 and cut to -0, so the sign is
  // dropped.
  return text == "-0" ? "0" : text;
}

// A slot with an empty id is skipped, as it has no key to report. The views do not own their text,
// so the layout must outlive the result.
std::vector<std::string_view> idsInBoardOrder(const KeyLayout& layout) {
  std::vector<std::string_view> ids;
  for (const KeyBlock& block : layout.blocks) {
    for (const KeyRow& row : block) {
      for (const KeySlot& slot : row) {
        if (!slot.id.empty()) ids.push_back(slot.id);
      }
    }
  }
  return ids;
}

// Keys by the name on their cap (the space bar by its id); a name that
// several keys share, such as Shift or a digit, carries the key's code.
class KeyNames {
 public:
  // The passes must stay in this order: codes by id, then how often each cap name occurs, then the
  // names. A key's twin may come later in the map, so no name can be chosen before the count is
  // complete. Two caps reading Shift count 2 and both carry their code; a name counted once stays
  // bare.
  explicit KeyNames(const KeyLayout& layout) {
    for (const auto& [hid, id] : layout.hidMap()) hids_[id] = hid;
    for (const auto& [id, slot] : layout.slotById()) ++uses_[capName(id, slot)];
    for (const auto& [id, slot] : layout.slotById()) {
      std::string name = capName(id, slot);
      std::string withCode = name + " (" + hidLabel(hids_.at(id)) + ")";
      // Braced values are evaluated left to right, so withCode is copied for the first name before
      // it is moved into the second.
      names_[id] = {uses_[name] > 1 ? withCode : std::move(name), std::move(withCode)};
    }
  }

  // Throws std::out_of_range for an id that the layout's slotById does not hold.
  const std::string& name(std::string_view id) const { return names_.at(id).first; }
  const std::string& nameWithCode(std::string_view id) const { return names_.at(id).second; }

 private:
  static std::string capName(std::string_view id, const KeySlot& slot) {
    return std::string(slot.label.empty() ? id : slot.label);
  }

  std::map<std::string_view, int> hids_;
  std::map<std::string, int> uses_;
  std::map<std::string_view, std::pair<std::string, std::string>> names_;
};

// A missing measurement becomes a dash without a unit, so it cannot be taken for 0.
std::string duration(std::optional<double> ms, const ReportStrings& strings) {
  return ms ? milliseconds(*ms) + std::string(strings.milliseconds) : "\u2014";
}

std::string listed(const std::vector<std::string>& items, const ReportStrings& strings) {
  if (items.empty()) return std::string(strings.none);
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += strings.listSeparator;
    text += item;
  }
  return text;
}

std::string figures(const KeyTimings& timings, const ReportStrings& strings) {
  std::string text;
  // The text is empty only before the first figure, so the separator lands between figures and
  // never in front.
  const auto add = [&](std::string_view label, const std::string& value) {
    if (!text.empty()) text += strings.figuresSeparator;
    text += label;
    text += value;
  };
  add(strings.presses, std::to_string(timings.presses));
  add(strings.lastHold, duration(timings.lastHoldMs, strings));
  add(strings.shortestHold, duration(timings.shortestHoldMs, strings));
  add(strings.shortestGap, duration(timings.shortestGapMs, strings));
  add(strings.chatter, std::to_string(timings.chatters));
  return text;
}

}  // namespace

std::string reportText(const ReportFacts& facts, const ReportStrings& strings) {
  const KeyNames names(facts.layout);
  const KeyDiagnostics& keys = *facts.diagnostics.keys;
  std::vector<std::string> untested, chattering, faulty, figureLines;
  for (const std::string_view id : idsInBoardOrder(facts.layout)) {
    const std::string& name = names.name(id);
    if (!facts.tester.tested->contains(id)) untested.push_back(name);
    if (facts.diagnostics.faulty->contains(id)) faulty.push_back(name);
    const KeyTimings* timings = keys.timingsOf(id);
    // A key without timings has no figures line, but it has already passed the checks above and
    // can still be listed as untested or faulty.
    if (!timings) continue;
    if (timings->chatters > 0) {
      chattering.push_back(name + " (" + std::to_string(timings->chatters) + ")");
    }
    figureLines.push_back(names.nameWithCode(id) + " \u2014 " + figures(*timings, strings));
  }

  std::string text;
  const auto line = [&text](std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) text += piece;
    text += '\n';
  };
  line({strings.title});
  line({strings.dateTime, facts.dateTime});
  line({strings.version, facts.version});
  line({strings.layout, facts.layoutName});
  // The strings made by to_string live until the call ends, by which time line has copied them
  // into the text.
  line({strings.testedBefore, std::to_string(facts.tester.tested->size()), strings.testedBetween,
        std::to_string(facts.layout.keyCount())});
  line({strings.untested, listed(untested, strings)});
  line({strings.chatterKeys, listed(chattering, strings)});
  line({strings.maxRollover, std::to_string(facts.tester.maxRollover)});
  line({strings.faulty, listed(faulty, strings)});
  line({strings.threshold, duration(facts.chatterThresholdMs, strings)});
  if (const uint64_t dropped = keys.log().dropped()) {
    line({strings.droppedEvents, std::to_string(dropped)});
  }
  line({});
  line({strings.figuresHeader});
  if (figureLines.empty()) line({strings.none});
  for (const std::string& figureLine : figureLines) line({figureLine});
  return text;
}

std::string eventLogCsv(const EventLog& log) {
  std::string csv = "time_ms,key,hid,event,hold_ms,gap_ms,chatter\n";
  const auto optional = [](std::optional<double> ms) { return ms ? milliseconds(*ms) : ""; };
  // The test runs before the decrement, so the unsigned index never wraps and an empty log gives
  // the header alone. Three events are asked for as newest(2), newest(1), newest(0).
  for (std::size_t i = log.size(); i-- > 0;) {
    const LoggedKeyEvent& event = log.newest(i);
    char hid[8];
    // At least two hex digits: code 4 becomes 0x04.
    std::snprintf(hid, sizeof hid, "0x%02X", static_cast<unsigned>(event.hid));
    // A missing hold or gap leaves its field empty but keeps the commas, so the later columns stay
    // in place.
    csv += milliseconds(event.timeMs) + ',' + std::string(event.key) + ',' + hid + ',' +
           (event.edge == KeyEdge::down ? "down" : "up") + ',' + optional(event.holdMs) + ',' +
           optional(event.gapMs) + ',' + (event.chatter ? "1" : "0") + '\n';
  }
  return csv;
}

}  // namespace lumacet
