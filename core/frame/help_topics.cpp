/*
 * Holds the fixed tables of help topics and Help menu items, and turns a topic number into its
 * title, caption, resource path and text. The menu tables carry topic numbers, not the topics
 * themselves. The caption and resource functions look a number up through help_topic_of, so a
 * number out of range gives them topic 1 too. The topic's file is not read here: its bytes are
 * handed to help_topic_text_from, which brings the line ends to one form.
 */
#include "core/frame/help_topics.h"

#include <QByteArray>

namespace corvanta {

const std::array<help_topic, help_topic_count>& help_topics() {
    // An entry's place must be its number minus 1, since help_topic_of finds it by index and never
    // compares the number.
    static const std::array<help_topic, help_topic_count> topics = {{
        {1, "Composite Numbers", false},
        {2, "Consecutive Numbers", false},
        {3, "Counting Numbers", false},
        {4, "Cubes", false},
        {5, "Distance", false},
        {6, "Even Numbers", false},
        {7, "Factors", false},
        {8, "Non-consecutive Numbers", false},
        {9, "Non-prime Numbers", false},
        {10, "Odd Numbers", false},
        {11, "One-digit Counting Number", false},
        {12, "Prime Numbers", false},
        {13, "Product", false},
        {14, "Remainder After Division", false},
        {15, "Square Numbers", false},
        {16, "Two-digit Numbers", false},
        {17, "Scoring", true},
        {18, "Why Play?", false},
        {19, "Benchmark Numbers", true},
        {20, "Hints and Strategies", true},
        {21, "Combat! Game Instructions", true},
    }};
    return topics;
}

bool is_help_topic(int number) {
    return number >= 1 && number <= help_topic_count;
}

const help_topic& help_topic_of(int number) {
    // Number 17 reads index 16, "Scoring"; 0 or 22 falls back to index 0, so the index is never
    // out of bounds.
    return help_topics()[static_cast<std::size_t>(is_help_topic(number) ? number - 1 : 0)];
}

QString help_topic_caption(int number) {
    const help_topic& topic = help_topic_of(number);
    // This tests the number of the topic found, not the argument: 40 becomes topic 1 and so gets
    // the glossary caption.
    return topic.number > glossary_topic_count ? QString::fromUtf8(topic.title)
                                               : QString::fromUtf8(glossary_menu_caption);
}

QString help_topic_resource(int number) {
    // Padded with zero to two digits: topic 7 gives help_topic_07.txt.
    return QStringLiteral(":/texts/help_topic_%1.txt")
        .arg(help_topic_of(number).number, 2, 10, QLatin1Char('0'));
}

QString help_topic_text_from(const QByteArray& file_bytes) {
    QString text = QString::fromUtf8(file_bytes);
    // CR LF becomes LF first; otherwise the last replacement would turn it into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Empty lines at the end go too, and a file of line ends alone becomes an empty text.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

const std::array<help_menu_item, 5>& game_help_menu_items() {
    // "Game Tips and Strategies" shows the topic titled "Hints and Strategies".
    static const std::array<help_menu_item, 5> items = {{
        {"scoring_menu", "Scoring", 17},
        {"combat_game_instructions_menu", "Combat! Game Instructions", 21},
        {"why_play_menu", "Why Play?", 18},
        {"Benchmark_menu", "Benchmark Numbers", 19},
        {"suggestions_menu", "Game Tips and Strategies", 20},
    }};
    return items;
}

const std::array<help_menu_item, glossary_topic_count>& glossary_menu_items() {
    // Items 9 and 11 have captions of their own: "Non-prime Numbers" and "One-digit Counting
    // Number" are the titles they show.
    static const std::array<help_menu_item, glossary_topic_count> items = {{
        {"def_menu_1", "Composite Numbers", 1},
        {"def_menu_2", "Consecutive Numbers", 2},
        {"def_menu_3", "Counting Numbers", 3},
        {"def_menu_4", "Cubes", 4},
        {"def_menu_5", "Distance", 5},
        {"def_menu_6", "Even Numbers", 6},
        {"def_menu_7", "Factors", 7},
        {"def_menu_8", "Non-consecutive Numbers", 8},
        {"def_menu_9", "Non-Prime Numbers", 9},
        {"def_menu_10", "Odd Numbers", 10},
        {"def_menu_11", "One-digit Counting Numbers", 11},
        {"def_menu_12", "Prime Numbers", 12},
        {"def_menu_13", "Product", 13},
        {"def_menu_14", "Remainder After Division", 14},
        {"def_menu_15", "Square Numbers", 15},
        {"def_menu_16", "Two-digit Numbers", 16},
    }};
    return items;
}

// Captions and topics match the game screen's menu, but three item names differ, so the tables
// cannot stand in for each other where items are found by name.
const std::array<help_menu_item, 5>& scores_help_menu_items() {
    static const std::array<help_menu_item, 5> items = {{
        {"Scoring_menu", "Scoring", 17},
        {"combat_game_instructions_menu", "Combat! Game Instructions", 21},
        {"why_play_menu", "Why Play?", 18},
        {"Bench_menu", "Benchmark Numbers", 19},
        {"Suggestions_menu", "Game Tips and Strategies", 20},
    }};
    return items;
}

} // namespace corvanta
