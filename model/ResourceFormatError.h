// The error raised when a level, shuffle or sequence text (or its name) cannot be read.
#pragma once

#include <stdexcept>
#include <string>

namespace mavrel::model {

// Thrown by the parsing constructors and helpers of the model; the loaders catch it and turn it
// into a LoadProblem that names the resource, so one bad resource never stops the others.
class ResourceFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mavrel::model
