// Fuzzes the reader of the game's addresses: whatever it takes as the homepage passes the address
// check that the rating prompt relies on before handing it to the browser.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "services/GameLinks.h"

using namespace mavrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  services::GameLinks::Load(fuzz::AsText(data, size));
  const std::string& homepage = services::GameLinks::Homepage();
  if (!homepage.empty() && !services::GameLinks::AddressProblem(homepage).empty()) std::abort();
  if (homepage.empty() == services::GameLinks::Problems().empty()) std::abort();
  return 0;
}
