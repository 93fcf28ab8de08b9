// Reports play statistics whenever the app is paused: three events, each with integer parameters of one
// container, the keys being the parameters' names.
#pragma once
#include <string>

#include "platform/services/AnalyticsService.h"
#include "platform/core/Component.h"
#include "platform/params/ParameterContainer.h"
#include "platform/core/Ref.h"

namespace hm {

// Each key string does double duty: it looks up the integer in the container and names the value
// in the event. Changing a key therefore changes both.
class AnalyticsEndGames : public Component {
    HM_CLASS(AnalyticsEndGames)
public:
    std::string CustomName, CustomName2, CustomName3;
    std::string Key1, Key2, Key3, Key4, Key5, Key6, Key7, Key8, Key9;
    // Hands each configurable member to the visitor with its name and a description; a member left
    // out here is not reached by the visitor.
    template <class F> void fields(F& f) {
        f("ParameterContainer", ParameterContainer, "the container whose integers are reported");
        f("CustomName", CustomName, "the first event, with Key1 and Key2");
        f("CustomName2", CustomName2, "the second event, with Key3 to Key7");
        f("CustomName3", CustomName3, "the third event, with Key8 and Key9");
        f("Key1", Key1, "an integer of the container, reported under its own name");
        f("Key2", Key2, "an integer of the container, reported under its own name");
        f("Key3", Key3, "an integer of the container, reported under its own name");
        f("Key4", Key4, "an integer of the container, reported under its own name");
        f("Key5", Key5, "an integer of the container, reported under its own name");
        f("Key6", Key6, "an integer of the container, reported under its own name");
        f("Key7", Key7, "an integer of the container, reported under its own name");
        f("Key8", Key8, "an integer of the container, reported under its own name");
        f("Key9", Key9, "an integer of the container, reported under its own name");
    }

    void onApplicationPause(bool paused) override;

    // The hm:: prefix is needed because the member of the same name hides the class inside this
    // scope.
    void setParameterContainer(hm::ParameterContainer* c) { ParameterContainer = c; }
    // The values of the last report, for inspection.
    const AnalyticsValues& dictionary(int event) const {
        // Events count from 1; any number other than 1 or 2 gives the third dictionary.
        return event == 1 ? dictionary1 : event == 2 ? dictionary2 : dictionary3;
    }

private:
    int read(const std::string& key) const;
    void send(const std::string& name, const AnalyticsValues& values);
    // Each of these three must run before its dictionary is sent, or the event carries the
    // previous report's values.
    void ShokuDictionary();
    void SecneDictionary();
    void TalkDictionary();

    Ref<hm::ParameterContainer> ParameterContainer;
    // The integers as last read, 0 before the first report; each is copied into its dictionary
    // right after reading.
    int number1 = 0, number2 = 0, number3 = 0, number4 = 0, number5 = 0, number6 = 0, number7 = 0, number8 = 0,
        number9 = 0;
    // Empty until the first pause, then kept so that dictionary() can show the last report.
    AnalyticsValues dictionary1, dictionary2, dictionary3;
};

}  // namespace hm
