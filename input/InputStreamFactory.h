// A process-wide registry of input streams by name, for code that wants streams without a listener.
#pragma once

#include <string>

#include "input/InputStream.h"

namespace mavrel::input {

class InputStreamFactory {
 public:
  // The stream stored for `name`, created on first request.
  static InputStream& GetInputStream(const std::string& name);
  static void Clear();
  static bool Has(const std::string& name);
};

}  // namespace mavrel::input
