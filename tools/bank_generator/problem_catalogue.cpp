#include "problem_catalogue.h"

#include "number_kinds.h"
#include "number_words.h"

#include "core/numbers/clue_words.h"
#include "core/numbers/number_facts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace bank {

using namespace corvanta;

namespace {

// ---------------------------------------------------------------------------------------------
// Reading numbers back out of a text, so that every number a text names counts toward its range.

const std::unordered_map<std::string, int>& number_word_values() {
    static const std::unordered_map<std::string, int> values = [] {
        std::unordered_map<std::string, int> words;
        for (int n = 1; n <= largest_number; ++n) {
            words[cardinal(n)] = n;
            words[ordinal(n)] = n;
        }
        words["zero"] = 0;
        words["hundred"] = 100;
        return words;
    }();
    return values;
}

bool is_letter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool is_digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The clue scan also finds its words inside others ("seven" holds "even"); a child would then
// read the definition of even numbers beside a problem about seven.
bool has_stray_clue(const std::string& text) {
    for (const std::string& word : clue_words()) {
        for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            if (at > 0 && is_letter(text[at - 1]))
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// What a computation gives: the answer and the largest number it worked with.

struct outcome {
    outcome(int value, int largest, std::vector<int> numbers = {})
        : answer(value), top(largest), chosen(std::move(numbers)) {}

    int answer = 0;
    int top = 0;
    std::vector<int> chosen; // the numbers that give the answer, where there are several
};

// The outcome on every reading of the kind, kept only when all readings give the same answer.
template <typename Compute>
std::optional<outcome> agreed(const number_kind& kind, Compute compute) {
    std::optional<outcome> first;
    for (const std::vector<int>& members : kind.readings()) {
        const std::optional<outcome> result = compute(members);
        if (!result)
            return std::nullopt;
        if (!first)
            first = result;
        else if (result->answer != first->answer)
            return std::nullopt;
    }
    return first;
}

std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers)
        text += std::to_string(n) + ' ';
    return text;
}

// The first `count` members (and one more, when there is one) tell a place in a sequence apart.
std::string place_meaning(const std::vector<int>& members, std::size_t count) {
    const std::size_t shown = std::min(members.size(), count + 1);
    return "place " + std::to_string(count) + ": " +
           joined(std::vector<int>(members.begin(), members.begin() + shown));
}

// ---------------------------------------------------------------------------------------------
// The catalogue: every template adds here; the checks that make a text fit for a child are here
// once.

class catalogue {
public:
    void add(const std::string& phrase, int answer, int top, int difficulty,
             const std::string& family, const std::string& meaning,
             std::vector<std::string> parts = {}) {
        if (answer < 0 || answer > largest_number || top > largest_number ||
            phrase.size() + 1 > longest_text)
            return;
        const std::string text = sentence_case(phrase) + ".";
        if (texts_.contains(text) || text.find('"') != std::string::npos || has_stray_clue(text))
            return;
        for (const int n : numbers_named_in(text)) {
            if (n < 1)
                return;
            top = std::max(top, n);
        }
        top = std::max(top, answer);
        // Templates split into several families for the layout's sake ("whose" and "whose
        // consecutive") still ask one question once.
        const std::string template_name = family.substr(0, family.find(' '));
        if (top > largest_number || !meanings_.insert(template_name + "|" + meaning).second)
            return;
        texts_.insert(text);
        problems_.push_back(
            {text, answer, top, std::clamp(difficulty, 1, 3), family, std::move(parts)});
    }

