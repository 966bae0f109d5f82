#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/async/future.h"
#include "toolkit/cells/cells.h"

namespace morvek {

// The interface languages. Each value is named by its two-letter code; the
// declaration order is the order of the language menu and of parsing.
enum class MorvekLocale { en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko };

inline constexpr std::array<MorvekLocale, 16> morvekLocales = {
    MorvekLocale::en, MorvekLocale::ru, MorvekLocale::id, MorvekLocale::cs,
    MorvekLocale::de, MorvekLocale::es, MorvekLocale::fr, MorvekLocale::it,
    MorvekLocale::nl, MorvekLocale::pl, MorvekLocale::pt, MorvekLocale::sv,
    MorvekLocale::tr, MorvekLocale::zh, MorvekLocale::ja, MorvekLocale::ko};

// The code stored in the settings file and given to the toolkit ("de").
std::string_view localeCode(MorvekLocale locale);

// The language's own name for itself, as the language menu shows it.
std::string_view nativeName(MorvekLocale locale);

// Reads a language from a code, a locale name such as "pt_BR" or "zh-Hans-CN",
// or the words "english" and "russian"; case and surrounding blanks do not
// matter.
std::optional<MorvekLocale> parse(const std::optional<std::string>& text);

// The first candidate that parses, in the order given; English otherwise.
MorvekLocale resolveLocale(const std::optional<std::string>& environment,
                           const std::optional<std::string>& stored,
                           const std::optional<std::string>& installer,
                           const std::optional<std::string>& systemLocale);

// Decides the language of the run and switches it when the user chooses
// another; the choice is kept in the settings under "locale".
class MorvekLocaleController : public cells::Controller<MorvekLocale> {
 public:
  // The language at start: "MORVEK_LOCALE", the stored language, the
  // installer's language (read only while none is stored) or the system's.
  // On a first start the result is stored; nobody waits for that write.
  MorvekLocale build(cells::Reader& reader);

  // Switches at once; completes when the settings file holds the choice.
  ui::Future<void> set(MorvekLocale locale);
};

extern const cells::ControllerCell<MorvekLocaleController> morvekLocaleProvider;

}  // namespace morvek
