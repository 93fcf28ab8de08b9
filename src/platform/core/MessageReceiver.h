// Something that reacts to a message sent by name: a state machine passes it to its current state, a
// flowchart starts the blocks that wait for it.
#pragma once
#include <string_view>

namespace hm {

class GameObject;

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void receiveMessage(std::string_view message) = 0;
};

// Delivers a message to every receiver among the object's components; answers how many took it.
int sendMessageTo(GameObject& object, std::string_view message);

}  // namespace hm
