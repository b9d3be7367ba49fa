// Readable names of C++ types, for log lines and error messages.
#pragma once

#include <string>
#include <string_view>

namespace mavrel::util {

// The qualified name of T as the compiler spells it, e.g. "mavrel::game::GameController".
template <class T>
std::string QualifiedTypeName() {
  std::string_view f = __PRETTY_FUNCTION__;
  size_t start = f.find("T = ") + 4;
  size_t end = f.find_first_of(";]", start);
  return std::string(f.substr(start, end - start));
}

// The type's own name without its namespaces, e.g. "GameController".
template <class T>
std::string SimpleTypeName() {
  std::string q = QualifiedTypeName<T>();
  size_t colon = q.rfind("::");
  return colon == std::string::npos ? q : q.substr(colon + 2);
}

// The name shown by the missing-singleton error: the game's own type name.
template <class T>
std::string FullTypeName() {
  return SimpleTypeName<T>();
}

}  // namespace mavrel::util
