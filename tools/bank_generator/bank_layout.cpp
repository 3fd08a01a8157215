#include "bank_layout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace bank {

namespace {

// A small generator of our own: the standard library's shuffles may differ between compilers,
// and the bank must come out the same everywhere.
class stable_random {
public:
    explicit stable_random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    template <typename T> void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[next() % i]);
    }

private:
    std::uint64_t state_;
};

struct difficulty_mix {
    double easy, middling, hard;
};

// How much of a stretch each template may fill, as a multiple of `share_per_weight`: the
// problems that teach the most (and "unique" above all) come up more often; the others often
// enough that a game of ten feels varied.
int family_weight(const std::string& family) {
    static const std::map<std::string, int> weights = {
        {"extreme", 2},   {"extreme unique", 3}, {"whose", 2},           {"whose unique", 3},
        {"first few", 2}, {"pair sum", 2},       {"pair difference", 2}, {"pair product", 2},
        {"factors", 2},   {"place", 2},
    };
    const auto at = weights.find(family);
    return at == weights.end() ? 1 : at->second;
}
constexpr double share_per_weight = 0.04;
// Problems without a property word; the clue levels show nothing for them.
constexpr double plain_share = 0.03;
// How often one named number may come up in the whole bank.
constexpr int part_uses = 4;
// The share of a stretch taken from the easier stretch before it.
constexpr double easier_share = 0.15;

int range_class(int top) {
    int index = 0;
    for (const record_range& range : record_ranges()) {
        if (top <= range.largest)
            return index;
        ++index;
    }
    return index;
}

} // namespace

const std::vector<record_range>& record_ranges() {
    static const std::vector<record_range> ranges = {
        {1, 116, 10},
        {117, 361, 25},
        {362, 1007, 99},
        {1008, 1020, 99},
    };
    return ranges;
}

std::vector<problem> lay_out_bank(const std::vector<problem>& catalogue) {
    const std::vector<difficulty_mix> mixes = {
        {0.35, 0.40, 0.25}, {0.25, 0.45, 0.30}, {0.20, 0.40, 0.40}, {0.20, 0.40, 0.40}};
    stable_random random(20261221);
    std::vector<bool> used(catalogue.size(), false);
    std::map<std::string, int> part_count;
    auto parts_free = [&](const problem& p) {
        for (const std::string& part : p.parts) {
            if (part_count[part] >= part_uses)
                return false;
        }
        return true;
    };
    std::vector<problem> bank;

    for (std::size_t r = 0; r < record_ranges().size(); ++r) {
        const record_range& range = record_ranges()[r];
        const int quota = range.last - range.first + 1;
        const int own_class = range_class(range.largest);
        std::map<std::string, int> taken_of_family;
        std::vector<std::size_t> chosen;

        auto family_cap = [&](const std::string& family) {
            const double share =
                family == "distance" ? plain_share : share_per_weight * family_weight(family);
            return std::max(1, static_cast<int>(share * quota));
        };
        // Takes up to `wanted` problems round the families, as many from each in turn as its
        // weight.
        auto take = [&](int wanted, auto&& accept) {
            std::map<std::string, std::vector<std::size_t>> by_family;
            for (std::size_t i = 0; i < catalogue.size(); ++i) {
                if (!used[i] && accept(catalogue[i]))
                    by_family[catalogue[i].family].push_back(i);
            }
            std::vector<std::string> families;
            for (auto& [family, items] : by_family) {
                random.shuffle(items);
                families.push_back(family);
            }
            random.shuffle(families);
            std::map<std::string, std::size_t> next;
            int taken = 0;
            bool progress = true;
            while (taken < wanted && progress) {
                progress = false;
                for (const std::string& family : families) {
                    auto& items = by_family[family];
                    std::size_t& at = next[family];
                    for (int turn = 0; turn < family_weight(family); ++turn) {
                        while (at < items.size() && !parts_free(catalogue[items[at]]))
                            ++at;
                        if (taken == wanted || at >= items.size() ||
                            taken_of_family[family] >= family_cap(family))
                            break;
                        const std::size_t index = items[at++];
                        for (const std::string& part : catalogue[index].parts)
                            ++part_count[part];
                        used[index] = true;
                        chosen.push_back(index);
                        ++taken_of_family[family];
                        ++taken;
                        progress = true;
                    }
                }
            }
            return taken;
        };

        const difficulty_mix& mix = mixes[r];
        const std::vector<std::pair<int, double>> levels = {
            {1, mix.easy}, {2, mix.middling}, {3, mix.hard}};
        for (const auto& [difficulty, share] : levels) {
            const int wanted = std::min(static_cast<int>(share * quota + 0.5),
                                        quota - static_cast<int>(chosen.size()));
            const int easier = own_class == 0 ? 0 : static_cast<int>(easier_share * wanted);
            int got = take(wanted - easier, [&](const problem& p) {
                return p.difficulty == difficulty && range_class(p.top) == own_class;
            });
            got += take(wanted - got, [&](const problem& p) {
                return p.difficulty == difficulty && range_class(p.top) < own_class;
            });
            take(wanted - got, [&](const problem& p) {
                return p.difficulty == difficulty && range_class(p.top) <= own_class;
            });
        }
        // Whatever the mix could not fill, from anything that fits the stretch.
        take(quota - static_cast<int>(chosen.size()),
             [&](const problem& p) { return range_class(p.top) <= own_class; });
        if (static_cast<int>(chosen.size()) != quota)
            throw std::runtime_error("too few problems for records " + std::to_string(range.first) +
                                     " to " + std::to_string(range.last));
        random.shuffle(chosen);
        for (const std::size_t index : chosen)
            bank.push_back(catalogue[index]);
    }
    return bank;
}

} // namespace bank
