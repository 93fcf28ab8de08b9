// Line break opportunities in the browser build, which has no ICU: the desktop worked them out with ICU
// for every text of the tables and scenes when it bundled the content, and the page hands that table in
// (hm_set_breaks). A text not in it (one the game puts together, with a number or a name in it) gets
// the rules below: a break after a space, and between wide characters except before closing marks and
// small kana and after opening brackets, which is what the strict Japanese rules keep for such text.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/draw/TextLayout.h"
#include "platform/draw/TextMeasurer.h"

namespace hm {

namespace {

std::map<std::string, std::map<std::string, std::vector<size_t>>>& table() {
    static std::map<std::string, std::map<std::string, std::vector<size_t>>> t;
    return t;
}

// Never at the start of a line (closing brackets, stops, small kana, the prolonged sound mark).
bool closes(char32_t c) {
    static const std::u32string marks =
        U"、。，．,.:;!?！？）)」』】〕〉》］｝}]ー～…‥・ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々〻゛゜ゝゞヽヾ";
    return marks.find(c) != std::u32string::npos;
}
// Never at the end of a line.
bool opens(char32_t c) {
    static const std::u32string marks = U"（(「『【〔〈《［｛{[";
    return marks.find(c) != std::u32string::npos;
}

std::vector<size_t> byRules(std::string_view utf8) {
    std::vector<size_t> out;
    size_t i = 0;
    char32_t previous = 0;
    bool first = true;
    while (i < utf8.size()) {
        const size_t at = i;
        const char32_t c = decodeUtf8(utf8, i);
        if (!first) {
            const bool afterSpace = previous == U' ' && c != U' ';
            const bool betweenWide = (isWideCharacter(previous) || isWideCharacter(c)) && previous != U' ' && c != U' ';
            if ((afterSpace || betweenWide) && !closes(c) && !opens(previous)) out.push_back(at);
        }
        previous = c;
        first = false;
    }
    if (!utf8.empty()) out.push_back(utf8.size());
    return out;
}

}  // namespace

// The bundle's "breaks" object: {locale: {text: [offsets]}}.
void setBundledLineBreaks(const nlohmann::json& breaks) {
    auto& t = table();
    t.clear();
    if (!breaks.is_object()) return;
    for (const auto& [locale, byText] : breaks.items()) {
        if (!byText.is_object()) continue;
        auto& into = t[locale];
        for (const auto& [text, offsets] : byText.items()) {
            std::vector<size_t> v;
            bool ok = offsets.is_array();
            if (ok)
                for (const auto& o : offsets) {
                    if (!o.is_number_unsigned() || o.get<size_t>() > text.size()) {
                        ok = false;
                        break;
                    }
                    v.push_back(o.get<size_t>());
                }
            if (ok) into.emplace(text, std::move(v));
        }
    }
}

std::vector<size_t> lineBreakOpportunities(std::string_view utf8, const char* locale) {
    if (utf8.empty()) return {};
    auto& t = table();
    if (auto l = t.find(locale); l != t.end())
        if (auto it = l->second.find(std::string(utf8)); it != l->second.end()) return it->second;
    return byRules(utf8);
}

}  // namespace hm
