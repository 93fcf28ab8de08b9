// A link from a behaviour's state to another state of the same machine, authored by the target's name
// (`nextState: Count`), or `<previous>` for the state the machine was in before the current one. An
// empty link leads nowhere and following it does nothing.
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "platform/FieldVisitor.h"

namespace hm {

struct StateLink;

// Walks a behaviour's fields and collects its links with their field paths, for the load check.
class StateLinkCollector final : public FieldWalker {
public:
    struct Found {
        std::string field;
        const StateLink* link;
    };
    std::vector<Found> found;
    void offer(const StateLink& link) { found.push_back({path(), &link}); }

    void visit(const char* name, ListSlot& list) override {
        names_.push_back(name);
        for (size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
        names_.pop_back();
    }
    void visit(const char* name, StructSlot& record) override {
        names_.push_back(name);
        record.visitFields(*this);
        names_.pop_back();
    }

private:
    std::string path() const {
        std::string p;
        for (auto& n : names_) p += (p.empty() || n[0] == '[') ? n : "." + n;
        return p;
    }
    std::vector<std::string> names_;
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
