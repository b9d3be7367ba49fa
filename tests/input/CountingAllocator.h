// The number of heap allocations this test program has made so far.
#pragma once

namespace mavrel::input::testing {
long AllocationCount();
}
