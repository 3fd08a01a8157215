// The kinds of numbers the problems speak of ("primes", "one-digit odd numbers", "square numbers
// less than 50"), each with its members as the answers read it, and the other reading a careful
// reader might take (0 among the even numbers), so that a problem can be kept only when both
// readings give the same answer.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bank {

// Every number a problem names or works with stays below 100.
constexpr int largest_number = 99;

struct number_kind {
    std::string singular; // "odd prime"
    std::string plural;   // "odd primes"
    std::function<bool(int)> member;
    // The members under a reader's other reading, when there is one (0 taken as even, or as a
    // one-digit square); empty when the kind leaves no doubt.
    std::function<bool(int)> other_member;
    // The largest member of a kind with an end (one-digit, two-digit, less than 20); 0 when the
    // kind goes on for ever.
    int limit = 0;
    // The order has a meaning: "the third ..." and "consecutive ..." make sense.
    bool has_order = true;

    bool bounded() const { return limit > 0; }
    bool doubtful() const { return static_cast<bool>(other_member); }

    // The members up to the limit (or to largest_number): one list per reading, the answers'
    // reading first.
    const std::vector<std::vector<int>>& readings() const;
    const std::vector<int>& members() const { return readings().front(); }

    // Two kinds with the same members up to largest_number ask the same questions ("even
    // numbers" and "even counting numbers" too: where 0 would change the answer, the first is
    // never asked).
    std::string signature() const;

private:
    // Worked out when first asked, again if the limit has changed since.
    mutable std::vector<std::vector<int>> readings_;
    mutable int readings_limit_ = -1;
};

std::vector<number_kind> endless_kinds();
std::vector<number_kind> bounded_kinds();
// "primes less than 20" and the like, for the kinds that go on for ever.
std::vector<number_kind> kinds_below(const std::vector<int>& ends);

} // namespace bank
