// Facts about counting numbers: the properties the game classifies numbers by and their factors.
// The game counts from 1, as its glossary does, so 0 and negative numbers have none of the
// properties.
#pragma once

#include <vector>

namespace corvanta {

bool is_odd(int n);
bool is_even(int n);
bool is_prime(int n);     // exactly two factors
bool is_composite(int n); // more than two factors
bool is_square(int n);    // 1, 4, 9, ...
bool is_cube(int n);      // 1, 8, 27, ...

// The counting numbers that divide n evenly, in increasing order; none for n below 1.
std::vector<int> factors_of(int n);
int factor_count(int n);

// The six properties of the game's property boxes.
struct number_properties {
    bool odd = false;
    bool even = false;
    bool prime = false;
    bool composite = false;
    bool square = false;
    bool cube = false;

    int count() const;
    bool operator==(const number_properties&) const = default;
};

} // namespace corvanta
