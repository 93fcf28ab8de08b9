// A list of callbacks to call when something happens (a button pressed, an object tapped).
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace hm {

template <class... Args>
class Signal {
public:
    using Slot = std::function<void(Args...)>;
    int subscribe(Slot slot) {
        slots_.emplace_back(next_, std::move(slot));
        return next_++;
    }
    void unsubscribe(int id) {
        std::erase_if(slots_, [id](auto& s) { return s.first == id; });
    }
    // Slots may subscribe or unsubscribe while we call: walk a copy.
    void emit(Args... args) const {
        auto copy = slots_;
        for (auto& [id, slot] : copy) slot(args...);
    }
    bool empty() const { return slots_.empty(); }

private:
    std::vector<std::pair<int, Slot>> slots_;
    int next_ = 1;
};

}  // namespace hm
