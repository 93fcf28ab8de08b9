// A graph node that computes values for its output slots whenever an input slot connected to one of
// them is read.
#pragma once
#include "platform/core/Component.h"

namespace hm {

class Calculator : public Component {
public:
    static constexpr const char* kClassName = "Calculator";
    bool runsInFrameLoop() const override { return false; }

    // Fills the output slots. Reads its own input slots as it goes; a calculator that is asked again
    // while it calculates (a loop in the graph) keeps the outputs it has.
    void calculate() {
        if (running_.calculating) return;
        running_.calculating = true;
        onCalculate();
        running_.calculating = false;
    }

protected:
    virtual void onCalculate() {}

private:
    struct Running {
        bool calculating = false;
    };
    RuntimeOnly<Running> running_;
};

}  // namespace hm
