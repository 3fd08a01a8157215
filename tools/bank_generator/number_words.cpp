/*
 * Spells 1 to 99 by table lookup, splitting numbers from 20 up into tens and units; the catalogue
 * builds its reverse lookup from these same words, so they must stay lower case and distinct.
 */
#include "number_words.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace bank {

namespace {

// Indexed by the number itself; the blank at 0 keeps positions aligned and is never read, since
// check rejects 0 and round tens skip it.
constexpr std::array<const char*, 20> units = {
    "",         "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> tens = {"",      "",      "twenty",  "thirty", "forty",
                                              "fifty", "sixty", "seventy", "eighty", "ninety"};

constexpr std::array<const char*, 20> unit_places = {
    "",           "first",     "second",    "third",       "fourth",     "fifth",     "sixth",
    "seventh",    "eighth",    "ninth",     "tenth",       "eleventh",   "twelfth",   "thirteenth",
    "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
constexpr std::array<const char*, 10> ten_places = {
    "",         "",         "twentieth",  "thirtieth", "fortieth",
    "fiftieth", "sixtieth", "seventieth", "eightieth", "ninetieth"};

void check(int n) {
    if (n < 1 || n > 99)
        throw std::out_of_range("number words cover 1 to 99");
}

} // namespace

std::string cardinal(int n) {
    check(n);
    if (n < 20)
        return units[n];
    std::string word = tens[n / 10];
    if (n % 10 != 0)
        word += std::string("-") + units[n % 10];
    return word;
}

std::string ordinal(int n) {
    check(n);
    if (n < 20)
        return unit_places[n];
    // Only the last word turns ordinal: 40 gives "fortieth", while 43 joins "forty" and "third"
    // into "forty-third".
    if (n % 10 == 0)
        return ten_places[n / 10];
    return std::string(tens[n / 10]) + "-" + unit_places[n % 10];
}

std::string digits(int n) {
    return std::to_string(n);
}

std::string sentence_case(std::string text) {
    // Empty text comes back unchanged; the unsigned char cast keeps a negative char out of
    // toupper, where it would be undefined.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace bank