    std::vector<problem> take() { return std::move(problems_); }

private:
    std::vector<problem> problems_;
    std::unordered_set<std::string> texts_;
    std::unordered_set<std::string> meanings_;
};

// ---------------------------------------------------------------------------------------------
// Named numbers: "the third prime", "the largest one-digit square number", "the number of
// factors of 12". Each is a problem of its own and a part of sums, products and the like.

struct named_number {
    std::string phrase;
    int value = 0;
    int top = 0;
    int difficulty = 1;
    std::string family;
    std::string meaning;
    // Short and plain enough to stand inside a sum or a product.
    bool part = true;
};

bool below_kind(const number_kind& kind) {
    return kind.singular.find(" less than ") != std::string::npos;
}

// Two-digit kinds and those with an end above 10 ask for more than the one-digit facts.
bool reaches_far(const number_kind& kind) {
    return kind.singular.starts_with("two-digit") || below_kind(kind);
}

void add_places(std::vector<named_number>& named, const number_kind& kind) {
    // "The third prime less than 20" is only the third prime, "the fifth counting number" only
    // 5, and "the fifth one-digit odd number" better asked as the largest one.
    if (!kind.has_order || below_kind(kind) || kind.singular == "counting number" ||
        kind.singular.starts_with("one-digit") || kind.singular == "two-digit number")
        return;
    // Far places are counting, not thinking; the primes are worth knowing further.
    const int last_place = kind.singular == "prime" ? 15 : 10;
    for (int place = 1; place <= last_place; ++place) {
        const auto result = agreed(kind, [place](const std::vector<int>& members) {
            if (members.size() < std::size_t(place))
                return std::optional<outcome>();
            return std::optional<outcome>(outcome{members[place - 1], members[place - 1]});
        });
        if (!result)
            continue;
        int difficulty = place <= 3 ? 1 : place <= 6 ? 2 : 3;
        if (reaches_far(kind))
            ++difficulty;
        named.push_back({"the " + ordinal(place) + " " + kind.singular, result->answer,
                         std::max(place, result->top), difficulty, "place",
                         place_meaning(kind.members(), std::size_t(place)), place <= 10});
    }
}

void add_ends(std::vector<named_number>& named, const number_kind& kind) {
    const auto smallest = agreed(kind, [](const std::vector<int>& members) {
        if (members.empty())
            return std::optional<outcome>();
        return std::optional<outcome>(outcome{members.front(), members.front()});
    });
    const int difficulty = reaches_far(kind) ? 2 : 1;
    if (smallest && !below_kind(kind))
        named.push_back({"the smallest " + kind.singular, smallest->answer, smallest->top,
                         difficulty, "place", place_meaning(kind.members(), 1)});
    if (!kind.bounded())
        return;
    const auto largest = agreed(kind, [](const std::vector<int>& members) {
        if (members.empty())
            return std::optional<outcome>();
        return std::optional<outcome>(outcome{members.back(), members.back()});
    });
    if (largest)
        named.push_back({"the largest " + kind.singular, largest->answer, largest->top, difficulty,
                         "place", "last of " + kind.signature()});
}

// "the smallest prime greater than 20", "the largest square number less than 50".
void add_neighbours(std::vector<named_number>& named, const number_kind& kind) {
    // The next odd or even number is only one or two on; these kinds make a child look.
    const std::vector<std::string> worth_it = {
        "prime",     "composite number",     "square number",    "cube",
        "odd prime", "odd composite number", "odd square number"};
    if (std::find(worth_it.begin(), worth_it.end(), kind.singular) == worth_it.end())
        return;
    for (int n = 2; n <= largest_number - 1; ++n) {
        const auto above = agreed(kind, [n](const std::vector<int>& members) {
            const auto at = std::upper_bound(members.begin(), members.end(), n);
            if (at == members.end())
                return std::optional<outcome>();
            return std::optional<outcome>(outcome{*at, *at});
        });
        if (above)
            named.push_back({"the smallest " + kind.singular + " greater than " + digits(n),
                             above->answer, std::max(n, above->top), n <= 10 ? 2 : 3, "neighbour",
                             "above " + std::to_string(n) + " " + kind.signature(), false});
    }
}

void add_powers(std::vector<named_number>& named) {
    for (int n = 2; n * n <= largest_number; ++n)
        named.push_back({"the square of " + digits(n), n * n, n * n, n <= 5 ? 1 : 2, "power",
                         "square " + std::to_string(n), false});
    for (int n = 2; n * n * n <= largest_number; ++n)
        named.push_back({"the cube of " + digits(n), n * n * n, n * n * n, 2, "power",
                         "cube " + std::to_string(n), false});
}

int largest_prime_factor(int n) {
    int largest = 1;
    for (const int f : factors_of(n)) {
        if (is_prime(f))
            largest = f;
    }
    return largest;
}

int smallest_prime_factor(int n) {
    for (const int f : factors_of(n)) {
        if (is_prime(f))
            return f;
    }
    return 1;
}

void add_factor_facts(std::vector<named_number>& named) {
    for (int n = 2; n <= largest_number; ++n) {
        const std::vector<int> factors = factors_of(n);
        const std::string of = " of " + digits(n);
        const int hard = n <= 12 ? 1 : n <= 40 ? 2 : 3;
        named.push_back({"the number of factors" + of, int(factors.size()), n, hard + 1, "factors",
                         "count " + std::to_string(n), n <= 30});
        const int sum = std::accumulate(factors.begin(), factors.end(), 0);
        if (sum <= largest_number)
            named.push_back({"the sum of the factors" + of, sum, std::max(n, sum), hard + 1,
                             "factors", "sum " + std::to_string(n), false});
        // Of 8 or 25, the one prime factor is both the largest and the smallest.
        const bool two_primes = smallest_prime_factor(n) != largest_prime_factor(n);
        if (is_composite(n) && two_primes)
            named.push_back({"the largest prime factor" + of, largest_prime_factor(n), n, hard + 1,
                             "factors", "largest prime " + std::to_string(n), n <= 30});
        if (is_composite(n)) {
            named.push_back({"the largest factor" + of + " that is less than " + digits(n),
                             factors[factors.size() - 2], n, hard + 1, "factors",
                             "largest proper " + std::to_string(n), false});
        }
        if (is_composite(n) && is_odd(n) && two_primes)
            named.push_back({"the smallest prime factor" + of, smallest_prime_factor(n), n,
                             hard + 1, "factors", "smallest prime " + std::to_string(n), n <= 30});
        if (is_even(n) && n >= 6) {
            int odd_factors = 0;
            int largest_odd = 1;
            for (const int f : factors) {
                if (is_odd(f)) {
                    ++odd_factors;
                    largest_odd = f;
                }
            }
            named.push_back({"the largest odd factor" + of, largest_odd, n, hard + 1, "factors",
                             "largest odd " + std::to_string(n), n <= 30});
            named.push_back({"the number of odd factors" + of, odd_factors, n, hard + 2, "factors",
                             "odd count " + std::to_string(n), false});
            named.push_back({"the number of even factors" + of, int(factors.size()) - odd_factors,
                             n, hard + 2, "factors", "even count " + std::to_string(n), false});
        }
    }
    for (int a = 4; a <= 60; ++a) {
        for (int b = a + 1; b <= largest_number; ++b) {
            const int common = std::gcd(a, b);
            // A common factor of 2 between two large even numbers is only a matter of evenness.
            if (common < 2 || common == a || (common == 2 && b > 20))
                continue;
            const std::string pair = digits(a) + " and " + digits(b);
            const std::string key = std::to_string(a) + " " + std::to_string(b);
            named.push_back({"the largest common factor of " + pair, common, b, b <= 30 ? 2 : 3,
                             "common factors", "largest " + key, false});
            named.push_back({"the number of common factors of " + pair, factor_count(common), b, 3,
                             "common factors", "count " + key, false});
        }
    }
}

// "the number of one-digit primes", "the number of primes between 20 and 30".
void add_counts(std::vector<named_number>& named, const std::vector<number_kind>& kinds) {
    for (const number_kind& kind : kinds) {
        if (!kind.bounded())
            continue;
        const auto count = agreed(kind, [](const std::vector<int>& members) {
            if (members.empty())
                return std::optional<outcome>();
            return std::optional<outcome>(outcome{int(members.size()), members.back()});
        });
        if (count)
            named.push_back({"the number of " + kind.plural, count->answer, count->top,
                             reaches_far(kind) ? 3 : 2, "count", "all " + kind.signature(), false});
    }
}

void add_counts_between(std::vector<named_number>& named, const number_kind& kind) {
    if (kind.bounded())
        return;
    // Counting the odd numbers from 27 to 87 is a chore, not a problem; sparse kinds may span
    // further.
    const bool dense = kind.singular == "odd number" || kind.singular == "even number" ||
                       kind.singular == "even counting number" ||
                       kind.singular == "composite number" || kind.singular == "non-prime number" ||
                       kind.singular == "counting number";
    const int widest = dense ? 12 : 30;
    for (int low = 2; low <= largest_number; ++low) {
        for (int high = low + 3; high <= std::min(largest_number, low + widest); ++high) {
            // Whether the ends count would be a second answer: ends that are not members settle
            // it.
            const auto count = agreed(kind, [low, high](const std::vector<int>& members) {
                const bool end_in = std::binary_search(members.begin(), members.end(), low) ||
                                    std::binary_search(members.begin(), members.end(), high);
                if (end_in)
                    return std::optional<outcome>();
                const auto first = std::upper_bound(members.begin(), members.end(), low);
                const auto last = std::lower_bound(members.begin(), members.end(), high);
                return std::optional<outcome>(outcome{int(last - first), high});
            });
            if (!count)
                continue;
            const std::string range = digits(low) + " and " + digits(high);
            named.push_back({"the number of " + kind.plural + " between " + range, count->answer,
                             count->top, high <= 25 ? 2 : 3, "between",
                             "count " + range + " " + kind.signature(), false});
            if (count->answer == 1) {
                const auto members = kind.members();
                const int only = *std::upper_bound(members.begin(), members.end(), low);
                named.push_back({"the only " + kind.singular + " between " + range, only, high,
                                 high <= 25 ? 2 : 3, "between",
                                 "only " + range + " " + kind.signature(), false});
            }
        }
    }
}

// "the smallest number with exactly four factors".
void add_factor_counts(std::vector<named_number>& named) {
    struct range {
        std::string singular, plural;
        int low, high;
        int step; // 2 for odd and even numbers
        bool largest;
    };
    const std::vector<range> ranges = {
        {"number", "", 1, largest_number, 1, false},
        {"odd number", "", 1, largest_number, 2, false},
        {"even counting number", "", 2, largest_number, 2, false},
        {"one-digit counting number", "one-digit counting numbers", 1, 9, 1, true},
        {"two-digit number", "two-digit numbers", 10, 99, 1, true},
    };
    for (const range& r : ranges) {
        for (int count = 2; count <= 12; ++count) {
            std::vector<int> found;
            for (int n = r.low; n <= r.high; n += r.step) {
                if (factor_count(n) == count)
                    found.push_back(n);
            }
            if (found.empty())
                continue;
            const std::string exactly = " with exactly " + cardinal(count) + " factors";
            const std::string key = r.singular + " " + std::to_string(count);
            const int hard = count <= 4 ? 2 : 3;
            named.push_back({"the smallest " + r.singular + exactly, found.front(), found.front(),
                             hard, "factor count", "smallest " + key, found.front() <= 30});
            if (!r.largest)
                continue;
            named.push_back({"the largest " + r.singular + exactly, found.back(), found.back(),
                             hard, "factor count", "largest " + key, false});
            named.push_back({"the number of " + r.plural + exactly, int(found.size()), found.back(),
                             3, "factor count", "count " + key, false});
        }
    }
}

// Numbers that are the only one of their kind; each is checked to be the only one.
void add_only_ones(std::vector<named_number>& named) {
    struct only_one {
        const char* phrase;
        bool (*test)(int);
        int difficulty;
    };
    const std::vector<only_one> only_ones = {
        {"the only even prime", [](int n) { return is_even(n) && is_prime(n); }, 1},
        {"the only one-digit odd composite number",
         [](int n) { return n <= 9 && is_odd(n) && is_composite(n); }, 2},
        {"the only odd two-digit cube", [](int n) { return n >= 10 && is_odd(n) && is_cube(n); },
         2},
        {"the only even two-digit cube", [](int n) { return n >= 10 && is_even(n) && is_cube(n); },
         2},
        {"the only two-digit number that is both a square and a cube",
         [](int n) { return n >= 10 && is_square(n) && is_cube(n); }, 3},
        {"the only counting number that is neither prime nor composite",
         [](int n) { return n >= 1 && !is_prime(n) && !is_composite(n); }, 2},
        // p + 1 = k * k makes p = (k - 1)(k + 1), a prime only for k = 2.
        {"the only prime that is one less than a square number",
         [](int n) { return is_prime(n) && is_square(n + 1); }, 3},
        // p = k * k * k + 1 = (k + 1)(k * k - k + 1), a prime only for k = 1.
        {"the only prime that is one more than a cube",
         [](int n) { return is_prime(n) && is_cube(n - 1); }, 3},
        {"the only two-digit prime whose two digits are the same",
         [](int n) { return n >= 10 && is_prime(n) && n % 11 == 0; }, 2},
        {"the only one-digit odd square number other than 1",
         [](int n) { return n > 1 && n <= 9 && is_odd(n) && is_square(n); }, 2},
    };
    for (const only_one& only : only_ones) {
        std::vector<int> found;
        for (int n = 1; n <= largest_number; ++n) {
            if (only.test(n))
                found.push_back(n);
        }
        if (found.size() != 1)
            continue;
        named.push_back(
            {only.phrase, found.front(), found.front(), only.difficulty, "only", only.phrase});
    }
}

std::vector<named_number> named_numbers(const std::vector<number_kind>& kinds) {
    std::vector<named_number> named;
    for (const number_kind& kind : kinds) {
        add_places(named, kind);
        add_ends(named, kind);
        add_neighbours(named, kind);
        add_counts_between(named, kind);
    }
    add_counts(named, kinds);
    add_powers(named);
    add_factor_facts(named);
    add_factor_counts(named);
    add_only_ones(named);
    return named;
}

// ---------------------------------------------------------------------------------------------
// The templates.

void add_named_alone(catalogue& out, const std::vector<named_number>& named) {
    for (const named_number& n : named)
        out.add(n.phrase, n.value, n.top, n.difficulty, n.family, n.meaning, {n.meaning});
}

// A stable mix of wordings, the same on every run.
bool pick_of_two(const std::string& a, const std::string& b) {
    return (a.size() * 7 + b.size() * 3) % 2 == 0;
}

// Sums, differences, products and remainders of two named numbers, or of a named number and a
// number written in digits.
void add_pairs(catalogue& out, const std::vector<named_number>& named) {
    std::vector<named_number> parts;
    for (const named_number& n : named) {
        if (n.part && n.phrase.size() <= 40)
            parts.push_back(n);
    }
    std::vector<named_number> plain;
    for (int n = 2; n <= 20; ++n)
        plain.push_back({digits(n), n, n, 0, "digits", "number " + std::to_string(n)});

    auto meaning = [](const char* op, const named_number& a, const named_number& b) {
        const auto [first, second] = std::minmax(a.meaning, b.meaning);
        return std::string(op) + " (" + first + ") (" + second + ")";
    };
    auto consider = [&](const named_number& a, const named_number& b) {
        // A sum of the same thing twice, or of two wordings of one number, reads as a trick.
        if (a.meaning == b.meaning || a.phrase == b.phrase)
            return;
        std::vector<std::string> meanings = {a.meaning};
        if (b.difficulty > 0)
            meanings.push_back(b.meaning);
        const int top = std::max(a.top, b.top);
        const int difficulty = std::max(a.difficulty, b.difficulty) + (b.difficulty > 0 ? 1 : 0);
        const std::string family = b.difficulty > 0 ? "pair" : "pair with a number";
        out.add("the sum of " + a.phrase + " and " + b.phrase, a.value + b.value, top, difficulty,
                family + " sum", meaning("sum", a, b), meanings);
        if (a.value > 1 && b.value > 1)
            out.add("the product of " + a.phrase + " and " + b.phrase, a.value * b.value, top,
                    difficulty, family + " product", meaning("product", a, b), meanings);
        if (a.value >= b.value) {
            const bool distance = pick_of_two(a.phrase, b.phrase);
            out.add((distance ? "the distance between " : "the difference between ") + a.phrase +
                        " and " + b.phrase,
                    a.value - b.value, top, difficulty, family + " difference",
                    meaning("difference", a, b), meanings);
        }
        if (a.value > b.value && b.value >= 2)
            out.add("the remainder when " + a.phrase + " is divided by " + b.phrase,
                    a.value % b.value, top, difficulty + 1, family + " remainder",
                    meaning("remainder", a, b), meanings);
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = 0; j < parts.size(); ++j) {
            if (i != j)
                consider(parts[i], parts[j]);
        }
        for (const named_number& number : plain)
            consider(parts[i], number);
    }
}

