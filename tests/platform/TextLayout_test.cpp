#include "platform/draw/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/draw/JapaneseLineBreaker.h"
#include "platform/draw/Label.h"
#include "platform/draw/RichTextMarkup.h"
#include "support/TestEngine.h"

namespace hm {
namespace {

// Every character one em wide, so a box of N em holds N characters.
struct EmMeasurer final : TextMeasurer {
    float width(std::string_view s, float size, bool) override {
        float w = 0;
        for (size_t i = 0; i < s.size();) decodeUtf8(s, i), w += size;
        return w;
    }
    float lineHeight(float size) override { return size; }
};

std::vector<std::string> linesOf(const std::string& text, int ems, const char* locale) {
    EmMeasurer m;
    TextLayoutInput in;
    in.text = text;
    in.style.size = 10;
    in.box = {0, 0, float(ems * 10), 1000};
    std::vector<size_t> breaks;
    if (locale) {
        breaks = lineBreakOpportunities(text, locale);
        in.breaks = &breaks;
    }
    std::vector<std::string> out;
    for (auto& l : layoutText(in, m).lines) out.push_back(l.text());
    return out;
}

TEST(TextLayoutTest, StrictJapaneseRulesKeepClosingMarksAndSmallKanaOffLineStarts) {
    // Every line start is checked against the characters strict rules forbid there.
    const std::vector<std::string> forbidden = {"。", "、", "」", "ッ", "っ", "ャ", "ゃ", "ー", "）", "！", "？", "・"};
    struct Case {
        std::string text;
        int ems;
    };
    const Case cases[] = {
        {"触手が育ちました。収穫しますか？", 5},
        {"「ようこそ」と精霊は言った。", 4},
        {"ちょっと待ってね、すぐ戻るよ。", 3},
        {"キャッチボールしようー！", 3},
        {"種を植えて、木を育て、触手を集めよう。", 6},
    };
    for (auto& c : cases) {
        // From three characters a line: narrower boxes must split "ちょっ" itself.
        for (int ems = 3; ems <= c.ems + 3; ++ems) {
            auto lines = linesOf(c.text, ems, "ja@lb=strict");
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                joined += lines[i];
                if (i == 0) continue;
                for (auto& f : forbidden)
                    EXPECT_FALSE(lines[i].starts_with(f)) << c.text << " at " << ems << " ems: line " << i << " = " << lines[i];
            }
            EXPECT_EQ(joined, c.text);
        }
    }
}

TEST(TextLayoutTest, StrictRulesDifferFromTheDefaultOnSmallKana) {
    // Four per line: the default rules may start a line with ッ, strict ones move a character down with it.
    const std::string text = "ちょっとまって";
    EXPECT_EQ(linesOf(text, 3, "root"), (std::vector<std::string>{"ちょっ", "とまっ", "て"}));
    auto strict = linesOf(text, 3, "ja@lb=strict");
    for (auto& l : strict) EXPECT_FALSE(l.starts_with("っ")) << l;
}

// Laid out with no breaks of its own: those of the language.
std::vector<std::string> linesIn(const std::string& text, int ems, const char* language) {
    EmMeasurer m;
    TextLayoutInput in;
    in.text = text;
    in.style.size = 10;
    in.box = {0, 0, float(ems * 10), 1000};
    in.language = language;
    std::vector<std::string> out;
    for (auto& l : layoutText(in, m).lines) out.push_back(l.text());
    return out;
}

TEST(TextLayoutTest, EachLanguageBreaksItsLinesByItsOwnRules) {
    // English breaks between words, never after a hyphen or a slash as the default rules would.
    const std::string english = "A well-known spirit/keeper of the mere\u2014it waits.";
    EXPECT_NE(lineBreakOpportunities(english, "root"), lineBreaksFor(english, "en"));
    for (int ems = 14; ems <= 40; ++ems) {
        const auto lines = linesIn(english, ems, "en");
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            joined += lines[i];
            if (i + 1 < lines.size())
                EXPECT_TRUE(lines[i].ends_with(" ") || lines[i].ends_with("\u2014")) << ems << " ems: " << lines[i];
        }
        EXPECT_EQ(joined, english);
    }
    // Chinese starts no line with closing punctuation, from a box as wide as its longest run of
    // characters that may not be parted ("小烛。”": narrower, something must start a line).
    const std::vector<std::string> closing = {"，", "。", "、", "！", "？", "）", "」", "”", "；"};
    const std::string chinese = "守沼人说：“你好，小烛。”沼水很静；灵树在睡（还没醒）。我们走吧！好吗？";
    for (int ems = 4; ems <= 12; ++ems) {
        const auto lines = linesIn(chinese, ems, "zh");
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            joined += lines[i];
            for (auto& c : closing)
                if (i > 0) EXPECT_FALSE(lines[i].starts_with(c)) << ems << " ems: line " << i << " = " << lines[i];
        }
        EXPECT_EQ(joined, chinese);
    }
    // Japanese keeps the strict rules.
    const std::string japanese = "ちょっと待ってね、すぐ戻るよ。";
    EXPECT_EQ(lineBreaksFor(japanese, "ja"), lineBreakOpportunities(japanese, "ja@lb=strict"));
}

