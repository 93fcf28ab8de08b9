// The settings screen's display: which language is chosen (its button lit), the two volume bars, the
// note that a new language shows from the next start, and the version line. ChangeSetting changes one
// setting when its state begins, keeps it in the settings file and sets the mixer's volumes at once.
#pragma once
#include <span>
#include <string>

#include "data/ImporterDefault.h"
#include "platform/core/Component.h"
#include "platform/draw/Image.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"
#include "platform/input/Slider.h"
#include "platform/graphs/fsm/StateBehaviour.h"

namespace hm {

class PlayerSettings;

class SettingsPanel : public Component {
    HM_CLASS(SettingsPanel)
public:
    GameObjectRef impoter;
    Ref<Image> japanese, chinese, english;
    Ref<Slider> music, effects;
    // Shown while the chosen language is not yet the one on screen, in the chosen language: the player
    // who picked it reads it. Its text is UI row nextStartTextID.
    GameObjectRef nextStartNote;
    int nextStartTextID = 354;
    Ref<RichText> about;
    Color chosenColor{1, 0.85f, 0.45f, 1};

    template <class F> void fields(F& f) {
        f("impoter", impoter, kImporterDefault, "the object holding the table registry, for the version line");
        f("japanese", japanese, "the Japanese button, lit when chosen");
        f("chinese", chinese, "the Chinese button, lit when chosen");
        f("english", english, "the English button, lit when chosen");
        f("music", music, "the music volume bar");
        f("effects", effects, "the sound effects volume bar");
        f("nextStartNote", nextStartNote, "shown, in the chosen language, while it is not yet the one on screen");
        f("nextStartTextID", nextStartTextID, FieldKind::text("UI"), "the UI text id of that note");
        f("about", about, "shows the version line");
        f("chosenColor", chosenColor, "the chosen language button's tint");
    }

    void start() override { refresh(); }
    void refresh();

private:
    // The image colours as authored, for the buttons not chosen.
    Color plain_[3];
    bool plainKept_ = false;
};

enum class SettingKind { Language = 0, Music = 1, Effects = 2 };
inline std::span<const char* const> hmEnumNames(SettingKind) {
    static const char* const names[] = {"Language", "Music", "Effects"};
    return names;
}

class ChangeSetting : public StateBehaviour {
    HM_CLASS(ChangeSetting)
public:
    SettingKind change = SettingKind::Language;
    // For a language: "ja", "zh" or "en".
    std::string language;
    // For a volume: added to it (a step down is negative), kept within 0 to 1.
    float step = 0.1f;
    Ref<SettingsPanel> panel;

    template <class F> void fields(F& f) {
        f("change", change, "which setting changes: Language, Music or Effects");
        f("language", language, "for a language: ja, zh or en");
        f("step", step, "for a volume: added to it (negative steps down), kept within 0 to 1");
        f("panel", panel, "the settings display refreshed afterwards");
    }

    void onStateBegin() override;
};

// The version of this build, as the about line shows it.
const char* gameVersion();

}  // namespace hm
