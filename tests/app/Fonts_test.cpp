#include "app/frontend/Fonts.h"

#include <gtest/gtest.h>

#include <cstring>

namespace hm {
namespace {

// Sizes come and go as labels are drawn; a shared face must measure each as a face opened at that size
// does, whether it was opened at its first use or ahead on a worker thread.
void measuresEverySizeLikeItsOwnFace(bool openedAhead) {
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
        if (openedAhead) fonts.openAhead(language);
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
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(fonts.font(c.size, c.bold, c.italic), text, SDL_Color{255, 255, 255, 255});
            SDL_Surface* ownDrawn = TTF_RenderUTF8_Blended(own, text, SDL_Color{255, 255, 255, 255});
            ASSERT_TRUE(drawn && ownDrawn);
            ASSERT_EQ(drawn->h * drawn->pitch, ownDrawn->h * ownDrawn->pitch);
            EXPECT_EQ(std::memcmp(drawn->pixels, ownDrawn->pixels, size_t(drawn->h * drawn->pitch)), 0)
                << language << " size " << c.size << ": drawn differently";
            SDL_FreeSurface(drawn);
            SDL_FreeSurface(ownDrawn);
            TTF_CloseFont(own);
        }
    }
    // Regular and bold, for each of the two languages: nothing opened twice.
    EXPECT_EQ(fonts.facesOpened(), 4);
}

TEST(FontsTest, OneFacePerFileMeasuresEverySizeLikeItsOwnFace) { measuresEverySizeLikeItsOwnFace(false); }
TEST(FontsTest, FacesOpenedAheadMeasureAndDrawAsTheirOwnFaces) { measuresEverySizeLikeItsOwnFace(true); }

// Opened ahead for one language and asked in another, the faces of each are there, each opened once.
TEST(FontsTest, FacesOpenedAheadForAnotherLanguageAreNotTakenForItsFaces) {
    Fonts fonts;
    ASSERT_EQ(fonts.problem(), "");
    fonts.openAhead("zh");
    fonts.setLanguage("ja");
    TTF_Font* ja = fonts.font(20, false);
    ASSERT_NE(ja, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(ja), "Noto Sans CJK JP");
    fonts.setLanguage("zh");
    EXPECT_STREQ(TTF_FontFaceFamilyName(fonts.font(20, true)), "Noto Sans CJK SC");
    EXPECT_EQ(fonts.facesOpened(), 3);
}

}  // namespace
}  // namespace hm
