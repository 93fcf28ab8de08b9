// The video button: after a reward, a timed bonus and then a lock until the wait has passed since the
// reward. Which of the three applies is decided once, when the component is created.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoadCheck.h"
#include "platform/params/ParameterReference.h"
#include "platform/core/Ref.h"
#include "platform/draw/RichText.h"
#include "platform/time/Time.h"

namespace hm {

class TVrewardController : public Component, public LoadCheck {
    HM_CLASS(TVrewardController)
public:
    // Hours of lock after a reward, the bonus included.
    int waitTime = 0;
    // Minutes of bonus after a reward.
    int bonusTime = 0;
    // The tutorial progress: the button is there for the player only past this step.
    IntParameterReference IntParameter;
    // The bonus flag.
    BoolParameterReference BoolParameter;
    GameObjectRef TVbotton;
    // The words of the button's states in the player's language: the registry's UI rows (the
    // Japanese as the game has always said them for a Japanese player).
    GameObjectRef impoter;
    int bonusTextID = 111;
    int waitTextID = 112;

    template <class F> void fields(F& f) {
        f("waitTime", waitTime, "hours the button stays locked after a reward, the bonus included");
        f("bonusTime", bonusTime, "minutes of bonus after a reward");
        f("IntParameter", IntParameter, "the tutorial progress; the button shows from step 31 on");
        f("BoolParameter", BoolParameter, "the bonus flag, true while the bonus lasts");
        f("TVbotton", TVbotton, "the video button, with children infoText, SeeText and TimeText");
        f("impoter", impoter, "the object holding the table registry, for the words in the player's language");
        f("bonusTextID", bonusTextID, FieldKind::text("UI"),
          "the UI text id of the words while the bonus runs");
        f("waitTextID", waitTextID, FieldKind::text("UI"),
          "the UI text id of the words while the button waits");
    }

    // The tutorial step after which the button shows.
    static constexpr int kHiddenUpTo = 30;

    bool TVreward = false;
    bool TVwatch = false;
    bool TVwait = false;

    // Records a reward now and saves it at once; what the button shows changes at the next creation.
    void SetTVrewardTime();
    void SetTVbottonUI();

    void awake() override;
    void start() override;
    void update() override;

    void checkLoaded(std::vector<LoadProblem>& problems) const override;

private:
    std::string inLanguage(int textID, const std::string& japanese) const;
    void TVrewardCheck();
    void countdown();
    void CalWaitTime();
    TimeSpan bonusLength() const;
    TimeSpan waitLength() const;

    DateTime LastTVrewardTime;
    Ref<RichText> infoText;
    Ref<RichText> timeText;
    TimeSpan timeSpan;
    std::string remainingTime;
    std::string WaitTime;
};

}  // namespace hm
