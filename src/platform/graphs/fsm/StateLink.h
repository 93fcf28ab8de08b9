// A link from a behaviour's state to another state of the same machine, authored by the target's name
// (`nextState: Count`), or `<previous>` for the state the machine was in before the current one. An
// empty link leads nowhere and following it does nothing.
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace hm {

struct StateLink;

// Walks a behaviour's fields and collects its links with their field paths, for the load check.
class StateLinkCollector final : public FieldPathWalker {
public:
    struct Found {
        std::string field;
        const StateLink* link;
    };
    std::vector<Found> found;
    void offer(const StateLink& link) { found.push_back({path(), &link}); }
};

struct StateLink {
    // Back to the state the machine came from; a behaviour shared by several states returns to each caller.
    static constexpr const char* kPrevious = "<previous>";
    std::string to;

    template <class F> void fields(F& f) {
        f("to", to, "the state's name, or <previous> for the state before");
        if constexpr (std::is_polymorphic_v<F>)
            if (auto* c = dynamic_cast<StateLinkCollector*>(&f)) c->offer(*this);
    }
    bool empty() const { return to.empty(); }
    bool previous() const { return to == kPrevious; }
};

}  // namespace hm