// "the square of the second prime", "the sum of the digits of the largest two-digit prime".
void add_of_named(catalogue& out, const std::vector<named_number>& named) {
    for (const named_number& n : named) {
        if (!n.part)
            continue;
        if (n.value >= 2 && n.value * n.value <= largest_number && n.family != "power")
            out.add("the square of " + n.phrase, n.value * n.value, std::max(n.top, n.value),
                    n.difficulty + 1, "power of", "square (" + n.meaning + ")", {n.meaning});
        if (n.value >= 2 && n.value * n.value * n.value <= largest_number && n.family != "power")
            out.add("the cube of " + n.phrase, n.value * n.value * n.value,
                    std::max(n.top, n.value), n.difficulty + 1, "power of",
                    "cube (" + n.meaning + ")", {n.meaning});
        if (n.value >= 10) {
            const int tens = n.value / 10;
            const int ones = n.value % 10;
            out.add("the sum of the digits of " + n.phrase, tens + ones, n.top, n.difficulty + 1,
                    "digits of", "sum (" + n.meaning + ")", {n.meaning});
            out.add("the product of the digits of " + n.phrase, tens * ones, n.top,
                    n.difficulty + 1, "digits of", "product (" + n.meaning + ")", {n.meaning});
        }
    }
}

// "the sum of the first three primes", "the product of the first two primes".
void add_first_few(catalogue& out, const std::vector<number_kind>& kinds) {
    for (const number_kind& kind : kinds) {
        if (!kind.has_order || below_kind(kind))
            continue;
        for (int count = 2; count <= 6; ++count) {
            for (const bool product : {false, true}) {
                const auto result = agreed(kind, [count, product](const std::vector<int>& m) {
                    if (m.size() < std::size_t(count))
                        return std::optional<outcome>();
                    int value = product ? 1 : 0;
                    int top = 0;
                    for (int i = 0; i < count; ++i) {
                        value = product ? value * m[i] : value + m[i];
                        top = std::max({top, m[i], value});
                        if (value > largest_number)
                            return std::optional<outcome>();
                    }
                    return std::optional<outcome>(outcome{value, top});
                });
                if (!result)
                    continue;
                const auto members = kind.members();
                out.add(std::string(product ? "the product" : "the sum") + " of the first " +
                            cardinal(count) + " " + kind.plural,
                        result->answer, result->top,
                        count <= 2   ? 1
                        : count <= 4 ? 2
                                     : 3,
                        "first few",
                        std::string(product ? "product " : "sum ") +
                            joined(std::vector<int>(members.begin(), members.begin() + count)));
            }
        }
    }
}

