/*
 * Checks the addresses the program links to: the feedback page for a language, and the tracking
 * parameters added to an address. Both tests with tables run their cases on the shipped app
 * description or an altered copy, and the last one leaves the app out to pin the default.
 */
#include "frame/src/analytics.h"

#include <gtest/gtest.h>

namespace morvek {
namespace {

// Works on a copy, so the shared lumacetAppSpec stays unchanged for the other cases.
AppSpec withWebsite(std::string website) {
  AppSpec app = lumacetAppSpec;
  app.website = std::move(website);
  return app;
}

// English gets no folder, other languages get their code. The site may end in no slash, one or
// two; the result has a single slash before the next part.
TEST(MorvekFeedbackUrl, LanguageFolderBelowTheSiteExceptForEnglish) {
  const struct {
    AppSpec app;
    MorvekLocale locale;
    std::string expected;
  } cases[] = {
      {lumacetAppSpec, MorvekLocale::en, "https://morvek.example/feedback/"},
      {lumacetAppSpec, MorvekLocale::de, "https://morvek.example/de/feedback/"},
      {lumacetAppSpec, MorvekLocale::ja, "https://morvek.example/ja/feedback/"},
      {withWebsite("https://site.example//"), MorvekLocale::en, "https://site.example/feedback/"},
      {withWebsite("https://site.example/"), MorvekLocale::ko, "https://site.example/ko/feedback/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(morvekFeedbackUrl(c.locale, c.app), c.expected);
  }
}

TEST(MorvekTrackedUrl, AddsEncodedSourceMediumAndCampaign) {
  // The space and the Greek letter make encoding visible in both id and version: "1.0 β" becomes
  // v1.0+%CE%B2.
  AppSpec spaced = lumacetAppSpec;
  spaced.id = "my app";
  spaced.version = "1.0 β";
  // The first parameter is joined with ? if the address has none and with & otherwise, even when
  // nothing follows that ?. A space becomes +, a real + becomes %2B, and é is encoded as its two
  // UTF-8 bytes.
  const struct {
    std::string address, medium;
    AppSpec app;
    std::string expected;
  } cases[] = {
      {"https://morvek.example/feedback/", "footer", lumacetAppSpec,
       "https://morvek.example/feedback/?utm_source=lumacet&utm_medium=footer&utm_campaign=v0.1.0"},
      {"https://morvek.example", "about", lumacetAppSpec,
       "https://morvek.example?utm_source=lumacet&utm_medium=about&utm_campaign=v0.1.0"},
      {"https://x.example/p?a=1", "about", lumacetAppSpec,
       "https://x.example/p?a=1&utm_source=lumacet&utm_medium=about&utm_campaign=v0.1.0"},
      {"https://x.example/?", "a b", lumacetAppSpec,
       "https://x.example/?&utm_source=lumacet&utm_medium=a+b&utm_campaign=v0.1.0"},
      {"https://x.example", "Zé/&=?%+~._-9", spaced,
       "https://x.example?utm_source=my+app&utm_medium=Z%C3%A9%2F%26%3D%3F%25%2B~._-9"
       "&utm_campaign=v1.0+%CE%B2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(morvekTrackedUrl(c.address, c.medium, c.app), c.expected);
  }
}

TEST(MorvekTrackedUrl, DescribesThisProgramUnlessToldOtherwise) {
  // With no app given to either call, the result must carry lumacet's site, id and version.
  EXPECT_EQ(morvekTrackedUrl(morvekFeedbackUrl(MorvekLocale::ja), "footer"),
            "https://morvek.example/ja/feedback/"
            "?utm_source=lumacet&utm_medium=footer&utm_campaign=v0.1.0");
}

}  // namespace
}  // namespace morvek
