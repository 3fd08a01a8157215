// Numbers as the problem texts write them: counts and places in words, values in digits.
#pragma once

#include <string>

namespace bank {

// "two", "twenty-five"; 1 to 99.
std::string cardinal(int n);

// "first", "twenty-third"; 1 to 99.
std::string ordinal(int n);

std::string digits(int n);

// The text with its first letter made a capital.
std::string sentence_case(std::string text);

} // namespace bank
