#include "text_layouts_windows.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "text_spec_key.h"
#include "utf8_windows.h"

namespace engine {

namespace {

constexpr size_t keptLayouts = 512;
// The box of text that has no width limit.
constexpr float unbounded = 1e6f;

// Families in the order text asks for them: Windows' own first, then those
// of Wine and of Linux distributions (Wine has no Segoe UI, and its own
// fallback maps only Latin and CJK). Wine's fallback takes the first family
// of a mapping that is installed, whether it has the character or not, so
// each group of characters gets its own list. Wine's Tahoma comes last: its
// bold is bold only in the bitmaps of sizes up to 12 pixels, its outlines are
// the regular ones.
constexpr const wchar_t* latinFamilies[] = {L"Segoe UI", L"DejaVu Sans", L"Tahoma"};
constexpr const wchar_t* symbolFamilies[] = {L"Segoe UI Symbol", L"DejaVu Sans",
                                             L"WenQuanYi Micro Hei"};
constexpr const wchar_t* otherFamilies[] = {L"Segoe UI", L"DejaVu Sans", L"Tahoma",
                                            L"Noto Sans CJK SC", L"WenQuanYi Micro Hei"};
constexpr const wchar_t* japaneseFamilies[] = {L"Yu Gothic UI", L"Meiryo UI", L"Noto Sans CJK JP",
                                               L"WenQuanYi Micro Hei"};
constexpr const wchar_t* koreanFamilies[] = {L"Malgun Gothic", L"Noto Sans CJK KR",
                                             L"WenQuanYi Micro Hei"};
constexpr const wchar_t* chineseFamilies[] = {L"Microsoft YaHei UI", L"Yu Gothic UI",
                                              L"Noto Sans CJK SC", L"WenQuanYi Micro Hei"};

// Arrows, mathematical operators (U+2212 minus), technical symbols (U+232B
// erase to the left) and miscellaneous symbols (U+2630 trigram).
constexpr DWRITE_UNICODE_RANGE symbolRanges[] = {{0x2190, 0x23FF}, {0x2600, 0x26FF}};
constexpr DWRITE_UNICODE_RANGE kanaRanges[] = {
    {0x3040, 0x30FF}, {0x31F0, 0x31FF}, {0xFF65, 0xFF9F}};
constexpr DWRITE_UNICODE_RANGE hangulRanges[] = {
    {0x1100, 0x11FF}, {0x3130, 0x318F}, {0xA960, 0xA97F}, {0xAC00, 0xD7FF}, {0xFFA0, 0xFFDC}};
constexpr DWRITE_UNICODE_RANGE hanRanges[] = {{0x2E80, 0x2FDF},  {0x3000, 0x303F}, {0x3400, 0x4DBF},
                                              {0x4E00, 0x9FFF},  {0xF900, 0xFAFF}, {0xFF00, 0xFFEF},
                                              {0x20000, 0x3134F}};
// Wine's DirectWrite cannot add the system's own fallback to a builder, so
// everything else gets an explicit mapping too.
constexpr DWRITE_UNICODE_RANGE everything[] = {{0x0, 0x10FFFF}};

void check(HRESULT result, const char* what) {
  if (FAILED(result)) {
    throw std::runtime_error(
        std::string(what) + " failed: " + std::system_category().message(static_cast<int>(result)));
  }
}

template <size_t ranges, size_t families>
void addMapping(IDWriteFontFallbackBuilder* builder, const DWRITE_UNICODE_RANGE (&range)[ranges],
                const wchar_t* const (&family)[families]) {
  check(builder->AddMapping(range, ranges, const_cast<const WCHAR**>(family), families, nullptr,
                            nullptr, nullptr, 1.0f),
        "Adding a font fallback");
}

bool hasFamily(IDWriteFontCollection* collection, const wchar_t* family) {
  UINT32 index = 0;
  BOOL exists = FALSE;
  return collection && SUCCEEDED(collection->FindFamilyName(family, &index, &exists)) && exists;
}

DWRITE_TEXT_ALIGNMENT alignmentOf(EngineTextAlign align) {
  switch (align) {
    case ENGINE_TEXT_ALIGN_CENTER:
      return DWRITE_TEXT_ALIGNMENT_CENTER;
    case ENGINE_TEXT_ALIGN_END:
      return DWRITE_TEXT_ALIGNMENT_TRAILING;
    default:
      return DWRITE_TEXT_ALIGNMENT_LEADING;
  }
}

std::vector<DWRITE_LINE_METRICS> lineMetrics(IDWriteTextLayout* layout) {
  UINT32 count = 0;
  layout->GetLineMetrics(nullptr, 0, &count);
  std::vector<DWRITE_LINE_METRICS> lines(count);
  if (count > 0) layout->GetLineMetrics(lines.data(), count, &count);
  return lines;
}

// The fonts of a folder as a collection of their own.
ComPtr<IDWriteFontCollection1> folderFonts(IDWriteFactory3* factory,
                                           const std::filesystem::path& folder) {
  ComPtr<IDWriteFontSetBuilder> builder;
  check(factory->CreateFontSetBuilder(&builder), "Creating a font set");
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    const auto extension = item.path().extension();
    if (extension != ".ttf" && extension != ".otf") continue;
    ComPtr<IDWriteFontFaceReference> face;
    if (SUCCEEDED(factory->CreateFontFaceReference(item.path().c_str(), nullptr, 0,
                                                   DWRITE_FONT_SIMULATIONS_NONE, &face))) {
      builder->AddFontFaceReference(face.Get());
    }
  }
  ComPtr<IDWriteFontSet> set;
  check(builder->CreateFontSet(&set), "Making the font set");
  ComPtr<IDWriteFontCollection1> collection;
  check(factory->CreateFontCollectionFromFontSet(set.Get(), &collection),
        "Making the font collection");
  return collection;
}

}  // namespace

