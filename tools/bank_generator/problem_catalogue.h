// Every problem the generator's templates can write: short phrases about whole numbers, each
// answer computed from the number facts, each kept only when it has one answer.
#pragma once

#include <string>
#include <vector>

namespace bank {

struct problem {
    std::string text; // the phrase as the player reads it, with its full stop
    int answer = 0;
    int top = 0;        // the largest number the problem names or works with on the way
    int difficulty = 1; // 1 easy, 2 middling, 3 hard
    std::string family; // the template that wrote it
    // The named numbers it is built on ("the third cube"), so that the bank does not lean on a
    // few of them.
    std::vector<std::string> parts;
};

// Longer texts would not fit the game screen's question label.
constexpr std::size_t longest_text = 96;

// Each text once, and each question once however it is worded, in a fixed order.
std::vector<problem> problem_catalogue();

// The words the game's clue scan looks for, letter case counting.
const std::vector<std::string>& clue_words();
bool has_clue_word(const std::string& text);

// The numbers a text names, in digits or in words ("two", "third", "twenty-five").
std::vector<int> numbers_named_in(const std::string& text);

} // namespace bank
