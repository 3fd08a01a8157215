// What the game screen shows at a moment, as far as the game's rules decide it: captions,
// visibility, which squares and boxes may be clicked, colours, ticks and enabling. The window
// maps each field to its control; designed looks that never change stay with the window.
#pragma once

#include "core/frame/shown_name.h"
#include "core/game/flask.h"

#include <QList>
#include <QString>

#include <array>

namespace corvanta {

// The six property boxes, in the order in which a problem start resets them.
enum class property_box : int { odd, even, prime, composite, cube, square };
constexpr std::size_t property_box_count = 6;
constexpr std::array<property_box, property_box_count> all_property_boxes = {
    property_box::odd,       property_box::even, property_box::prime,
    property_box::composite, property_box::cube, property_box::square};

struct caption_view {
    QString caption;
    bool shown = false;

    bool operator==(const caption_view&) const = default;
};

// The question square (0) and the answer squares (1 to 5).
constexpr std::size_t square_count = 6;

// An answer square (1 to 5) or the question square (0), with the box outline behind it.
struct square_view {
    QString caption;
    bool shown = false;
    bool clickable = false; // the hand pointer; the no-drop pointer otherwise
    bool red_x = false;     // squares 1 to 5: the red cross of a wrong click
};

struct box_view {
    bool ticked = false;
    bool available = true; // the hand pointer: not judged yet in this problem
    bool red = false;      // a wrong tick
    bool enabled = true;

    bool operator==(const box_view&) const = default;
};

// What a Combat! game shows of one player; hidden outside one.
struct player_view {
    bool shown = false; // the name label and the score label
    QString score_caption = QStringLiteral("Score 0");
    bool invitation_shown = false; // "Q Player - if you see the answer, press ..."
    bool border_shown = false;     // the player has the turn
    bool locked_out = false;       // grey labels: no buzz in this problem
};

struct combat_view {
    player_view q;
    player_view p;
    bool skip_shown = false;
    bool skip_enabled = true;
    int revealed_square = -1; // the square that the reveal frame marks
};

struct game_view {
    // The start button: caption, its smaller font after the first problem, and the pressed look.
    QString start_caption = QStringLiteral("start");
    bool start_small_font = false;
    bool start_shown = true;
    bool start_dark_shown = false;

    QString problem_text; // the picked bank record's text, held by a label never shown
    caption_view question{QStringLiteral("question label"), false};
    caption_view instruction{QStringLiteral("Click on the correct answer."), false};
    bool instruction_warns = false; // opaque yellow behind the text, transparent otherwise
    bool instruction_two_shown = false;

    std::array<square_view, square_count> squares{{
        {QStringLiteral("?")},
        {QStringLiteral("12")},
        {QStringLiteral("12")},
        {QStringLiteral("12")},
        {QStringLiteral("12")},
        {QStringLiteral("12")},
    }};
    int hover_square = -1; // the yellow frame stands on this square
    bool correct_shown = false;

    bool boxes_shown = false;
    std::array<box_view, property_box_count> boxes{};
    bool definitions_shown = false;

    // The clue boxes: the explanation texts (1 to 16) copied into them, and how many show.
    QList<int> clue_explanations;
    int clues_shown = 0;

    // The typed answer of level nine.
    bool type_in_labels_shown = false;
    bool answer_box_shown = false;
    QString answer_text;
    bool answer_box_enabled = true;
    bool answer_box_red = false;
    bool answer_buttons_shown = false;   // OK and ERASE
    bool answer_buttons_enabled = false; // until the box's text changes
    caption_view wrong_answer;

    bool bottle_shown = false;
    std::array<flask_square, flask_square_count> flask_squares{};

    bool chalk_board_shown = false;
    bool game_over_shown = false;
    named_line well_done;

    caption_view problem_number;
    caption_view average;
    caption_view time_bonus;
    caption_view score;
    caption_view total;

    bool key_preview = false;
    bool busy_pointer = false; // the hourglass over the window while a problem is prepared

    combat_view combat;

    const box_view& box(property_box which) const { return boxes[static_cast<std::size_t>(which)]; }
    box_view& box(property_box which) { return boxes[static_cast<std::size_t>(which)]; }
};

} // namespace corvanta
