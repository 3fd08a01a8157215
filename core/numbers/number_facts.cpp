#include "core/numbers/number_facts.h"

namespace corvanta {

namespace {

// Small, exact integer roots: the numbers here stay far below where floating point would err.
int floor_root(int n, int power) {
    int root = 0;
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

template <typename Predicate> int nth_where(int n, Predicate member) {
    if (n < 1)
        return 0;
    for (int candidate = 1;; ++candidate) {
        if (member(candidate) && --n == 0)
            return candidate;
    }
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

number_properties properties_of(int n) {
    return {is_odd(n), is_even(n), is_prime(n), is_composite(n), is_square(n), is_cube(n)};
}

int nth_prime(int n) {
    return nth_where(n, is_prime);
}

int nth_composite(int n) {
    return nth_where(n, is_composite);
}

int nth_square(int n) {
    return n < 1 ? 0 : n * n;
}

int nth_cube(int n) {
    return n < 1 ? 0 : n * n * n;
}

} // namespace corvanta