enum class pick_mode { any, unique, consecutive, non_consecutive };

std::string mode_words(pick_mode mode) {
    switch (mode) {
    case pick_mode::any:
        return "";
    case pick_mode::unique:
        return "unique ";
    case pick_mode::consecutive:
        return "consecutive ";
    case pick_mode::non_consecutive:
        return "unique non-consecutive ";
    }
    return "";
}

// Every choice of `count` members the mode allows, as positions in the list. Non-consecutive
// members are read two ways: apart in the kind's own sequence, or not next to each other as
// counting numbers; `by_value` picks the second.
std::vector<std::vector<int>> choices(const std::vector<int>& members, int count, pick_mode mode,
                                      bool by_value = false) {
    std::vector<std::vector<int>> found;
    const int size = static_cast<int>(members.size());
    if (mode == pick_mode::consecutive) {
        for (int i = 0; i + count <= size; ++i) {
            std::vector<int> choice;
            for (int k = 0; k < count; ++k)
                choice.push_back(members[i + k]);
            found.push_back(choice);
        }
        return found;
    }
    std::vector<int> at(count, 0);
    const int step = mode == pick_mode::any ? 0 : 1;
    std::function<void(int, int)> walk = [&](int slot, int from) {
        if (slot == count) {
            std::vector<int> choice;
            for (const int i : at)
                choice.push_back(members[i]);
            if (mode == pick_mode::non_consecutive) {
                for (int k = 1; k < count; ++k) {
                    if (by_value ? choice[k] - choice[k - 1] == 1 : at[k] - at[k - 1] == 1)
                        return;
                }
            }
            found.push_back(choice);
            return;
        }
        for (int i = from; i < size; ++i) {
            at[slot] = i;
            walk(slot + 1, i + step);
        }
    };
    walk(0, 0);
    return found;
}

