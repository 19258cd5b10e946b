#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

/// Base of everything that a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// Expires when this object is gone.
    std::weak_ptr<void> Lifetime() const { return lifetime; }

protected:
    ~Referable() = default;

private:
    std::shared_ptr<void> lifetime = std::make_shared<char>();
};

/// A pointer that reads as empty once its target is gone. Using an empty one throws, so a mistake
/// ends one callback instead of the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* pointer) : target(pointer), lifetime(pointer ? pointer->Lifetime() : std::weak_ptr<void>()) {}
    Ref(T& object) : Ref(&object) {}

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (lifetime.expired()) throw std::logic_error("use of a missing or destroyed object");
        return *target;
    }

private:
    T* target = nullptr;
    std::weak_ptr<void> lifetime;
};

}  // namespace engine
