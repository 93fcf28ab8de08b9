// A routine: a coroutine that runs on the main thread up to its first wait, and on from there each time
// its owner resumes it (once per frame, from the owner's update). `co_await NextFrame{}` waits a frame.
// The owner holds it; destroying the routine abandons it where it waits.
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace hm {

class Routine {
public:
    struct promise_type {
        std::exception_ptr failure;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Starting a routine runs it at once, as far as its first wait.
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Runs the routine on to its next wait or its end. A failure inside it is thrown from here, once.
    void resume() {
        if (done()) return;
        handle_.resume();
        rethrow();
    }
    // A failure before the first wait, thrown from here once.
    void rethrow() {
        if (handle_ && handle_.promise().failure) std::rethrow_exception(std::exchange(handle_.promise().failure, nullptr));
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// Waits until the owner next resumes the routine: the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

}  // namespace hm
