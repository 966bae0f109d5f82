#include "tester/src/l10n/app_strings.h"

#include <array>
#include <utility>

#include "tester/src/l10n/app_strings_cs.h"
#include "tester/src/l10n/app_strings_de.h"
#include "tester/src/l10n/app_strings_en.h"
#include "tester/src/l10n/app_strings_es.h"
#include "tester/src/l10n/app_strings_fr.h"
#include "tester/src/l10n/app_strings_id.h"
#include "tester/src/l10n/app_strings_it.h"
#include "tester/src/l10n/app_strings_ja.h"
#include "tester/src/l10n/app_strings_ko.h"
#include "tester/src/l10n/app_strings_nl.h"
#include "tester/src/l10n/app_strings_pl.h"
#include "tester/src/l10n/app_strings_pt.h"
#include "tester/src/l10n/app_strings_ru.h"
#include "tester/src/l10n/app_strings_sv.h"
#include "tester/src/l10n/app_strings_tr.h"
#include "tester/src/l10n/app_strings_zh.h"

namespace lumacet {

using morvek::MorvekLocale;

namespace {

const std::array<std::pair<MorvekLocale, const AppStrings*>, 16> stringsByLocale{{
    {MorvekLocale::cs, &appStringsCs},
    {MorvekLocale::de, &appStringsDe},
    {MorvekLocale::en, &appStringsEn},
    {MorvekLocale::es, &appStringsEs},
    {MorvekLocale::fr, &appStringsFr},
    {MorvekLocale::id, &appStringsId},
    {MorvekLocale::it, &appStringsIt},
    {MorvekLocale::ja, &appStringsJa},
    {MorvekLocale::ko, &appStringsKo},
    {MorvekLocale::nl, &appStringsNl},
    {MorvekLocale::pl, &appStringsPl},
    {MorvekLocale::pt, &appStringsPt},
    {MorvekLocale::ru, &appStringsRu},
    {MorvekLocale::sv, &appStringsSv},
    {MorvekLocale::tr, &appStringsTr},
    {MorvekLocale::zh, &appStringsZh},
}};

}  // namespace

const AppStrings& appStringsFor(MorvekLocale locale) {
  for (const auto& [entryLocale, strings] : stringsByLocale) {
    if (entryLocale == locale) return *strings;
  }
  return appStringsEn;
}

constinit const cells::DerivedCell<const AppStrings*> appStringsProvider{
    "appStringsProvider", [](cells::Reader& reader) -> const AppStrings* {
      return &appStringsFor(reader.watch(morvek::morvekLocaleProvider));
    }};

}  // namespace lumacet