enum class combine { sum, product, difference };

int combined(const std::vector<int>& numbers, combine how) {
    switch (how) {
    case combine::sum:
        return std::accumulate(numbers.begin(), numbers.end(), 0);
    case combine::product:
        return std::accumulate(numbers.begin(), numbers.end(), 1, std::multiplies<>());
    case combine::difference:
        return numbers.back() - numbers.front();
    }
    return 0;
}

const char* combine_word(combine how) {
    switch (how) {
    case combine::sum:
        return "sum";
    case combine::product:
        return "product";
    case combine::difference:
        return "difference";
    }
    return "";
}

// The smallest or largest of the combined values over all choices; products stop early once
// they pass the range.
std::optional<outcome> extreme(const std::vector<std::vector<int>>& all, combine how,
                               bool largest) {
    std::optional<outcome> best;
    for (const std::vector<int>& choice : all) {
        const int value = combined(choice, how);
        if (!best || (largest ? value > best->answer : value < best->answer))
            best = outcome{value, std::max(value, *std::max_element(choice.begin(), choice.end())),
                           choice};
    }
    return best;
}

// Sums and products grow with their parts, so the smallest and the largest are found among the
// members at that end; differences need them all.
std::vector<int> near_end(const std::vector<int>& members, combine how, bool largest) {
    constexpr std::size_t enough = 8;
    if (how == combine::difference || members.size() <= enough)
        return members;
    return largest ? std::vector<int>(members.end() - enough, members.end())
                   : std::vector<int>(members.begin(), members.begin() + enough);
}

