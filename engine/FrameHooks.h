// Which per-frame hooks a component class overrides, known when it is added: the scene steps every
// frame only the components that have something to do in a frame (the active ones), so a frame
// costs what moves, not the size of the tree.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/Component.h"

namespace mavrel::engine {

enum FrameHook : uint8_t {
  FIXED_UPDATE_HOOK = 1,
  UPDATE_HOOK = 2,
  LATE_UPDATE_HOOK = 4,
};

namespace detail {
// The hook is `Component`'s own when naming it on T gives a member of Component; a hook that T
// overrides (or hides, or keeps out of reach) counts as overridden, which is always safe.
template <class T>
constexpr bool OwnFixedUpdate() {
  if constexpr (requires { &T::OnFixedUpdate; })
    return !std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool OwnUpdate() {
  if constexpr (requires { &T::OnUpdate; })
    return !std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool OwnLateUpdate() {
  if constexpr (requires { &T::OnLateUpdate; })
    return !std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>;
  else
    return true;
}
}  // namespace detail

template <class T>
constexpr uint8_t FrameHooksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<uint8_t>((detail::OwnFixedUpdate<T>() ? FIXED_UPDATE_HOOK : 0) |
                              (detail::OwnUpdate<T>() ? UPDATE_HOOK : 0) |
                              (detail::OwnLateUpdate<T>() ? LATE_UPDATE_HOOK : 0));
}

}  // namespace mavrel::engine
