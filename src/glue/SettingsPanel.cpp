/*
 * Paints the settings screen from the stored settings and applies single changes to them.
 * ChangeSetting writes the new value into PlayerSettings, saves it, passes the volumes to the
 * mixer and then has the panel redraw by reading the settings back. The panel keeps no copy of a
 * setting, only the buttons' original colours.
 */
#include "glue/SettingsPanel.h"

#include <algorithm>
#include <cmath>

#include "data/MasterDataImporter.h"
#include "glue/TextSetFromDataBase.h"
#include "platform/services/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/services/PlayerSettings.h"
#include "platform/draw/TextComponent.h"

#ifndef HM_VERSION
#define HM_VERSION "0"
#endif

namespace hm {

const char* gameVersion() { return HM_VERSION; }

namespace {

// Without a registry, or with a language other than the two tested, the screen counts as Japanese.
std::string languageOnScreen(MasterDataImporter* registry) {
    if (!registry) return "ja";
    return registry->SetLanguage == setlanguage::中国語 ? "zh" : registry->SetLanguage == setlanguage::英語 ? "en" : "ja";
}

}  // namespace

void SettingsPanel::refresh() {
    Image* buttons[] = {japanese.get(), chinese.get(), english.get()};
    // Taken once, before the first tint: on a later refresh a button may already wear chosenColor,
    // and keeping that as its plain colour would leave it lit for good.
    if (!plainKept_) {
        for (int i = 0; i < 3; ++i) plain_[i] = buttons[i] ? buttons[i]->color : Color::white();
        plainKept_ = true;
    }
    PlayerSettings* settings = engine().service<PlayerSettings>();
    MasterDataImporter* registry = MasterDataImporter::From(impoter);
    const std::string shown = languageOnScreen(registry);
    // With no language stored, the one on screen counts as chosen, so its button lights and the
    // note stays hidden.
    const std::string chosen = settings && !settings->language.empty() ? settings->language : shown;
    const char* codes[] = {"ja", "zh", "en"};
    for (int i = 0; i < 3; ++i)
        if (buttons[i]) buttons[i]->color = chosen == codes[i] ? chosenColor : plain_[i];
    if (Slider* s = music.get()) s->value = settings ? settings->musicVolume : PlayerSettings::kDefaultVolume;
    if (Slider* s = effects.get()) s->value = settings ? settings->effectVolume : PlayerSettings::kDefaultVolume;
    if (GameObject* note = nextStartNote.get()) {
        note->setActive(chosen != shown);
        // The column is picked here by the chosen code, because the registry still holds the
        // language on screen: with Japanese showing and "en" stored, the note takes En().
        const UIData* row = registry ? registry->GetUI(nextStartTextID) : nullptr;
        if (auto* label = note->getComponent<TextComponent>(); label && row)
            label->setText(chosen == "zh" ? row->Zh() : chosen == "en" ? row->En() : row->Ja());
    }
    if (RichText* line = about.get())
        line->setText(selectSheetText(registry, setSheet::UI, 157) + "  " + selectSheetText(registry, setSheet::UI, 136) +
                      " " + gameVersion());
}

void ChangeSetting::onStateBegin() {
    PlayerSettings* settings = engine().service<PlayerSettings>();
    if (!settings) return;
    // With a step of 0.1, 0.7 becomes 0.8, while 1 gives 1.1 and is clamped back to 1.
    auto nudge = [this](float v) {
        // Whole tenths, so ten steps always reach the ends.
        return std::clamp(std::round((v + step) * 10.f) / 10.f, 0.f, 1.f);
    };
    switch (change) {
        case SettingKind::Language:
            // An unknown code leaves before anything is stored, saved or redrawn.
            if (language != "ja" && language != "zh" && language != "en") return;
            settings->language = language;
            break;
        case SettingKind::Music: settings->musicVolume = nudge(settings->musicVolume); break;
        case SettingKind::Effects: settings->effectVolume = nudge(settings->effectVolume); break;
    }
    settings->save();
    if (AudioMixer* mixer = engine().service<AudioMixer>()) settings->applyTo(*mixer);
    if (SettingsPanel* p = panel.get()) p->refresh();
}

}  // namespace hm
