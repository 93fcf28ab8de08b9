/*
 * Tries the basic families against one another as seed and fed for a pair whose synthesis gives
 * the page creature's family, then shows that pair's two words joined by ×, or empties the text
 * and hides the line.
 */
#include "collection/MadeFromText.h"

#include "collection/ConporsionSystem.h"
#include "data/DisplayWord.h"
#include "data/InfoOfItem.h"
#include "data/MasterDataImporter.h"
#include "data/TypeChangeToText.h"

namespace hm {

namespace {
std::string word(GameObjectRef impoter, const std::string& family) {
    TypeChangeToText t;
    t.kindItem = family;
    return DisplayWord::Of(MasterDataImporter::From(impoter), t.TypeText());
}
}  // namespace

void MadeFromText::onStateBegin() {
    InfoOfItem item;
    item.ItemID = intParameter.value();
    item.impoter = impoter;
    const std::string family = item.ItemKind();
    // The first pair of the synthesis rule that gives this family, seed family first.
    static const char* const basic[] = {"mushi", "kusa", "uroko"};
    // Empty means not found yet, so the first match stands. An empty family is kept out, since
    // ResultFamily also gives an empty string for a pair that does not combine.
    std::string made;
    for (const char* seed : basic)
        for (const char* fed : basic)
            if (made.empty() && !family.empty() && ConporsionSystem::ResultFamily(seed, fed) == family)
                made = word(impoter, seed) + " × " + word(impoter, fed);
    if (RichText* t = Text.get()) t->setText(made);
    if (GameObject* line = Line.get()) line->setActive(!made.empty());
}

}  // namespace hm
