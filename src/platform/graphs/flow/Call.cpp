#include "platform/graphs/flow/Call.h"

#include "platform/graphs/flow/Flowchart.h"

namespace hm {

void Call::onEnter() {
    Flowchart* f = flowchart();
    switch (mode) {
        case CallMode::Stop:
            // This block ends first, so a block may call itself to start over.
            continueAt(int(f->blocks[size_t(f->runOf(*this)->block)].commands.size()));
            f->executeBlock(block);
            break;
        case CallMode::Continue:
            f->executeBlock(block);
            continueFlow();
            break;
        case CallMode::WaitUntilFinished: {
            std::weak_ptr<Component> self = weak_from_this();
            // A block that finishes at once continues this one at once; one that cannot start is not waited for.
            if (!f->executeBlock(block, [self] {
                    if (auto c = self.lock()) static_cast<Call*>(c.get())->continueFlow();
                }))
                continueFlow();
            break;
        }
    }
}

}  // namespace hm
