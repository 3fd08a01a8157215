// Facts about counting numbers: the properties the game classifies numbers by, their factors, and
// the n-th member of each kind. The game counts from 1, as its glossary does, so 0 and negative
// numbers have none of the properties.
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
number_properties properties_of(int n);

// The n-th member, counting from 1 (the first prime is 2, the first composite number 4, the first
// square and the first cube 1); 0 for n below 1.
int nth_prime(int n);
int nth_composite(int n);
int nth_square(int n);
int nth_cube(int n);

} // namespace corvanta