// "Non-consecutive" is asked only of kinds whose sequence a child sees at once.
bool reads_well_apart(const number_kind& kind) {
    const std::vector<std::string> kinds = {"counting number",  "one-digit counting number",
                                            "two-digit number", "prime",
                                            "one-digit prime",  "odd number",
                                            "square number"};
    return std::find(kinds.begin(), kinds.end(), kind.singular) != kinds.end();
}

// Consecutive odd numbers are always 2 apart: asking for their smallest difference is no
// question.
bool evenly_spaced(const number_kind& kind) {
    for (const std::vector<int>& members : kind.readings()) {
        for (std::size_t i = 2; i < members.size(); ++i) {
            if (members[i] - members[i - 1] != members[1] - members[0])
                return false;
        }
    }
    return true;
}

// "the smallest sum of two unique primes", "the largest product of two one-digit primes",
// "the largest difference between two consecutive two-digit primes".
void add_extremes(catalogue& out, const std::vector<number_kind>& kinds) {
    for (const number_kind& kind : kinds) {
        for (const combine how : {combine::sum, combine::product, combine::difference}) {
            for (const int count : {2, 3}) {
                if (how == combine::difference && count == 3)
                    continue;
                for (const bool largest : {false, true}) {
                    // "The smallest sum of two primes less than 30" is only the smallest sum.
                    if ((largest && !kind.bounded()) || (!largest && below_kind(kind)))
                        continue;
                    std::map<pick_mode, std::optional<outcome>> results;
                    for (const pick_mode mode :
                         {pick_mode::any, pick_mode::unique, pick_mode::consecutive,
                          pick_mode::non_consecutive}) {
                        if (mode == pick_mode::consecutive && !kind.has_order)
                            continue;
                        if (mode == pick_mode::non_consecutive &&
                            (count != 2 || !reads_well_apart(kind)))
                            continue;
                        if (mode == pick_mode::consecutive && how == combine::difference &&
                            evenly_spaced(kind))
                            continue;
                        results[mode] = agreed(kind, [&](const std::vector<int>& all) {
                            const std::vector<int> members = near_end(all, how, largest);
                            const auto result =
                                extreme(choices(members, count, mode), how, largest);
                            if (mode != pick_mode::non_consecutive || !result)
                                return result;
                            const auto by_value =
                                extreme(choices(members, count, mode, true), how, largest);
                            return by_value && by_value->answer == result->answer
                                       ? result
                                       : std::optional<outcome>();
                        });
                    }
                    const auto& any = results[pick_mode::any];
                    const auto& unique = results[pick_mode::unique];
                    for (const auto& [mode, result] : results) {
                        if (!result)
                            continue;
                        // The largest sum of two unique two-digit cubes is their only sum.
                        const auto& members = kind.members();
                        if (mode != pick_mode::any && members.size() <= 8 &&
                            choices(members, count, mode).size() <= 1)
                            continue;
                        // "Unique" is written only where it changes the answer.
                        if (mode == pick_mode::unique && any && any->answer == result->answer)
                            continue;
                        if (mode == pick_mode::non_consecutive && unique &&
                            unique->answer == result->answer)
                            continue;
                        // The smallest difference of a number and itself is 0 for every kind;
                        // a few of those teach the point, more would repeat it.
                        if (mode == pick_mode::any && how == combine::difference && !largest &&
                            kind.singular != "prime" && kind.singular != "counting number")
                            continue;
                        std::string phrase =
                            std::string(largest ? "the largest " : "the smallest ") +
                            combine_word(how) +
                            (how == combine::difference ? " between " : " of ") + cardinal(count) +
                            " " + mode_words(mode) + kind.plural;
                        // The glossary's own example of a problem without "unique".
                        if (phrase == "the smallest sum of two counting numbers")
                            phrase = "the first sum of two counting numbers";
                        int difficulty = 2;
                        if (mode == pick_mode::unique || mode == pick_mode::non_consecutive ||
                            count == 3 || reaches_far(kind))
                            difficulty = 3;
                        // Asked of the one-digit primes or of all primes, the smallest sum is
                        // made of the same numbers: one question.
                        const bool unique_words =
                            mode == pick_mode::unique || mode == pick_mode::non_consecutive;
                        out.add(phrase, result->answer, result->top, difficulty,
                                unique_words ? "extreme unique" : "extreme",
                                std::string(largest ? "largest " : "smallest ") +
                                    combine_word(how) + " of " + joined(result->chosen));
                    }
                }
            }
        }
    }
}

