#include "input/InputStreamFactory.h"

#include <map>
#include <memory>

namespace mavrel::input {

namespace {
std::map<std::string, std::unique_ptr<InputStream>>& Registry() {
  static auto* registry = new std::map<std::string, std::unique_ptr<InputStream>>();
  return *registry;
}
}  // namespace

InputStream& InputStreamFactory::GetInputStream(const std::string& name) {
  auto& slot = Registry()[name];
  if (!slot) slot = std::make_unique<InputStream>();
  return *slot;
}

void InputStreamFactory::Clear() { Registry().clear(); }

bool InputStreamFactory::Has(const std::string& name) { return Registry().count(name) > 0; }

}  // namespace mavrel::input
