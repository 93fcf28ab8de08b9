// Line break opportunities from ICU. The browser build has no ICU and links its own definition
// (src/app/web/module/BrowserLineBreaks.cpp), fed by breaks this one computed when the content was bundled.
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>

#include "platform/draw/TextLayout.h"

namespace hm {

std::vector<size_t> lineBreakOpportunities(std::string_view utf8, const char* locale) {
    // Iterators are costly to make; keep one per locale (main thread only).
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> iterators;
    auto& it = iterators[locale];
    if (!it) {
        UErrorCode status = U_ZERO_ERROR;
        it.reset(icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
        if (U_FAILURE(status)) it.reset();
    }
    std::vector<size_t> out;
    if (utf8.empty()) return out;
    if (!it) {
        out.push_back(utf8.size());
        return out;
    }
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), int32_t(utf8.size())));
    // UTF-16 index to UTF-8 byte offset, walking code points in step.
    std::vector<size_t> byteAt(size_t(u.length()) + 1, utf8.size());
    size_t b = 0;
    for (int32_t i = 0; i < u.length();) {
        byteAt[size_t(i)] = b;
        const UChar32 c = u.char32At(i);
        i += U16_LENGTH(c);
        b += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    }
    byteAt[size_t(u.length())] = utf8.size();
    it->setText(u);
    for (int32_t p = it->next(); p != icu::BreakIterator::DONE; p = it->next()) out.push_back(std::min(byteAt[size_t(p)], utf8.size()));
    return out;
}

}  // namespace hm
