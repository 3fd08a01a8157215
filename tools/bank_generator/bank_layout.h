// Which problem goes where in the bank: the records a level draws among use only the numbers its
// menu caption promises, and each stretch mixes easy and harder problems of many kinds.
#pragma once

#include "problem_catalogue.h"

#include <vector>

namespace bank {

struct record_range {
    int first = 0; // record numbers, from 1
    int last = 0;
    int largest = 0; // the largest number a text may name, and the largest answer
};

// Records 1 to 116 (levels three and four), to 361 (five and six), to 1007 (seven to nine), and
// the rest of the 1020 records the game holds.
const std::vector<record_range>& record_ranges();

// Record n at index n - 1; the same on every run.
std::vector<problem> lay_out_bank(const std::vector<problem>& catalogue);

} // namespace bank
