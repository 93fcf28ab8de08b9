/*
 * Reduces language choices to the codes "ja", "zh" and "en" and puts one in force on the loaded
 * scenes. Locale tags, from a preference list or the environment, go through one prefix match that
 * falls back to English. applyLanguage skips scenes not yet loaded, so it must run after loading.
 */
#include "app/Language.h"

#include <cctype>

#include "data/MasterDataImporter.h"

namespace hm {

std::optional<std::string> parseLanguage(const std::string& text) {
    if (text == "ja" || text == "zh" || text == "en") return text;
    return std::nullopt;
}

std::string languageOfLocale(std::string_view tag) {
    // The language subtag: letters up to the first '_', '-', '.' or '@'.
    auto is = [&](const char* code) {
        if (tag.size() < 2 || std::tolower(static_cast<unsigned char>(tag[0])) != code[0] ||
            std::tolower(static_cast<unsigned char>(tag[1])) != code[1])
            return false;
        // A third letter makes it another language: "ja" and "ja_JP" match, "jav" does not.
        return tag.size() == 2 || !std::isalpha(static_cast<unsigned char>(tag[2]));
    };
    if (is("zh")) return "zh";
    if (is("ja")) return "ja";
    return "en";
}

std::string languageOfPreferences(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags) {
        const std::string language = languageOfLocale(tag);
        // An "en" may be only the fallback for an unknown tag, so it needs the check below.
        if (language != "en") return language;
        // English only when the tag says so: a French tag before a Japanese one is passed over.
        if (tag.size() >= 2 && std::tolower(static_cast<unsigned char>(tag[0])) == 'e' &&
            std::tolower(static_cast<unsigned char>(tag[1])) == 'n' && (tag.size() == 2 || !std::isalpha(static_cast<unsigned char>(tag[2]))))
            return "en";
    }
    return "en";
}

std::string languageFromEnvironment(const std::function<const char*(const char*)>& lookup) {
    // The first variable that is not empty decides alone: LC_ALL=C gives "en" even when LANG is
    // ja_JP.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = lookup(name); value && *value) return languageOfLocale(value);
    return "en";
}

std::string applyLanguage(Engine& engine, const std::optional<std::string>& language) {
    std::string inForce = language.value_or("");
    for (Scene* s : engine.scenes()) {
        if (!s->isLoaded()) continue;
        for (auto& root : s->roots())
            root->forEachInTree([&](GameObject& o) {
                for (auto* registry : o.getComponents<MasterDataImporter>()) {
                    // With no language given nothing is written: the first importer found supplies
                    // the answer and later ones are not compared.
                    if (language)
                        registry->SetLanguage = *language == "zh" ? setlanguage::中国語
                                                : *language == "en" ? setlanguage::英語 : setlanguage::日本語;
                    else if (inForce.empty())
                        inForce = registry->SetLanguage == setlanguage::中国語 ? "zh"
                                  : registry->SetLanguage == setlanguage::英語 ? "en" : "ja";
                }
            });
    }
    // Empty when no language was given and no loaded scene holds an importer.
    return inForce.empty() ? "ja" : inForce;
}

}  // namespace hm
