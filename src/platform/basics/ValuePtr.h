// A shared pointer that copies as a value: a copy points at a copy of what the original points at.
// For a field that the running component may share with others (a global container's parameters, one
// set for every container of a key) but that a clone must own.
#pragma once
#include <memory>
#include <utility>

namespace hm {

template <class T>
class ValuePtr {
public:
    ValuePtr() : p_(std::make_shared<T>()) {}
    ValuePtr(const ValuePtr& other) : p_(std::make_shared<T>(*other.p_)) {}
    ValuePtr& operator=(const ValuePtr& other) {
        if (this != &other) p_ = std::make_shared<T>(*other.p_);
        return *this;
    }
    // Points at a value owned elsewhere from now on.
    ValuePtr& operator=(std::shared_ptr<T> shared) {
        if (shared) p_ = std::move(shared);
        return *this;
    }

    T& operator*() const { return *p_; }
    T* operator->() const { return p_.get(); }

private:
    std::shared_ptr<T> p_;
};

}  // namespace hm
