// Starts another block of the same flowchart. Stop: this block ends there. Continue: this block goes
// on at once beside it. WaitUntilFinished: this block goes on when the called one reaches its end.
#pragma once
#include "platform/graphs/flow/Command.h"

namespace hm {

enum class CallMode { Stop, Continue, WaitUntilFinished };
inline std::span<const char* const> hmEnumNames(CallMode) {
    static const char* const names[] = {"Stop", "Continue", "WaitUntilFinished"};
    return names;
}

class Call : public Command {
    HM_CLASS(Call)
public:
    std::string block;
    CallMode mode = CallMode::Stop;
    template <class F> void fields(F& f) {
        f("block", block, "the block of the same flowchart to run");
        f("mode", mode, "wait for it, go on beside it, or stop this block");
    }
    void onEnter() override;
};

}  // namespace hm
