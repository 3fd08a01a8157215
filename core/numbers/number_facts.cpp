/*
 * Classifies integers by trial and counting, with no tables and no floating point. The square and
 * cube tests share one root search, and the composite test builds on the prime test. Numbers below
 * 1 come out as false, an empty list or 0.
 */
#include "core/numbers/number_facts.h"

namespace corvanta {

namespace {

// Small, exact integer roots: the numbers here stay far below where floating point would err.
int floor_root(int n, int power) {
    int root = 0;
    // Computed as long long, because the power one past the root can exceed int when n is near its
    // top.
    auto raised = [power](long long r) {
        long long value = 1;
        for (int i = 0; i < power; ++i)
            value *= r;
        return value;
    };
    while (raised(root + 1) <= n)
        ++root;
    return root;
}

} // namespace

bool is_odd(int n) {
    return n >= 1 && n % 2 == 1;
}

bool is_even(int n) {
    return n >= 1 && n % 2 == 0;
}

bool is_prime(int n) {
    if (n < 2)
        return false;
    // A divisor above the square root pairs with one below it: for 37 the loop ends after 6.
    for (int d = 2; d * d <= n; ++d) {
        if (n % d == 0)
            return false;
    }
    return true;
}

bool is_composite(int n) {
    return n > 1 && !is_prime(n);
}

bool is_square(int n) {
    if (n < 1)
        return false;
    const int root = floor_root(n, 2);
    return root * root == n;
}

bool is_cube(int n) {
    if (n < 1)
        return false;
    const int root = floor_root(n, 3);
    return root * root * root == n;
}

std::vector<int> factors_of(int n) {
    std::vector<int> factors;
    for (int d = 1; d <= n; ++d) {
        if (n % d == 0)
            factors.push_back(d);
    }
    return factors;
}

int factor_count(int n) {
    return static_cast<int>(factors_of(n).size());
}

int number_properties::count() const {
    return int(odd) + int(even) + int(prime) + int(composite) + int(square) + int(cube);
}

} // namespace corvanta
