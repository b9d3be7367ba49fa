// A settable holder of one value, so rule thresholds can change after the rules were made.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace mavrel::input {

template <class T>
class Container {
 public:
  using ValueType = T;
  using Provider = std::function<T()>;

  T value{};

  virtual ~Container() = default;

  // A new container of class C holding `value`.
  template <class C = Container>
  static std::shared_ptr<C> Instance(typename C::ValueType value) {
    auto c = std::make_shared<C>();
    c->Set(value);
    return c;
  }
  Container& Set(T v) {
    value = v;
    return *this;
  }
  T Get() const { return value; }

  // A provider that reads the container's current value at every call.
  static Provider ProviderOf(std::shared_ptr<const Container> container) {
    return [container] { return container->Get(); };
  }
};

class IntContainer : public Container<int32_t> {};
class FloatContainer : public Container<float> {};

}  // namespace mavrel::input