// "the larger of two unique primes whose sum is 10", "the product of two consecutive odd numbers
// whose sum is 16", "the largest of three consecutive counting numbers whose sum is 24".
void add_whose(catalogue& out, const std::vector<number_kind>& kinds) {
    enum class asked { larger, smaller, sum, product, difference };
    const std::vector<std::pair<asked, const char*>> questions = {
        {asked::larger, "the larger"},
        {asked::smaller, "the smaller"},
        {asked::sum, "the sum"},
        {asked::product, "the product"},
        {asked::difference, "the difference"},
    };
    using pairs_by_value = std::map<int, std::vector<std::vector<int>>>;
    // For each reading, the choices of a mode grouped by what they combine to.
    auto grouped = [](const number_kind& kind, int count, pick_mode mode, combine how) {
        std::vector<pairs_by_value> readings;
        for (const std::vector<int>& members : kind.readings()) {
            // Non-consecutive is read both ways too: apart in the sequence, apart as numbers.
            for (const bool apart_by_value : {false, true}) {
                if (apart_by_value && mode != pick_mode::non_consecutive)
                    continue;
                pairs_by_value by_value;
                for (auto& choice : choices(members, count, mode, apart_by_value))
                    by_value[combined(choice, how)].push_back(std::move(choice));
                readings.push_back(std::move(by_value));
            }
        }
        return readings;
    };
    // The one choice that makes `value`, the same under every reading.
    auto only_choice = [](const std::vector<pairs_by_value>& readings,
                          int value) -> std::optional<std::vector<int>> {
        std::optional<std::vector<int>> found;
        for (const pairs_by_value& by_value : readings) {
            const auto at = by_value.find(value);
            if (at == by_value.end() || at->second.size() != 1)
                return std::nullopt;
            if (found && *found != at->second.front())
                return std::nullopt;
            found = at->second.front();
        }
        return found;
    };

    for (const number_kind& kind : kinds) {
        // "Two primes less than 30 whose sum is 24": the sum already bounds them. And with 1
        // among them, the non-prime numbers make pairs like 1 and 39 that only puzzle.
        if (below_kind(kind) || kind.singular.find("non-prime") != std::string::npos)
            continue;
        for (const combine given : {combine::sum, combine::product, combine::difference}) {
            // Without an end to the kind, a difference could be met again beyond 99.
            if (given == combine::difference && !kind.bounded())
                continue;
            const auto any = grouped(kind, 2, pick_mode::any, given);
            const auto unique = grouped(kind, 2, pick_mode::unique, given);
            std::vector<pairs_by_value> consecutive;
            if (kind.has_order)
                consecutive = grouped(kind, 2, pick_mode::consecutive, given);
            std::vector<pairs_by_value> apart;
            if (reads_well_apart(kind))
                apart = grouped(kind, 2, pick_mode::non_consecutive, given);
            // Below 4 the pairs are 1 and 1, 1 and 2: nothing to find.
            for (int value = 4; value <= largest_number; ++value) {
                std::vector<std::pair<pick_mode, std::vector<int>>> found;
                // "Unique" is written only where the pair would otherwise not be the only one.
                if (const auto pair = only_choice(any, value))
                    found.emplace_back(pick_mode::any, *pair);
                else if (const auto unique_pair = only_choice(unique, value))
                    found.emplace_back(pick_mode::unique, *unique_pair);
                else if (!apart.empty()) {
                    if (const auto apart_pair = only_choice(apart, value))
                        found.emplace_back(pick_mode::non_consecutive, *apart_pair);
                }
                if (!consecutive.empty()) {
                    if (const auto pair = only_choice(consecutive, value))
                        found.emplace_back(pick_mode::consecutive, *pair);
                }
                for (const auto& [mode, pair] : found) {
                    const int a = pair.front();
                    const int b = pair.back();
                    for (const auto& [question, words] : questions) {
                        int answer = 0;
                        switch (question) {
                        case asked::larger:
                            answer = b;
                            break;
                        case asked::smaller:
                            answer = a;
                            break;
                        case asked::sum:
                            answer = a + b;
                            break;
                        case asked::product:
                            answer = a * b;
                            break;
                        case asked::difference:
                            answer = b - a;
                            break;
                        }
                        const bool same_as_given =
                            (question == asked::sum && given == combine::sum) ||
                            (question == asked::product && given == combine::product) ||
                            (question == asked::difference && given == combine::difference);
                        const bool which_one =
                            question == asked::larger || question == asked::smaller;
                        if (same_as_given ||
                            (a == b && (which_one || question == asked::difference)))
                            continue;
                        // Consecutive members of a kind are a fixed step apart, or nearly so.
                        if (question == asked::difference && mode == pick_mode::consecutive)
                            continue;
                        // Consecutive counting numbers with a given sum come in a great many
                        // alike; they count as a template of their own.
                        const bool halving =
                            mode == pick_mode::consecutive && kind.singular == "counting number";
                        out.add(std::string(words) + " of two " + mode_words(mode) + kind.plural +
                                    " whose " + combine_word(given) + " is " + digits(value),
                                answer, std::max({value, b, answer}), halving ? 2 : 3,
                                halving ? "whose consecutive"
                                : mode == pick_mode::any || mode == pick_mode::consecutive
                                    ? "whose"
                                    : "whose unique",
                                std::to_string(int(question)) + " " + combine_word(given) + " " +
                                    std::to_string(value) + " of " + joined(pair));
                    }
                }
            }
        }
        if (!kind.has_order)
            continue;
        const auto triples = grouped(kind, 3, pick_mode::consecutive, combine::sum);
        for (int value = 6; value <= largest_number; ++value) {
            const auto triple = only_choice(triples, value);
            if (!triple)
                continue;
            const std::string tail =
                " of three consecutive " + kind.plural + " whose sum is " + digits(value);
            const int difficulty = kind.singular == "counting number" ? 2 : 3;
            const std::string key = std::to_string(value) + " of " + joined(*triple);
            out.add("the smallest" + tail, triple->front(), value, difficulty, "whose three",
                    "smallest " + key);
            out.add("the largest" + tail, triple->back(), value, difficulty, "whose three",
                    "largest " + key);
        }
    }
}

