#pragma once

// The run-time library's pseudo-random numbers in the range the program
// expects: 0 .. kRandMax (32767), drawn from the C library's generator.
namespace platform {

constexpr int kRandMax = 32767;

int rand();
void srand(unsigned seed);

}  // namespace platform