TextLayouts::TextLayouts(const std::filesystem::path& fontsFolder) : entries_(keptLayouts) {
  check(DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory3),
                            reinterpret_cast<IUnknown**>(factory_.GetAddressOf())),
        "Creating the DirectWrite factory");
  appFonts_ = folderFonts(factory_.Get(), fontsFolder);
  loadSystemFonts();
}

void TextLayouts::loadSystemFonts() {
  check(static_cast<IDWriteFactory*>(factory_.Get())->GetSystemFontCollection(&systemFonts_, TRUE),
        "Reading the installed fonts");
  ComPtr<IDWriteFontFallbackBuilder> builder;
  check(factory_->CreateFontFallbackBuilder(&builder), "Creating the font fallback");
  addMapping(builder.Get(), hangulRanges, koreanFamilies);
  addMapping(builder.Get(), kanaRanges, japaneseFamilies);
  addMapping(builder.Get(), hanRanges, chineseFamilies);
  addMapping(builder.Get(), symbolRanges, symbolFamilies);
  addMapping(builder.Get(), everything, otherFamilies);
  check(builder->CreateFontFallback(&fallback_), "Making the font fallback");
  defaultFamily_ = latinFamilies[0];
  for (const wchar_t* family : latinFamilies) {
    if (hasFamily(systemFonts_.Get(), family)) {
      defaultFamily_ = family;
      break;
    }
  }
}

void TextLayouts::reloadFonts() {
  entries_.clear();
  loadSystemFonts();
}

ComPtr<IDWriteTextFormat> TextLayouts::format(const EngineTextSpec& spec) const {
  const std::wstring family = spec.family ? wideFromUtf8(spec.family) : defaultFamily_;
  IDWriteFontCollection* collection =
      hasFamily(appFonts_.Get(), family.c_str()) ? appFonts_.Get() : systemFonts_.Get();
  ComPtr<IDWriteTextFormat> format;
  check(factory_->CreateTextFormat(family.c_str(), collection,
                                   static_cast<DWRITE_FONT_WEIGHT>(std::clamp(spec.weight, 1, 999)),
                                   DWRITE_FONT_STYLE_NORMAL, DWRITE_FONT_STRETCH_NORMAL,
                                   static_cast<float>(std::max(spec.size, 0.1)), L"", &format),
        "Creating a text format");
  format->SetWordWrapping(spec.max_width >= 0 ? DWRITE_WORD_WRAPPING_WRAP
                                              : DWRITE_WORD_WRAPPING_NO_WRAP);
  return format;
}

