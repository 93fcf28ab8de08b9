// Camera effects for tests: remembers every call in order and shows nothing.
#pragma once
#include <ostream>
#include <vector>

#include "platform/draw/CameraEffects.h"

namespace hm {

class RecordingCameraEffects final : public CameraEffects {
public:
    struct Call {
        enum class Kind { On, Off, Play };
        Kind kind;
        CameraEffect effect;
        // The fade of an Off, the time of a Play, 0 for an On.
        float seconds = 0;
        friend bool operator==(const Call&, const Call&) = default;
        friend std::ostream& operator<<(std::ostream& os, const Call& c) {
            static const char* const kinds[] = {"On", "Off", "Play"};
            return os << kinds[int(c.kind)] << "(" << hmEnumNames(c.effect)[size_t(c.effect)] << ", " << c.seconds << ")";
        }
    };
    static Call on(CameraEffect e) { return {Call::Kind::On, e, 0}; }
    static Call off(CameraEffect e, float fade) { return {Call::Kind::Off, e, fade}; }
    static Call played(CameraEffect e, float seconds) { return {Call::Kind::Play, e, seconds}; }

    std::vector<Call> calls;

    void turnOn(CameraEffect effect) override { calls.push_back(on(effect)); }
    void turnOff(CameraEffect effect, float fadeSeconds) override { calls.push_back(off(effect, fadeSeconds)); }
    void play(CameraEffect effect, float seconds) override { calls.push_back(played(effect, seconds)); }
};

}  // namespace hm
