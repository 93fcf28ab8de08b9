// The mixer set that a state and a flowchart command share.
#pragma once
#include <string>

namespace hm {

class Engine;

// Sets the mixer's exposed parameter; a parameter the mixer does not expose is left alone.
void setMixerFloat(Engine& engine, const std::string& mixer, const std::string& parameter, float value);

}  // namespace hm
