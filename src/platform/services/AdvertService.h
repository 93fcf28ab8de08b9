// The rewarded-video advert service: initialise once, ask whether it and a placement are ready, load and
// show a placement, and hear back through listeners (ready, error, start, finish).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

// Only Ready lets a placement be shown.
enum class PlacementState { Ready = 0, NotAvailable = 1, Disabled = 2, Waiting = 3, NoFill = 4 };
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

// "Ready", "NotAvailable", ...; the number for a value outside the list.
std::string placementStateName(PlacementState state);
std::string showResultName(ShowResult result);

class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void onAdvertReady(const std::string& placementId) = 0;
    virtual void onAdvertError(const std::string& message) = 0;
    virtual void onAdvertStart(const std::string& placementId) = 0;
    virtual void onAdvertFinish(const std::string& placementId, ShowResult result) = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    // The service as a whole: initialised and able to serve adverts.
    virtual bool isReady() const = 0;
    virtual PlacementState placementState(const std::string& placementId) const = 0;
    virtual void load(const std::string& placementId) = 0;
    virtual void show(const std::string& placementId) = 0;
    // Listeners are held weakly: one that has gone is skipped. The same listener added again is kept once.
    virtual void addListener(std::weak_ptr<AdvertListener> listener) = 0;
    // Whether adverts may be chosen by the advertising identifier, as the player answered the system's
    // question; until an answer comes, they may not.
    virtual void useAdvertisingId(bool allowed) = 0;
};

// The listeners of a service, held weakly, each once, in the order they were added.
class AdvertListenerList {
public:
    void add(std::weak_ptr<AdvertListener> listener) {
        auto l = listener.lock();
        if (!l) return;
        for (auto& w : listeners_)
            if (w.lock() == l) return;
        listeners_.push_back(std::move(listener));
    }
    // Calls fn with every listener still alive; listeners added meanwhile wait for the next call.
    template <class Fn>
    void each(Fn&& fn) {
        std::erase_if(listeners_, [](auto& w) { return w.expired(); });
        auto copy = listeners_;
        for (auto& w : copy)
            if (auto l = w.lock()) fn(*l);
    }
    size_t size() const { return listeners_.size(); }

private:
    std::vector<std::weak_ptr<AdvertListener>> listeners_;
};

}  // namespace hm
