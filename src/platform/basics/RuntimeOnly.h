// The working state of a running component (whom it listens to, what it is doing now, its owner) as
// opposed to its authored fields. A copy starts from T's defaults, so a clone made with the class's
// plain copy carries exactly its declared fields and none of the original's running state.
//
// A component keeps such members together: `struct Running { int clickedId = 0; ... };
// RuntimeOnly<Running> running_;`, or wraps a single one of class type (`RuntimeOnly<Signal<>> onClick;`).
#pragma once
namespace hm {

template <class T>
class RuntimeOnly : public T {
public:
    RuntimeOnly() = default;
    RuntimeOnly(const RuntimeOnly&) : T() {}
    RuntimeOnly(RuntimeOnly&&) : T() {}
    RuntimeOnly& operator=(const RuntimeOnly&) { return *this; }
    RuntimeOnly& operator=(RuntimeOnly&&) { return *this; }
};

}  // namespace hm
