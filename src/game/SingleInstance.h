#pragma once

#include "game/EngineNames.h"

namespace game {

/// Base of a component that the others reach as `T::Instance()`. That is the newest one created, and reads as
/// empty once it is destroyed. An override of `OnCreate` must call this one.
template <class T>
class SingleInstance : public Component {
public:
    static const Ref<T>& Instance() { return instance; }

    void OnCreate() override { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

}  // namespace game
