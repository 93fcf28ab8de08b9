/*
 * Parses a language code and applies it to the registries in the loaded scenes, or reads the one
 * in force when none is given.
 */
#include "app/Language.h"

#include "data/MasterDataImporter.h"

namespace hm {

std::optional<std::string> parseLanguage(const std::string& text) {
    if (text == "ja" || text == "zh" || text == "en") return text;
    return std::nullopt;
}

std::string applyLanguage(Engine& engine, const std::optional<std::string>& language) {
    std::string inForce = language.value_or("");
    for (Scene* s : engine.scenes()) {
        // A scene not yet loaded is passed over, so it needs another call once it is.
        if (!s->isLoaded()) continue;
        for (auto& root : s->roots())
            root->forEachInTree([&](GameObject& o) {
                for (auto* registry : o.getComponents<MasterDataImporter>()) {
                    // With "en" given, every registry found is set to English; with none given,
                    // nothing is changed and the first registry found decides the answer.
                    if (language)
                        registry->SetLanguage = *language == "zh" ? setlanguage::中国語
                                                : *language == "en" ? setlanguage::英語 : setlanguage::日本語;
                    else if (inForce.empty())
                        inForce = registry->SetLanguage == setlanguage::中国語 ? "zh"
                                  : registry->SetLanguage == setlanguage::英語 ? "en" : "ja";
                }
            });
    }
    // Still empty when no language was given and no registry was found: the answer is then "ja".
    return inForce.empty() ? "ja" : inForce;
}

}  // namespace hm