ComPtr<IDWriteTextLayout> TextLayouts::lay(std::wstring_view text, IDWriteTextFormat* format,
                                           const EngineTextSpec& spec) const {
  const auto length = static_cast<UINT32>(text.size());
  ComPtr<IDWriteTextLayout> layout;
  check(
      factory_->CreateTextLayout(
          text.data(), length, format,
          spec.max_width >= 0 ? static_cast<float>(spec.max_width) : unbounded, unbounded, &layout),
      "Laying out text");
  ComPtr<IDWriteTextLayout2> withFallback;
  if (SUCCEEDED(layout.As(&withFallback))) withFallback->SetFontFallback(fallback_.Get());
  ComPtr<IDWriteTextLayout1> spaced;
  if (spec.letter_spacing != 0 && SUCCEEDED(layout.As(&spaced))) {
    // The space comes after each character, the last one included.
    spaced->SetCharacterSpacing(0, static_cast<float>(spec.letter_spacing), 0, {0, length});
  }
  if (spec.line_height > 0) {
    // Lines of size * line_height, the font's own line centred in each.
    const std::vector<DWRITE_LINE_METRICS> lines = lineMetrics(layout.Get());
    if (!lines.empty()) {
      const float height = format->GetFontSize() * static_cast<float>(spec.line_height);
      layout->SetLineSpacing(DWRITE_LINE_SPACING_METHOD_UNIFORM, height,
                             lines[0].baseline + (height - lines[0].height) / 2);
    }
  }
  return layout;
}

// The longest start of text that, ended with an ellipsis, fits in max_lines
// lines, laid out. DirectWrite's own trimming would do, but Wine's draws the
// lines past the limit all the same.
ComPtr<IDWriteTextLayout> TextLayouts::layEllipsized(const std::wstring& text,
                                                     IDWriteTextFormat* format,
                                                     const EngineTextSpec& spec,
                                                     size_t shownLength) const {
  const auto candidate = [&](size_t length) {
    while (length > 0 && (IS_HIGH_SURROGATE(text[length - 1]) || iswspace(text[length - 1]))) {
      --length;
    }
    return lay(text.substr(0, length) + L"\u2026", format, spec);
  };
  const auto fits = [&](IDWriteTextLayout* layout) {
    return static_cast<int>(lineMetrics(layout).size()) <= spec.max_lines;
  };
  size_t low = 0, high = shownLength;  // candidate(low) is taken to fit
  while (low < high) {
    const size_t middle = (low + high + 1) / 2;
    if (fits(candidate(middle).Get())) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return candidate(low);
}

TextLayouts::Laid TextLayouts::build(const EngineTextSpec& spec) const {
  const std::wstring text = wideFromUtf8(spec.text ? spec.text : "");
  const ComPtr<IDWriteTextFormat> textFormat = format(spec);
  ComPtr<IDWriteTextLayout> layout = lay(text, textFormat.Get(), spec);
  std::vector<DWRITE_LINE_METRICS> lines = lineMetrics(layout.Get());
  Laid entry{nullptr, {}, -1};
  if (spec.max_lines > 0 && static_cast<int>(lines.size()) > spec.max_lines) {
    entry.metrics.truncated = 1;
    if (spec.ellipsis) {
      size_t shown = 0;
      for (int i = 0; i < spec.max_lines; ++i) shown += lines[i].length;
      layout = layEllipsized(text, textFormat.Get(), spec, shown);
      lines = lineMetrics(layout.Get());
    } else {
      // The lines past the limit are there but hidden.
      entry.visibleHeight = 0;
      for (int i = 0; i < spec.max_lines; ++i) entry.visibleHeight += lines[i].height;
    }
  }
  DWRITE_TEXT_METRICS metrics{};
  layout->GetMetrics(&metrics);
  if (spec.max_width < 0) {
    // Lines align within the widest one.
    layout->SetMaxWidth(metrics.widthIncludingTrailingWhitespace);
  }
  layout->SetTextAlignment(alignmentOf(spec.align));
  entry.layout = layout;
  entry.metrics.width = metrics.width;
  entry.metrics.height = entry.visibleHeight >= 0 ? entry.visibleHeight : metrics.height;
  entry.metrics.baseline = lines.empty() ? 0 : lines[0].baseline;
  entry.metrics.line_count = std::min(static_cast<int>(std::max<size_t>(lines.size(), 1)),
                                      spec.max_lines > 0 ? spec.max_lines : INT_MAX);
  return entry;
}

const TextLayouts::Laid& TextLayouts::laid(const EngineTextSpec& spec) {
  return entries_.get(textSpecKey(spec), [&] { return build(spec); });
}

void TextLayouts::endFrame() { entries_.endFrame(); }

}  // namespace engine
