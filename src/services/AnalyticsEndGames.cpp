/*
 * Sends three events when the app goes into the background, filling each dictionary from the
 * container just before it is sent. The dictionaries live on between reports, so a fill overwrites
 * the entries under its keys and does not clear others. A missing analytics service logs one error
 * per event, and the values are still gathered.
 */
#include "services/AnalyticsEndGames.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace hm {

void AnalyticsEndGames::onApplicationPause(bool paused) {
    // Only going into the background reports; coming back sends nothing.
    if (!paused) return;
    ShokuDictionary();
    send(CustomName, dictionary1);
    SecneDictionary();
    send(CustomName2, dictionary2);
    TalkDictionary();
    send(CustomName3, dictionary3);
}

// Gives 0 when no container is set, so the event still goes out with its keys present.
int AnalyticsEndGames::read(const std::string& key) const {
    int value = 0;
    if (const auto* c = ParameterContainer.get()) c->tryGetInt(key, value);
    return value;
}

void AnalyticsEndGames::send(const std::string& name, const AnalyticsValues& values) {
    if (auto* analytics = engine().service<AnalyticsService>()) analytics->customEvent(name, values);
    else engine().log().error("AnalyticsEndGames on " + gameObject().path() + ": no analytics service");
}

void AnalyticsEndGames::ShokuDictionary() {
    number1 = read(Key1);
    dictionary1[Key1] = number1;
    number2 = read(Key2);
    dictionary1[Key2] = number2;
}

void AnalyticsEndGames::SecneDictionary() {
    number3 = read(Key3);
    dictionary2[Key3] = number3;
    number4 = read(Key4);
    dictionary2[Key4] = number4;
    number5 = read(Key5);
    dictionary2[Key5] = number5;
    number6 = read(Key6);
    dictionary2[Key6] = number6;
    number7 = read(Key7);
    dictionary2[Key7] = number7;
}

void AnalyticsEndGames::TalkDictionary() {
    number8 = read(Key8);
    dictionary3[Key8] = number8;
    number9 = read(Key9);
    dictionary3[Key9] = number9;
}

}  // namespace hm