// "the remainder when 17 is divided by 5", "the smallest two-digit prime that leaves a remainder
// of 3 when divided by 4".
void add_remainders(catalogue& out, const std::vector<number_kind>& kinds) {
    for (int n = 3; n <= largest_number; ++n) {
        for (int d = 2; d <= 12 && d < n; ++d)
            out.add("the remainder when " + digits(n) + " is divided by " + digits(d), n % d, n,
                    n <= 20 ? 1 : 2, "remainder", std::to_string(n) + " " + std::to_string(d));
    }
    for (const number_kind& kind : kinds) {
        for (int d = 2; d <= 10; ++d) {
            for (int r = 1; r < d; ++r) {
                for (const bool largest : {false, true}) {
                    if ((largest && !kind.bounded()) || (!largest && below_kind(kind)))
                        continue;
                    const auto result = agreed(kind, [&](const std::vector<int>& members) {
                        std::optional<outcome> found;
                        for (const int m : members) {
                            if (m % d == r && (!found || largest))
                                found = outcome{m, m};
                        }
                        return found;
                    });
                    // The remainder itself is the smallest such counting number: no question.
                    if (!result || result->answer <= d)
                        continue;
                    out.add(std::string(largest ? "the largest " : "the smallest ") +
                                kind.singular + " that leaves a remainder of " + digits(r) +
                                " when divided by " + digits(d),
                            result->answer, result->top, 3, "remainder rule",
                            std::string(largest ? "largest " : "smallest ") + std::to_string(r) +
                                " " + std::to_string(d) + " " + kind.signature());
                }
            }
        }
    }
}

// "the number of two-digit primes whose digits add up to 10".
void add_digit_sums(catalogue& out, const std::vector<number_kind>& kinds) {
    for (const number_kind& kind : kinds) {
        if (!kind.singular.starts_with("two-digit"))
            continue;
        for (int sum = 2; sum <= 18; ++sum) {
            std::vector<int> found;
            for (const int m : kind.members()) {
                if (m / 10 + m % 10 == sum)
                    found.push_back(m);
            }
            if (found.empty())
                continue;
            const std::string tail = " whose digits add up to " + digits(sum);
            const std::string key = std::to_string(sum) + " " + kind.signature();
            out.add("the number of " + kind.plural + tail, int(found.size()), found.back(), 3,
                    "digit sum", "count " + key);
            if (found.size() < 2)
                continue;
            out.add("the smallest " + kind.singular + tail, found.front(), found.front(), 3,
                    "digit sum", "smallest " + key);
            out.add("the largest " + kind.singular + tail, found.back(), found.back(), 3,
                    "digit sum", "largest " + key);
        }
    }
}

// A few warm-ups without a property word.
void add_plain(catalogue& out) {
    for (int a = 1; a <= largest_number; ++a) {
        for (int b = a + 2; b <= largest_number; b += 3)
            out.add("the distance between " + digits(a) + " and " + digits(b), b - a, b,
                    b <= 10 ? 1 : 2, "distance", std::to_string(a) + " " + std::to_string(b));
    }
}

} // namespace

const std::vector<std::string>& clue_words() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> list;
        for (const QString& word : corvanta::clue_words())
            list.push_back(word.toStdString());
        return list;
    }();
    return words;
}

bool has_clue_word(const std::string& text) {
    return std::any_of(clue_words().begin(), clue_words().end(), [&](const std::string& word) {
        return text.find(word) != std::string::npos;
    });
}

std::vector<int> numbers_named_in(const std::string& text) {
    std::vector<int> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_digit(text[i])) {
            int value = 0;
            for (; i < text.size() && is_digit(text[i]); ++i)
                value = std::min(100000, value * 10 + (text[i] - '0'));
            numbers.push_back(value);
        } else if (is_letter(text[i])) {
            std::string word;
            for (; i < text.size() && (is_letter(text[i]) || text[i] == '-'); ++i)
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            const auto& values = number_word_values();
            if (const auto whole = values.find(word); whole != values.end()) {
                numbers.push_back(whole->second);
                continue;
            }
            // "two-digit", "one-digit"
            std::size_t from = 0;
            while (from <= word.size()) {
                const std::size_t dash = std::min(word.find('-', from), word.size());
                if (const auto part = values.find(word.substr(from, dash - from));
                    part != values.end())
                    numbers.push_back(part->second);
                from = dash + 1;
            }
        } else {
            ++i;
        }
    }
    return numbers;
}

std::vector<problem> problem_catalogue() {
    std::vector<number_kind> kinds = endless_kinds();
    for (number_kind& k : bounded_kinds())
        kinds.push_back(std::move(k));
    for (number_kind& k : kinds_below({10, 20, 25, 30, 40, 50}))
        kinds.push_back(std::move(k));

    const std::vector<named_number> named = named_numbers(kinds);
    catalogue out;
    add_named_alone(out, named);
    add_first_few(out, kinds);
    add_extremes(out, kinds);
    add_whose(out, kinds);
    add_remainders(out, kinds);
    add_digit_sums(out, kinds);
    add_of_named(out, named);
    add_pairs(out, named);
    add_plain(out);
    return out.take();
}

} // namespace bank
