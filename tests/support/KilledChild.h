// Runs a piece of work in a child process and kills the child with SIGKILL the moment the work is
// done, as a crash or a killed app would end it, so a test can check what survived on disk.
#pragma once

#include <functional>

namespace mavrel::testsupport {

// True when the child finished `work` (which returned true) and then died by the signal.
bool RunThenGetKilled(const std::function<bool()>& work);

}  // namespace mavrel::testsupport
