/*
 * Builds the kinds of numbers as pairs of wording and membership test, and turns a test into a
 * sorted list of members when one is asked for. The three builders at the end share one small
 * maker, and the bounded ones then set a limit on what it returns. That limit decides how far the
 * tests are run, so it has to be in place before the members are read. A kind open to doubt
 * carries a second test and so yields two lists, which callers compare before they trust an
 * answer.
 */
#include "number_kinds.h"

#include "core/numbers/number_facts.h"

#include <algorithm>

namespace bank {

using namespace corvanta;

const std::vector<std::vector<int>>& number_kind::readings() const {
    // The limit is the cache's only key: a changed limit rebuilds the lists, a changed test on a
    // kind already read does not. The stored limit starts at -1, so even an endless kind, with
    // limit 0, is worked out the first time. A rebuild also ends the life of references handed out
    // earlier.
    if (readings_limit_ == limit)
        return readings_;
    readings_limit_ = limit;
    // Endless kinds stop at 99, so their last member here is not a real largest one; callers ask
    // for a largest only of bounded kinds.
    const int end = bounded() ? limit : largest_number;
    std::vector<std::vector<int>>& lists = readings_;
    lists.clear();
    // The order matters: members() takes the first list, so the answers' reading has to be tested
    // first.
    for (const auto* test : {&member, &other_member}) {
        if (!*test)
            continue;
        std::vector<int> members;
        // Starts at 0 so that a second reading can include it. Counting up leaves each list
        // sorted, which the binary searches and the smallest and largest lookups in the catalogue
        // rely on.
        for (int n = 0; n <= end; ++n) {
            if ((*test)(n))
                members.push_back(n);
        }
        lists.push_back(std::move(members));
    }
    return lists;
}

std::string number_kind::signature() const {
    // Uses the first reading only. One-digit primes and primes less than 10 both give "2 3 5 7 ",
    // so a question asked of both is kept once. The space keeps 1 and 2 apart from 12.
    std::string text;
    for (const int n : members())
        text += std::to_string(n) + ' ';
    return text;
}

namespace {

bool counting(int n) {
    return n >= 1;
}
bool even_or_zero(int n) {
    return n == 0 || is_even(n);
}
bool non_prime(int n) {
    // Unlike the composite numbers, this takes in 1.
    return n >= 1 && !is_prime(n);
}
bool one_digit(int n) {
    return n >= 1 && n <= 9;
}
bool two_digit(int n) {
    return n >= 10 && n <= 99;
}

// Leaves the limit at 0, which means endless; a kind with an end needs it set afterwards.
number_kind kind(std::string singular, std::string plural, std::function<bool(int)> member,
                 std::function<bool(int)> other = {}) {
    number_kind k;
    k.singular = std::move(singular);
    k.plural = std::move(plural);
    k.member = std::move(member);
    k.other_member = std::move(other);
    return k;
}

} // namespace

// The catalogue picks out kinds by these exact singular names, so a changed wording also changes
// which templates use the kind. Order counts too: of two problems with the same meaning, the one
// added first stays.
std::vector<number_kind> endless_kinds() {
    return {
        kind("counting number", "counting numbers", counting),
        kind("odd number", "odd numbers", is_odd),
        // Is 0 even? The glossary starts at 2, but a careful child may count it.
        kind("even number", "even numbers", is_even, even_or_zero),
        kind("even counting number", "even counting numbers", is_even),
        kind("prime", "primes", is_prime),
        kind("composite number", "composite numbers", is_composite),
        kind("square number", "square numbers", is_square),
        kind("cube", "cubes", is_cube),
        kind("non-prime number", "non-prime numbers", non_prime,
             [](int n) { return n == 0 || non_prime(n); }),
        kind("odd prime", "odd primes", [](int n) { return is_odd(n) && is_prime(n); }),
        kind("odd composite number", "odd composite numbers",
             [](int n) { return is_odd(n) && is_composite(n); }),
        kind("even composite number", "even composite numbers",
             [](int n) { return is_even(n) && is_composite(n); }),
        kind("odd square number", "odd square numbers",
             [](int n) { return is_odd(n) && is_square(n); }),
        kind(
            "even square number", "even square numbers",
            [](int n) { return is_even(n) && is_square(n); },
            [](int n) { return n == 0 || (is_even(n) && is_square(n)); }),
    };
}

std::vector<number_kind> bounded_kinds() {
    auto within = [](std::function<bool(int)> range, std::function<bool(int)> test) {
        // Captures copies, because the returned test outlives this call.
        return [range, test](int n) { return range(n) && test(n); };
    };
    // 0 is a one-digit number to many readers, and it is even, square and cube.
    auto or_zero = [](std::function<bool(int)> test) {
        // Goes around the whole range test, not inside it: one_digit refuses 0, so an inner zero
        // would never get through.
        return [test](int n) { return n == 0 || test(n); };
    };
    std::vector<number_kind> kinds = {
        kind("one-digit counting number", "one-digit counting numbers", one_digit),
        kind("one-digit prime", "one-digit primes", within(one_digit, is_prime)),
        kind("one-digit odd number", "one-digit odd numbers", within(one_digit, is_odd)),
        kind("one-digit even number", "one-digit even numbers", within(one_digit, is_even),
             or_zero(within(one_digit, is_even))),
        kind("one-digit composite number", "one-digit composite numbers",
             within(one_digit, is_composite)),
        kind("one-digit square number", "one-digit square numbers", within(one_digit, is_square),
             or_zero(within(one_digit, is_square))),
        kind("one-digit non-prime number", "one-digit non-prime numbers",
             within(one_digit, non_prime), or_zero(within(one_digit, non_prime))),
        kind("two-digit number", "two-digit numbers", two_digit),
        kind("two-digit prime", "two-digit primes", within(two_digit, is_prime)),
        kind("two-digit odd number", "two-digit odd numbers", within(two_digit, is_odd)),
        kind("two-digit even number", "two-digit even numbers", within(two_digit, is_even)),
        kind("two-digit composite number", "two-digit composite numbers",
             within(two_digit, is_composite)),
        kind("two-digit square number", "two-digit square numbers", within(two_digit, is_square)),
        kind("two-digit cube", "two-digit cubes", within(two_digit, is_cube)),
    };
    // Without this the kinds would count as endless and get no "largest" or "number of" problems.
    // Any name that does not begin with "one-digit" gets 99.
    for (number_kind& k : kinds)
        k.limit = k.singular.starts_with("one-digit") ? 9 : 99;
    return kinds;
}

std::vector<number_kind> kinds_below(const std::vector<int>& ends) {
    std::vector<number_kind> kinds;
    // Kinds of two words or more read badly with an end added ("odd square numbers less than
    // 10").
    const std::vector<std::string> plain_kinds = {"odd number",       "even number",   "prime",
                                                  "composite number", "square number", "cube",
                                                  "non-prime number"};
    // Follows the order of endless_kinds, and within a kind the order of the ends given.
    for (const number_kind& base : endless_kinds()) {
        if (std::find(plain_kinds.begin(), plain_kinds.end(), base.singular) == plain_kinds.end())
            continue;
        for (const int end : ends) {
            // The copy keeps the second test, so "even numbers less than 20" is still read both
            // with and without 0.
            number_kind k = base;
            const std::string tail = " less than " + std::to_string(end);
            k.singular += tail;
            k.plural += tail;
            // Less than 20 means a largest candidate of 19. An end has to be at least 2, since 1
            // would give limit 0 and make the kind endless.
            k.limit = end - 1;
            kinds.push_back(std::move(k));
        }
    }
    return kinds;
}

} // namespace bank
