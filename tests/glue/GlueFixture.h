// Scenes for the glue tests: the game's loader with the platform and glue classes, and recording camera
// effects and mixer in place of the real ones.
#pragma once
#include <string>

#include "app/GameClasses.h"
#include "platform/GraphFixture.h"
#include "platform/services/RecordingAudioMixer.h"
#include "platform/services/RecordingCameraEffects.h"
#include "platform/graphs/fsm/StateMachine.h"

namespace hm::test {

struct GlueFixture : GraphFixture {
    RecordingCameraEffects effects;
    RecordingAudioMixer mixer;

    GlueFixture() {
        registerGlueClasses(registry);
        t.engine.provide<CameraEffects>(&effects);
        t.engine.provide<AudioMixer>(&mixer);
    }

    // A scene whose object /Graph carries `behaviours` (YAML list items, each with an id) and a state
    // machine that idles until told to enter "On", which holds the behaviours of `ids`.
    Scene& machineScene(const std::string& name, const std::string& others, const std::string& behaviours,
                        const std::string& ids) {
        return load(name, "objects:\n" + others + R"(
  - name: Graph
    components:
)" + behaviours + R"(
      - class: StateMachine
        fields:
          startState: Idle
          states:
            - {name: Idle, behaviours: []}
            - {name: On, behaviours: [)" + ids + "]}\n");
    }
    StateMachine& machine(Scene& s) { return *object(s, "/Graph").getComponent<StateMachine>(); }
};

}  // namespace hm::test
