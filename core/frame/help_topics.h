// The 21 help topics of the glossary window (sixteen number terms, then five help texts), and the
// Help menus of the game screen and the scores screen that choose them.
#pragma once

#include <QString>

#include <array>

namespace corvanta {

struct help_topic {
    int number = 0;         // 1 to 21
    const char* title = ""; // shown in the window's title label and printed
    bool scrolls = false;   // the text box has a vertical scroll bar
};

constexpr int help_topic_count = 21;
// Topics 1 to 16 are the glossary's number terms; the window keeps the caption "Glossary" for
// them and takes the title as its caption for the others.
constexpr int glossary_topic_count = 16;

// Topic n at index n - 1.
const std::array<help_topic, help_topic_count>& help_topics();

bool is_help_topic(int number);
// The topic of a number from 1 to 21; topic 1 for any other number.
const help_topic& help_topic_of(int number);

// The window caption for a topic: "Glossary" for the number terms, the title for the others.
QString help_topic_caption(int number);

// Where the topic's text is kept among the program's resources.
QString help_topic_resource(int number);
// A topic's text as the window holds it, from the bytes of its file (UTF-8, lines ending in LF
// or CR LF): lines separated by CR LF, no line end after the last line.
QString help_topic_text_from(const QByteArray& file_bytes);

// One item of a Help menu: the item's name in the window, its caption, and the topic it shows.
struct help_menu_item {
    const char* name = "";
    const char* caption = "";
    int topic = 0;
};

inline constexpr const char* glossary_menu_caption = "Glossary";
inline constexpr const char* about_menu_caption = "About Corvanta";

// The game screen's Help menu, in menu order: these five items, then the submenu "Glossary" with
// `glossary_menu_items()`, then "About Corvanta".
const std::array<help_menu_item, 5>& game_help_menu_items();
// The Glossary submenu: the items def_menu(1) to def_menu(16), item n showing topic n.
const std::array<help_menu_item, glossary_topic_count>& glossary_menu_items();
// The scores screen's Help menu, in menu order: these five items, then "About Corvanta".
const std::array<help_menu_item, 5>& scores_help_menu_items();

} // namespace corvanta
