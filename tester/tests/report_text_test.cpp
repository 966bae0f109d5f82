/*
 * Feeds scripted key presses through the real diagnostics and compares the report text and the CSV
 * of the event log with fixed lines. record() turns a list of steps into tester and diagnostics
 * state, report() renders that state with a fixed date, version and layout, and lines() splits the
 * text for searching. Because the date and times are given and not read from a clock, the expected
 * lines can be written out in full. Steps have to be listed in time order, since holds and gaps
 * are differences between successive events of a key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tester/src/di/lum_state.h"
#include "tester/src/report/report_text.h"

namespace lumacet {
namespace {

using morvek::MorvekLocale;

// A down (with its HID code) or an up, at a time in milliseconds.
struct Step {
  const char* id;
  double timeMs;
  // Left at 0, the step is an up, so a down needs a non-zero code.
  int hid = 0;
};

// What the tester and the diagnostics hold after a sequence on the 104-key
// board, all of whose keys went down once beforehand unless left out.
struct Recorded {
  std::shared_ptr<const LumState> tester;
  std::shared_ptr<const DiagnosticsState> diagnostics;
};

// Keys in leftOut start as untested, but one that is also pressed in the steps counts as tested
// after all. A small logCapacity makes the log drop its oldest events, which some tests rely on.
Recorded record(const std::vector<Step>& steps, const std::set<std::string>& leftOut,
                const KeyIdSet& faulty, int thresholdMs, std::size_t logCapacity = 1000) {
  auto keys = std::make_shared<KeyDiagnostics>(logCapacity);
  auto tested = std::make_shared<KeyIdSet>();
  for (const auto& [id, slot] : defaultLayout().slotById()) {
    if (!leftOut.contains(std::string(id))) tested->emplace(id);
  }
  int rollover = 0, held = 0;
  for (const Step& step : steps) {
    if (step.hid) {
      // The count rises only when keyDown returns true and falls only when keyUp does, so a
      // refused event cannot skew it.
      if (keys->keyDown(step.id, step.hid, step.timeMs, thresholdMs)) ++held;
      tested->emplace(step.id);
    } else if (keys->keyUp(step.id, step.timeMs)) {
      --held;
    }
    // Keeps the peak and not the final count. In the chattering case keyA is down from 1090 and
    // keyS from 1095, so it reaches 2 although both are up at the end.
    rollover = std::max(rollover, held);
  }
  return {LumState::initial()->copyWith({.tested = tested, .maxRollover = rollover}),
          std::make_shared<const DiagnosticsState>(DiagnosticsState{
              .keys = keys, .faulty = std::make_shared<const KeyIdSet>(faulty), .version = 1})};
}

std::string report(const Recorded& recorded, int thresholdMs, MorvekLocale locale) {
  return reportText({.dateTime = "2026-12-16 17:15:30",
                     .version = "0.1.0",
                     .layout = defaultLayout(),
                     .layoutName = "ANSI (US), Full size",
                     .tester = *recorded.tester,
                     .diagnostics = *recorded.diagnostics,
                     .chatterThresholdMs = thresholdMs},
                    reportStringsFor(locale));
}

// getline yields no extra empty line for a newline at the end of the text.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) found.push_back(line);
  return found;
}

// With a threshold of 30 ms, keyA goes up at 1080 and down at 1090: a gap of 10 ms, so one
// chatter. Its holds are 80 and then 25 ms, so 25 is both the last and the shortest. With a
// threshold of 10, the gap from 30 to 45 is 15 ms and no chatter. Untested keys come in board
// order, not in the order of leftOut, and a label found on several keys gets its HID code added:
// both keys marked 1 carry one, Esc does not.
TEST(ReportTextTest, FixedSequencesGiveTheirLines) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::set<std::string> leftOut;
    KeyIdSet faulty;
    int thresholdMs;
    std::vector<std::string> expected;
  } cases[] = {
      {"nothing pressed",
       {},
       {"escape", "f1", "shiftRight", "space", "numpad1", "digit1"},
       {},
       30,
       {"Tested: 98 of 104",
        "Untested keys: Esc, F1, 1 (HID 0x1E), Shift (HID 0xE5), space, 1 (HID 0x59)",
        "Keys with chatter: none", "Max held at once: 0", "Marked as faulty: none",
        "Chatter threshold: 30 ms", "Figures per key", "none"}},
      {"a chattering key and a clean one",
       {{"keyA", 1000, 4},
        {"keyA", 1080},
        {"keyA", 1090, 4},
        {"keyS", 1095, 22},
        {"keyA", 1115},
        {"keyS", 1200},
        {"keyS", 1300, 22},
        {"keyS", 1340.5}},
       {},
       {},
       30,
       {"Tested: 104 of 104", "Untested keys: none", "Keys with chatter: A (1)",
        "Max held at once: 2",
        "A (HID 0x04) \u2014 presses: 2; last hold: 25 ms; shortest hold: 25 ms; shortest gap: "
        "10 ms; chatter: 1",
        "S (HID 0x16) \u2014 presses: 2; last hold: 40.5 ms; shortest hold: 40.5 ms; shortest "
        "gap: 100 ms; chatter: 0"}},
      {"a held key, a dead key marked faulty and a lower threshold",
       {{"shiftLeft", 0, 225}, {"keyA", 5, 4}, {"keyA", 30}, {"keyA", 45, 4}},
       {"keyQ"},
       {"keyQ", "shiftLeft"},
       10,
       {"Untested keys: Q", "Keys with chatter: none", "Marked as faulty: Q, Shift (HID 0xE1)",
        "Chatter threshold: 10 ms",
        "A (HID 0x04) \u2014 presses: 2; last hold: 25 ms; shortest hold: 25 ms; shortest gap: "
        "15 ms; chatter: 0",
        "Shift (HID 0xE1) \u2014 presses: 1; last hold: \u2014; shortest hold: \u2014; shortest "
        "gap: \u2014; chatter: 0"}},
  };
  for (const auto& c : cases) {
    const auto text = lines(report(record(c.steps, c.leftOut, c.faulty, c.thresholdMs),
                                   c.thresholdMs, MorvekLocale::en));
    // Looks for each expected line anywhere in the report, so neither the order nor lines that are
    // not listed are checked here.
    for (const std::string& line : c.expected) {
      EXPECT_NE(std::find(text.begin(), text.end(), line), text.end())
          << c.name << ": no line \"" << line << "\" in\n"
          << testing::PrintToString(text);
    }
  }
}

TEST(ReportTextTest, TheHeadNamesTheMomentTheProgramAndTheLayoutInTheInterfaceLanguage) {
  const Recorded recorded = record({{"keyA", 0, 4}}, {"escape"}, {}, 30);
  const struct {
    MorvekLocale locale;
    std::vector<std::string> head;
  } cases[] = {
      {MorvekLocale::en,
       {"Lumacet keyboard test report", "Date and time: 2026-12-16 17:15:30",
        "Program version: 0.1.0", "Layout: ANSI (US), Full size", "Tested: 103 of 104",
        "Untested keys: Esc"}},
      {MorvekLocale::de,
       {"Lumacet – Bericht zum Tastaturtest", "Datum und Uhrzeit: 2026-12-16 17:15:30",
        "Programmversion: 0.1.0", "Layout: ANSI (US), Full size", "Getestet: 103 von 104",
        "Nicht getestete Tasten: Esc"}},
      {MorvekLocale::ja,
       {"Lumacet キーボードテストレポート", "日時：2026-12-16 17:15:30",
        "プログラムのバージョン：0.1.0", "配列：ANSI (US), Full size", "テスト済み：103 / 104",
        "未テストのキー：Esc"}},
  };
  for (const auto& c : cases) {
    const auto text = lines(report(recorded, 30, c.locale));
    // Without this check, a report shorter than the expected head would push the end iterator
    // below past the end of text. Comparing the whole range also fixes the order of the lines.
    ASSERT_GE(text.size(), c.head.size());
    EXPECT_EQ(std::vector(text.begin(), text.begin() + c.head.size()), c.head);
  }
}

TEST(ReportTextTest, EveryLanguageHasAllItsTexts) {
  // The cast relies on the locales being numbered 0 to 15 without holes; a language added after
  // them needs a higher bound here to be covered.
  for (int i = 0; i < 16; ++i) {
    const auto locale = static_cast<MorvekLocale>(i);
    const ReportStrings& strings = reportStringsFor(locale);
    for (const std::string_view text : {strings.title,         strings.dateTime,
                                        strings.version,       strings.layout,
                                        strings.testedBefore,  strings.testedBetween,
                                        strings.untested,      strings.chatterKeys,
                                        strings.maxRollover,   strings.faulty,
                                        strings.threshold,     strings.droppedEvents,
                                        strings.none,          strings.milliseconds,
                                        strings.listSeparator, strings.figuresHeader,
                                        strings.presses,       strings.lastHold,
                                        strings.shortestHold,  strings.shortestGap,
                                        strings.chatter,       strings.figuresSeparator}) {
      EXPECT_FALSE(text.empty()) << i;
    }
    // A title equal to the English one would mean that the language was given the English texts,
    // which the check for empty texts cannot notice.
    if (locale != MorvekLocale::en) {
      EXPECT_NE(strings.title, reportStringsFor(MorvekLocale::en).title) << i;
    }
  }
}

TEST(ReportTextTest, ALogThatDroppedEventsSaysHowMany) {
  std::vector<Step> steps;
  // Seven presses make 14 events, and a log of 10 keeps the last 10, so 14 - 10 = 4 are reported
  // as gone.
  for (int i = 0; i < 7; ++i) {
    steps.push_back({"keyA", i * 100.0, 4});
    steps.push_back({"keyA", i * 100.0 + 50});
  }
  const auto text = lines(report(record(steps, {}, {}, 30, 10), 30, MorvekLocale::en));
  EXPECT_NE(std::find(text.begin(), text.end(), "Oldest events no longer in the log: 4"),
            text.end());
}

// Times are relative to the first event: 500.25 becomes 0 and 580 becomes 79.75. The up of keyS at
// 600 has no down before it and leaves no row. In the bounded case the first event has been
// dropped, yet the rows keep 10 and 100 and do not restart at 0 and 90.
TEST(EventLogCsvTest, OneLineAnEventOldestFirst) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::size_t capacity;
    std::string expected;
  } cases[] = {
      {"empty", {}, 10, "time_ms,key,hid,event,hold_ms,gap_ms,chatter\n"},
      {"down, up, chattering down",
       {{"keyA", 500.25, 4}, {"keyA", 580}, {"keyA", 590, 4}, {"keyS", 600}},
       10,
       "time_ms,key,hid,event,hold_ms,gap_ms,chatter\n"
       "0,keyA,0x04,down,,,0\n"
       "79.75,keyA,0x04,up,79.75,,0\n"
       "89.75,keyA,0x04,down,,10,1\n"},
      {"bounded",
       {{"numpadEnter", 0, 88}, {"numpadEnter", 10}, {"numpadEnter", 100, 88}},
       2,
       "time_ms,key,hid,event,hold_ms,gap_ms,chatter\n"
       "10,numpadEnter,0x58,up,10,,0\n"
       "100,numpadEnter,0x58,down,,90,0\n"},
  };
  for (const auto& c : cases) {
    const Recorded recorded = record(c.steps, {}, {}, 30, c.capacity);
    EXPECT_EQ(eventLogCsv(recorded.diagnostics->keys->log()), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace lumacet
