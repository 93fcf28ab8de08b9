#include "app/frontend/Fonts.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

// Sizes come and go as labels are drawn; a shared face must measure each as a face opened at that size does.
TEST(FontsTest, OneFacePerFileMeasuresEverySizeLikeItsOwnFace) {
    Fonts fonts;
    ASSERT_EQ(fonts.problem(), "");
    const char* text = "霊樹レベル Tree 10";
    struct Case {
        float size;
        bool bold, italic;
    };
    const Case cases[] = {{12, false, false}, {40, false, false}, {12, true, false},  {23.6f, false, true},
                          {12, false, false}, {64, true, true},   {18, false, false}, {40, false, false}};
    for (const char* language : {"ja", "zh"}) {
        fonts.setLanguage(language);
        for (const Case& c : cases) {
            TTF_Font* shared = fonts.font(c.size, c.bold, c.italic);
            ASSERT_NE(shared, nullptr);
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(shared, text, &w, &h), 0);
            const int ascent = fonts.ascent(c.size, c.bold, c.italic);

            const std::string path = std::string("/usr/share/fonts/opentype/noto/") +
                                     (c.bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc");
            TTF_Font* own = TTF_OpenFontIndex(path.c_str(), int(std::lround(c.size)), std::string(language) == "zh" ? 2 : 0);
            ASSERT_NE(own, nullptr);
            TTF_SetFontHinting(own, TTF_HINTING_LIGHT);
            TTF_SetFontStyle(own, c.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
            int ow = 0, oh = 0;
            TTF_SizeUTF8(own, text, &ow, &oh);
            EXPECT_EQ(w, ow) << language << " size " << c.size << (c.bold ? " bold" : "");
            EXPECT_EQ(h, oh) << language << " size " << c.size;
            EXPECT_EQ(ascent, TTF_FontAscent(own)) << language << " size " << c.size;
            TTF_CloseFont(own);
        }
    }
    // Regular and bold, for each of the two languages: nothing opened twice.
    EXPECT_EQ(fonts.facesOpened(), 4);
}

}  // namespace
}  // namespace hm
