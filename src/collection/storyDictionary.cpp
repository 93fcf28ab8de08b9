/*
 * Fills a memory page from a single id, which serves as story id, memory id and picture id alike.
 * Only the spirit icon takes a detour, through the icon column of the story row.
 */
#include "collection/storyDictionary.h"

#include "data/InfoOfMemo.h"
#include "data/InfoOfStory.h"

namespace hm {

void storyDictionary::onStateBegin() {
    ContentsNumber = intParameter.value();
    InfoOfStory story;
    story.ID = ContentsNumber;
    story.impoter = impoter;
    // The chapter's icon id is the spirit that belongs to it.
    if (auto* img = targeticon.get()) img->sprite = SpriteSpritList ? SpriteSpritList->Find(story.StoryIcon()) : hm::Sprite{};

    InfoOfMemo memo;
    memo.ID = ContentsNumber;
    memo.impoter = impoter;
    // Kept in a local because the label and the line breaker must get the same text.
    const std::string flavor = memo.memoFlavor();
    if (auto* t = Textname.get()) t->setText(memo.memoName());
    if (auto* t = Textmemory.get()) t->setText(memo.memoMemory());
    if (auto* t = TextDay.get()) t->setText(memo.memoDay());
    if (auto* t = Textflavor.get()) t->setText(flavor);
    if (auto* img = targetimage.get()) img->sprite = SpriteStoryList ? SpriteStoryList->Find(ContentsNumber) : hm::Sprite{};
    if (auto* breaker = lineBreaker.get()) breaker->setText(flavor);
}

}  // namespace hm