TEST(TextLayoutTest, LatinWrapsAtSpacesAndOverlongWordsSplit) {
    EXPECT_EQ(linesOf("tap the tree", 8, nullptr), (std::vector<std::string>{"tap the ", "tree"}));
    EXPECT_EQ(linesOf("abcdefghij", 4, nullptr), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    EXPECT_EQ(linesOf("a\n\nb", 4, nullptr), (std::vector<std::string>{"a", "", "b"}));
}

TEST(TextLayoutTest, RichTagsStyleRunsAndUnknownTagsStay) {
    TextStyle base{Color::white(), 20, false, false};
    struct Case {
        const char* text;
        std::string plain;
        size_t spans;
    };
    const Case cases[] = {
        {"<b>Lv</b> 5", "Lv 5", 2},
        {"<color=#ff0000>赤</color>と<size=40>大</size>", "赤と大", 3},
        {"<wave>x</wave>", "<wave>x</wave>", 1},
        {"a<color=nonsense>b", "a<color=nonsense>b", 1},
        {"</b>x", "</b>x", 1},
    };
    for (auto& c : cases) {
        auto st = parseRichText(c.text, base, true);
        EXPECT_EQ(st.plain, c.plain) << c.text;
        EXPECT_EQ(st.spans.size(), c.spans) << c.text;
    }
    auto st = parseRichText("<b>Lv</b> <color=#00ff00><size=40>5</size></color>", base, true, 2);
    ASSERT_EQ(st.spans.size(), 3u);
    EXPECT_TRUE(st.spans[0].style.bold);
    EXPECT_FALSE(st.spans[1].style.bold);
    EXPECT_EQ(st.spans[2].style.size, 80);
    EXPECT_EQ(st.spans[2].style.color, (Color{0, 1, 0, 1}));
    // A plain label shows tags as written.
    EXPECT_EQ(parseRichText("<b>x</b>", base, false).plain, "<b>x</b>");
}

TEST(TextLayoutTest, LineBreakerHandsStrictBreaksToItsLabel) {
    test::TestEngine t;
    Label* label = nullptr;
    JapaneseLineBreaker* breaker = nullptr;
    t.engine.buildScene("s", [&](Scene& s) {
        GameObject& o = s.createObject("Text");
        label = &o.addComponent<Label>();
        breaker = &o.addComponent<JapaneseLineBreaker>();
    });
    breaker->setText("ちょっとまって");
    EXPECT_EQ(label->text, "ちょっとまって");
    ASSERT_NE(label->breakOpportunities(), nullptr);
    EXPECT_EQ(*label->breakOpportunities(), lineBreakOpportunities("ちょっとまって", "ja@lb=strict"));
    // Once the label's text changes under it, the old breaks no longer apply.
    label->setText("別の文");
    EXPECT_EQ(label->breakOpportunities(), nullptr);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(TextFitTest, ShrinkBringsTheSizeDownUntilTheTextFitsItsBoxAndNoFurtherThanTheFloor) {
    EmMeasurer m;
    struct Case {
        const char* name;
        std::string text;
        bool wrap;
        Rect box;
        float minSize;
        float wantAtMost, wantAtLeast;  // the size of the laid-out text
        bool fits;
    };
    const Case cases[] = {
        // Ten characters at 20 want 200 px; a 120 px box takes them at 12 on one line.
        {"one line", "ABCDEFGHIJ", false, {0, 0, 120, 40}, 4, 12, 11.9f, true},
        // Wrapped: 12 characters at 20 need three lines of five; two lines of six fit from 100/6 down.
        {"wrapped", "ABCDEFGHIJKL", true, {0, 0, 100, 40}, 4, 100.0f / 6, 16.4f, true},
        // Text that already fits keeps its size.
        {"fits already", "ABC", false, {0, 0, 100, 40}, 4, 20, 20, true},
        // The floor holds even when the text still does not fit.
        {"floor", "ABCDEFGHIJKLMNOPQRST", false, {0, 0, 40, 40}, 10, 10, 10, false},
    };
    for (auto& c : cases) {
        TextLayoutInput in;
        in.text = c.text;
        in.style.size = 20;
        in.box = c.box;
        in.wrap = c.wrap;
        in.fit = TextFit::Shrink;
        in.minSize = c.minSize;
        const TextBlock block = layoutText(in, m);
        ASSERT_FALSE(block.lines.empty()) << c.name;
        const float size = block.lines[0].runs[0].style.size;
        EXPECT_LE(size, c.wantAtMost + 0.01f) << c.name;
        EXPECT_GE(size, c.wantAtLeast - 0.01f) << c.name;
        EXPECT_EQ(textFitsBox(block, c.box), c.fits) << c.name;
        // Without the mark the same text keeps its size and leaves the box where it is too big.
        in.fit = TextFit::None;
        const TextBlock plain = layoutText(in, m);
        EXPECT_EQ(plain.lines[0].runs[0].style.size, 20) << c.name;
        EXPECT_EQ(textFitsBox(plain, c.box), std::string(c.name) == "fits already") << c.name;
    }
}

TEST(TextFitTest, RichSizesShrinkInStepWithTheBase) {
    EmMeasurer m;
    TextLayoutInput in;
    in.text = "AB<size=40>CD</size>";
    in.markup = true;
    in.style.size = 20;
    in.box = {0, 0, 60, 100};
    in.wrap = false;
    in.fit = TextFit::Shrink;
    in.minSize = 2;
    const TextBlock block = layoutText(in, m);
    ASSERT_EQ(block.lines.size(), 1u);
    ASSERT_EQ(block.lines[0].runs.size(), 2u);
    EXPECT_NEAR(block.lines[0].runs[1].style.size, 2 * block.lines[0].runs[0].style.size, 0.01);
    EXPECT_TRUE(textFitsBox(block, in.box));
}

TEST(TextFitTest, ABoxIsLeftWhenALineRunsPastASideOrTheLinesPastTheBottom) {
    auto line = [](float x, float y, float w, float h) {
        TextLine l;
        l.x = x, l.y = y, l.width = w, l.height = h;
        return l;
    };
    const Rect box{10, 10, 100, 30};
    struct Case {
        const char* name;
        std::vector<TextLine> lines;
        bool fits;
    };
    const Case cases[] = {
        {"inside", {line(10, 10, 100, 30)}, true},
        // A line a little taller than its box: the room above and below the letters may stick out.
        {"single line taller than the box", {line(10, 7, 60, 36)}, true},
        {"past the right", {line(10, 10, 101, 20)}, false},
        {"past the left", {line(8, 10, 50, 20)}, false},
        {"second line past the bottom", {line(10, 10, 50, 20), line(10, 30, 50, 20)}, false},
        {"empty line anywhere", {line(500, 10, 0, 20)}, true},
    };
    for (auto& c : cases) EXPECT_EQ(textFitsBox(TextBlock{c.lines}, box), c.fits) << c.name;
}

}  // namespace
}  // namespace hm
