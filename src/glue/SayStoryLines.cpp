/*
 * Collects a chapter's speaker and line pairs on entry, then shows one per tap until none is left
 * and the flow continues. The texts are resolved up front, so a language change during the chapter
 * does not alter them.
 */
#include "glue/SayStoryLines.h"

#include "data/InfoOfItem.h"
#include "data/InfoOfSprit.h"
#include "data/MasterDataImporter.h"
#include "data/TableReader.h"
#include "platform/graphs/flow/Flowchart.h"

namespace hm {

std::string SayStoryLines::SpeakerName(MasterDataImporter& registry, const GameObjectRef& importer,
                                       const std::string& speaker, int keeperTextID) {
    if (speaker.empty()) return {};
    if (speaker == "keeper") {
        // The lookup takes its row from the registry's shared textID, so the caller's value is put
        // back afterwards.
        const int saved = registry.textID;
        registry.textID = keeperTextID;
        std::string name = registry.UISelect();
        registry.textID = saved;
        return name;
    }
    int id = 0;
    // The prefix has six characters, so "sprit:12" parses "12"; if the rest is not a number, the
    // cell falls through and shows as written.
    if (speaker.starts_with("sprit:") && TableReader::parseInt(speaker.substr(6), id)) {
        InfoOfSprit spirit;
        spirit.ItemID = id;
        spirit.impoter = importer;
        return spirit.ItemName();
    }
    if (speaker.starts_with("item:") && TableReader::parseInt(speaker.substr(5), id)) {
        InfoOfItem creature;
        creature.ItemID = id;
        creature.impoter = importer;
        return creature.ItemName();
    }
    return speaker;
}

void SayStoryLines::onEnter() {
    // Emptied because the command can be entered again, perhaps for another chapter.
    running_.lines.clear();
    running_.next = 0;
    MasterDataImporter* registry = MasterDataImporter::From(impoter);
    Flowchart* chart = flowchart();
    if (registry && chart)
        for (const storylinesData* line : registry->Getstorylines(chart->getInt(chapterVariable)))
            running_.lines.emplace_back(SpeakerName(*registry, impoter, line->Speaker(), keeperTextID),
                                        registry->LineSelect(*line));
    // Without a box or lines there is nothing to tap: the flow goes on rather than hang.
    if (!dialogue.get() || running_.lines.empty()) {
        continueFlow();
        return;
    }
    showNext();
}

void SayStoryLines::showNext() {
    // Needs a line left at next. It advances before the mark is chosen: with three lines, the
    // third call makes next 3, which selects lastMark.
    auto& [speaker, line] = running_.lines[running_.next++];
    if (auto* label = mark.get()) label->setText(running_.next < running_.lines.size() ? moreMark : lastMark);
    if (Dialogue* d = dialogue.get()) d->show(speaker, line, this);
}

// If the dialogue has gone in the meantime, a tap ends the command even with lines left.
void SayStoryLines::onDialogueTap() {
    if (running_.next < running_.lines.size() && dialogue.get())
        showNext();
    else
        continueFlow();
}

void SayStoryLines::onExit() {
    if (Dialogue* d = dialogue.get()) d->hide();
}

}  // namespace hm
