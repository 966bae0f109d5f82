/*
 * Builds web addresses by appending text: the feedback page from the program's site and language,
 * and a given address with its campaign parameters. Only the parameter values are encoded; the
 * address itself is taken as it stands. The result of the first can be passed to the second.
 */
#include "frame/src/analytics.h"

namespace morvek {

namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Form encoding of a query component; text is UTF-8, so its bytes are the
// bytes to percent-encode.
std::string encodeQueryComponent(std::string_view text) {
  static constexpr char hexDigits[] = "0123456789ABCDEF";
  std::string encoded;
  // The bytes must be unsigned: a negative char would make the shift below index outside the digit
  // table. "é" is C3 A9 and becomes "%C3%A9".
  for (unsigned char c : text) {
    if (isUnreserved(c)) {
      encoded += static_cast<char>(c);
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += hexDigits[c >> 4];
      encoded += hexDigits[c & 0xF];
    }
  }
  return encoded;
}

}  // namespace

std::string morvekFeedbackUrl(MorvekLocale locale, const AppSpec& app) {
  std::string_view site = app.website;
  while (site.ends_with('/')) site.remove_suffix(1);
  std::string url(site);
  // English has no language folder: its page is at "/feedback/", the German one at
  // "/de/feedback/".
  if (locale != MorvekLocale::en) url += "/" + std::string(localeCode(locale));
  return url + "/feedback/";
}

std::string morvekTrackedUrl(std::string_view address, std::string_view medium,
                             const AppSpec& app) {
  std::string url(address);
  // An address that already has a query is continued with '&', as a second '?' would not start a
  // new parameter.
  url += address.find('?') == std::string_view::npos ? '?' : '&';
  url += "utm_source=" + encodeQueryComponent(app.id);
  url += "&utm_medium=" + encodeQueryComponent(medium);
  url += "&utm_campaign=" + encodeQueryComponent("v" + std::string(app.version));
  return url;
}

}  // namespace morvek
