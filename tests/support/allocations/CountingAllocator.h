// The heap allocations a program has made: the global allocation functions of a program that links
// this (the allocation tests of input and model, the drawing benchmark) count every allocation, so a
// stretch of work can be checked or measured by the difference of two counts. Linked only where it
// is needed: elsewhere, and under the sanitizers, the allocation functions stay the library's own.
#pragma once

namespace mavrel::testsupport {

// The allocations made so far by every thread of the program.
long AllocationCount();

}  // namespace mavrel::testsupport
