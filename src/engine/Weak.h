#pragma once

#include <memory>

namespace engine {

/// Base of objects that `Weak` can refer to. Unlike `std::weak_ptr` this works while the object is being constructed
/// and however it is owned.
class Watchable {
public:
    Watchable() = default;
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

    std::weak_ptr<const void> lifeToken() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

protected:
    ~Watchable() = default;

private:
    mutable std::shared_ptr<const void> token_;
};

/// A pointer that does not own its object and turns null when the object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : object_(&object), token_(object.lifeToken()) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
