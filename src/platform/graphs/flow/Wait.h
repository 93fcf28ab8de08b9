// Goes on once a number of seconds of scaled time (the engine's deltaTime) have passed.
#pragma once
#include "platform/core/Engine.h"
#include "platform/graphs/flow/Command.h"

namespace hm {

class Wait : public Command {
    HM_CLASS(Wait)
public:
    float duration = 1;
    template <class F> void fields(F& f) { f("duration", duration, "seconds of scaled time to wait before going on"); }

    void onEnter() override {
        running_.elapsed = 0;
        if (duration <= 0) continueFlow();
    }
    void onUpdate() override {
        running_.elapsed += engine().deltaTime();
        if (running_.elapsed >= double(duration)) continueFlow();
    }
    double elapsed() const { return running_.elapsed; }

private:
    struct Running {
        double elapsed = 0;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm
