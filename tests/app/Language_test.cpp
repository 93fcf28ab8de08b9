// The game's language from what the player's system or browser already uses: a table of locale
// environments and of language tags.
#include "app/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace hm {
namespace {

// What follows the language code, such as country, charset or modifier, does not change the
// result. The first variable that is set and not empty decides even when it names no language of
// the game: LC_ALL=C over a Japanese LANG gives "en".
TEST(LanguageTest, TheLocaleEnvironmentPicksTheLanguageInTheCLibrarysOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
    };
    const Case cases[] = {
        {{{"LANG", "zh_CN.UTF-8"}}, "zh"},
        {{{"LANG", "zh_TW.Big5"}}, "zh"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "ja_JP.eucJP@euro"}}, "ja"},
        {{{"LANG", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{}, "en"},
        {{{"LANG", ""}}, "en"},
        // LC_ALL over LC_MESSAGES over LANG; one set but empty counts as unset.
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ja"},
        {{{"LC_MESSAGES", "zh_CN.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "zh"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "zh_SG.UTF-8"}}, "zh"},
        {{{"LC_ALL", "C"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        // Other categories say nothing of messages.
        {{{"LC_CTYPE", "ja_JP.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "en"},
    };
    for (const Case& c : cases) {
        // Answers as getenv does, with null for an unset name and an empty string for one set to
        // nothing, so both cases can be told apart. The pointers stay valid because the case
        // outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string shown;
        for (auto& [k, v] : c.env) shown += k + "=" + v + " ";
        EXPECT_EQ(languageFromEnvironment(lookup), c.language) << shown;
    }
}

// The whole first part of the tag has to match, in either letter case and with "-" or "_" after
// it: "ZH-hk" is Chinese, while "jam" and "zha" merely begin like a known code and fall back to
// "en".
TEST(LanguageTest, ALanguageTagOfASystemOrBrowserMapsToJaZhOrEn) {
    struct Case {
        const char* tag;
        const char* language;
    };
    const Case cases[] = {
        {"zh", "zh"},    {"zh-CN", "zh"},  {"zh-Hant-TW", "zh"}, {"ZH-hk", "zh"}, {"zh_CN.UTF-8", "zh"},
        {"ja", "ja"},    {"ja-JP", "ja"},  {"JA", "ja"},         {"en-US", "en"}, {"en", "en"},
        {"fr-FR", "en"}, {"jam", "en"},    {"zha", "en"},        {"j", "en"},     {"", "en"},
        {"C", "en"},     {"POSIX", "en"},
    };
    for (const Case& c : cases) EXPECT_EQ(languageOfLocale(c.tag), c.language) << "'" << c.tag << "'";
}

// An unknown tag is skipped here instead of counting as English: "fr-FR", "ja", "en" gives "ja".
// English itself does count as a match, so "en-GB" before "ja" stays "en", which is also the
// answer when nothing matches.
TEST(LanguageTest, ABrowsersListOfLanguagesPicksTheFirstTheGameHas) {
    struct Case {
        std::vector<std::string> tags;
        const char* language;
    };
    const Case cases[] = {
        {{"en-US", "en"}, "en"},
        {{"zh-CN", "zh", "en"}, "zh"},
        {{"ja-JP", "en-US"}, "ja"},
        {{"en-GB", "ja"}, "en"},
        {{"fr-FR", "ja", "en"}, "ja"},
        {{"de-DE", "fr"}, "en"},
        {{"fr-CA", "en-CA", "zh-TW"}, "en"},
        {{"zh-Hant-HK"}, "zh"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (auto& t : c.tags) shown += t + " ";
        EXPECT_EQ(languageOfPreferences(c.tags), c.language) << shown;
    }
}

}  // namespace
}  // namespace hm
