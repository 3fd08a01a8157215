// The design of the game screen: every control with its kind, designed place and size (twips),
// caption, colours, font, pointer and visibility, and the menu bar. Written once; the handlers
// only change what the game changes.
#include "game/number_prop_form.h"

#include "core/frame/help_topics.h"
#include "core/game/flask.h"
#include "core/game/level_table.h"
#include "frame/window_registry.h"
#include "platform/design_fonts.h"
#include "platform/design_table.h"
#include "platform/geometry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include <array>

namespace corvanta {

namespace {

using namespace design_colors;
using kind = control_kind;

// Fill of start_dark, a shape whose row does not ask to be visible, so it starts hidden while
// start_image and its panel show from the beginning.
constexpr int dark_magenta = 0xC000C0;
constexpr int status_panel = 0xF4F8FF; // the pale strip of the status-bar picture

// The three font helpers keep the rows of the table short. The size is in points, unlike the
// places and sizes of the rows, which are in twips. The style is a set of flags, so two can be
// joined: the start label asks for arial(26.25, bold | italic). Left out, it is plain.
constexpr font_design arial(double points, unsigned style = plain) {
    return {"Arial", points, style};
}
// Used for the typed-answer controls and the clue boxes. It names the same family that the client
// area takes as its default below, at larger sizes.
constexpr font_design sans_serif(double points, unsigned style = plain) {
    return {"MS Sans Serif", points, style};
}
// Used for the captions on the chalk board: SOLUTIONS and the two lines of the Game Over panel.
constexpr font_design comic(double points, unsigned style = plain) {
    return {"Comic Sans MS", points, style};
}

// The lefts of the answer squares 1 to 5, in twips; they share one top.
constexpr std::array<int, 6> answer_square_lefts = {0, 2595, 3765, 4935, 6090, 7245};

// Pads the number to two digits with a zero, in base ten: 7 gives explanation_07.txt and 12 gives
// explanation_12.txt. The names of the text files have to follow this pattern, or the loop in
// build_design asks for a file that is not there.
QString explanation_file(int index) {
    return QStringLiteral("explanation_%1.txt").arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace

// Runs from the constructor, before the layout is fixed to its size. The order inside matters: the
// client area comes first because the table builds its controls on it, and table.build comes
// before any use of a control, since the member pointers are null until their rows are bound. No
// game is set up here; that is the work of form_load.
void number_prop_form::build_design() {
    setWindowTitle(QStringLiteral("Corvanta"));
    setWindowIcon(context.platform.pictures.icon(QStringLiteral(":/pictures/window_icon.svg")));
    // A minimize button and no maximize button; the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // Made as a child of the window, so Qt deletes it with the window; the member pointer owns
    // nothing. Rows that name no container are placed relative to this widget, not to the window,
    // so the menu bar does not shift them.
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Fifteen twips make one pixel here: 9480 / 15 = 632 and 6075 / 15 = 405. The size is fixed
    // because the rows hold absolute places and nothing is laid out again when a window grows. The
    // constructor's fixed layout then makes the window fit this area plus the menu bar.
    client->setFixedSize(twips(9480), twips(6075));
    // Qt paints the background of a plain child widget from its palette only when this is on;
    // otherwise the window behind it would show through.
    client->setAutoFillBackground(true);
    // Full green and blue without red, which is cyan. The rows of the property check boxes name
    // cyan as their opaque back colour too, so a change here should be made together with theirs.
    set_back_color(*client, QColor(0, 255, 255));
    // Qt hands a parent's font down to child widgets that set none. Rows without a .font, such as
    // problem_label, definitions_textbox and the buttons, depend on this.
    client->setFont(design_font(QStringLiteral("MS Sans Serif"), 8.25));
    // The main window takes ownership of the client area and keeps it below the menu bar.
    setCentralWidget(client);

    // Centred across, the text at the top of the label rather than centred down too.
    const auto a = Qt::AlignHCenter | Qt::AlignTop;
    // clang-format off
    design_table table;
    // One chain of calls, broken up so that the arrays land at their own place in the stacking
    // order: moving a row changes what covers what. A row that names a container stands after that
    // container's row. Without a .type a row is a label, and without .visible = true it starts
    // hidden. The .text is a caption for labels and buttons, but a picture file for images and
    // picture boxes, and a text file for definitions_textbox. Each .bind fills the member pointer
    // that the rest of the class works with.
    table.add({
        // Pictures, labels and shapes of the window, back to front.
        {.name = "puzzle_square_background", .index = 0, .type = kind::image, .width = 900,
         .height = 900, .text = "puzzle_square_background.svg",
         .bind = into(puzzle_square_background[0])},
        {.name = "always_black_background", .type = kind::image, .width = 900, .height = 900,
         .text = "puzzle_square_background.svg", .bind = into(always_black_background)},
        {.name = "hand_icon_image", .type = kind::image, .width = 480, .height = 480,
         .text = "hand_icon_image.svg", .bind = into(hand_icon_image)},
        {.name = "correct_image", .type = kind::image, .left = 2955, .top = 1650, .width = 4170,
         .height = 1080, .text = "correct_image.svg", .bind = into(correct_image)},
        {.name = "puzzle_square", .index = 0, .left = 4620, .top = 630, .width = 690, .height = 690,
         .text = "?", .fore = blue, .back = green, .opaque = true, .font = arial(30, bold),
         .align = a, .mouse = design_pointer::no_drop, .bind = into(puzzle_square[0])},
    })
    .add_array({.name = "puzzle_square", .top = 1770, .width = 690, .height = 690,
                .text = "12", .fore = yellow, .back = magenta, .opaque = true,
                .font = arial(30, bold), .align = a},
               puzzle_square, 1, 5,
               [](control_design& row, int i) {
                   // The index runs from 1 to 5, as slot 0 of puzzle_square is the question square
                   // with a row of its own. The list of lefts has an unused 0 in front so that the
                   // same index fits both: square 1 gets 2595 twips, or 173 pixels, and square 5
                   // gets 7245, or 483 pixels.
                   row.left = answer_square_lefts[std::size_t(i)];
               })
    .add({
        {.name = "puzzle_square_yellow", .type = kind::shape, .width = 720, .height = 720,
         .fore = yellow, .border_width = 3, .bind = into(puzzle_square_yellow)},
        {.name = "puzzle_square_yellow_combat", .type = kind::shape, .width = 720, .height = 720,
         .fore = yellow, .border_width = 3, .bind = into(puzzle_square_yellow_combat)},
    })
    .add_array({.name = "Big_red_X", .type = kind::image, .width = 984, .height = 1128,
                .text = "big_red_x.svg"},
               Big_red_X, 1, 5)
    .add({
        {.name = "problem_label", .left = 8880, .top = 855, .width = 6900, .height = 1020,
         .bind = into(problem_label)},
        {.name = "question_label", .text = "question label", .font = arial(12, bold),
         .bind = into(question_label)},
        {.name = "instruction_label", .left = 2085, .top = 90,
         .text = "Click on the correct answer.", .fore = black, .font = arial(9.75),
         .auto_size = true, .bind = into(instruction_label)},
        {.name = "instruction_two_label", .left = 2130, .top = 2160,
         .text = "Click on ALL of the number properties below that apply to the number in the "
                 "cube.",
         .fore = black, .font = arial(9.75), .auto_size = true,
         .bind = into(instruction_two_label)},
        {.name = "type_in_answer_label", .left = 1710, .width = 3720, .height = 330,
         .text = "Type in your answer in the box.", .font = sans_serif(12, bold),
         .bind = into(type_in_answer_label)},
        {.name = "type_in_answer_label_2", .width = 3720, .height = 330,
         .text = "Then hit Enter or click OK.", .font = sans_serif(12, bold),
         .bind = into(type_in_answer_label_2)},
        {.name = "wrong_answer_label", .width = 4590, .height = 885, .fore = red,
         .font = sans_serif(18, bold), .align = a, .bind = into(wrong_answer_label)},
        {.name = "q_player_label", .width = 2160, .height = 1455, .text = "Q Player",
         .fore = yellow, .back = black, .opaque = true, .font = arial(24, bold), .align = a,
         .mouse = design_pointer::no_drop, .bind = into(q_player_label)},
        {.name = "p_player_label", .width = 2160, .height = 1455, .text = "P Player",
         .fore = yellow, .back = black, .opaque = true, .font = arial(24, bold), .align = a,
         .mouse = design_pointer::no_drop, .bind = into(p_player_label)},
        {.name = "q_player_score_label", .width = 2160, .height = 600, .fore = yellow,
         .back = black, .opaque = true, .font = arial(18, bold), .align = a,
         .mouse = design_pointer::no_drop, .bind = into(q_player_score_label)},
        {.name = "p_player_score_label", .width = 2160, .height = 600, .fore = yellow,
         .back = black, .opaque = true, .font = arial(18, bold), .align = a,
         .mouse = design_pointer::no_drop, .bind = into(p_player_score_label)},
        {.name = "q_combat_instructions_label",
         .text = "Q Player - if you see the answer, press the \"Q\" key. ",
         .fore = yellow, .back = black, .opaque = true, .font = arial(12, bold), .align = a,
         .auto_size = true, .mouse = design_pointer::no_drop,
         .bind = into(q_combat_instructions_label)},
        {.name = "p_combat_instructions_label",
         .text = "P Player - if you see the answer, press the \"P\" key. ",
         .fore = yellow, .back = black, .opaque = true, .font = arial(12, bold), .align = a,
         .auto_size = true, .mouse = design_pointer::no_drop,
         .bind = into(p_combat_instructions_label)},
        {.name = "q_player_border_shape", .type = kind::shape, .width = 2160, .height = 1455,
         .fore = green, .border_width = 10, .border_centred = true,
         .bind = into(q_player_border_shape)},
        {.name = "p_player_border_shape", .type = kind::shape, .width = 2160, .height = 1455,
         .fore = green, .border_width = 10, .border_centred = true,
         .bind = into(p_player_border_shape)},
        {.name = "start_background_panel", .type = kind::image, .width = 1650, .height = 1335,
         .text = "start_background_panel.svg", .mouse = design_pointer::no_drop, .visible = true,
         .bind = into(start_background_panel)},
        {.name = "start_image", .type = kind::image_button, .left = 510, .top = 555, .width = 630,
         .height = 630, .text = "start_button.svg", .visible = true, .bind = into(start_image)},
        {.name = "start_label", .left = -45, .width = 1650, .height = 570, .text = "start",
         .fore = yellow, .font = arial(26.25, bold | italic), .align = a,
         .mouse = design_pointer::no_drop, .visible = true, .bind = into(start_label)},
        {.name = "start_dark", .type = kind::shape, .width = 510, .height = 510,
         .back = dark_magenta, .bind = into(start_dark)},
        // Picture boxes, text boxes, check boxes and buttons lie above all of those.
        {.name = "bottle_image", .type = kind::picture_box, .width = 8445, .height = 3210,
         .text = "flask.svg", .back = cyan, .bind = into(bottle_image)},
    })
    .add_array({.name = "initial_square", .type = kind::image, .container = "bottle_image",
                .width = 864, .height = 864, .text = "flask_square.svg"},
               initial_square, 0, 9,
               [](control_design& row, int i) {
                   // Core's flask code supplies both coordinates, so the squares' starting places
                   // are not repeated here. They count from the corner of bottle_image, the
                   // container, and so the squares move along when the flask is moved. The index
                   // runs from 0 to 9 and the list must have an entry for each.
                   row.left = flask_square_design_twips()[std::size_t(i)].x();
                   row.top = flask_square_design_twips()[std::size_t(i)].y();
               })
    .add({
        // The gleam of the glass, in front of the squares: a glint on the rim, two strokes along
        // the left shoulder and one down the neck, all where flask.svg draws their glow. The
        // shoulder strokes lie where no square ever goes (between the neck's squares, which
        // reach down to y 97 from x 203, and the belly's, which start at y 123).
        {.name = "bottle_shape1", .type = kind::shape, .container = "bottle_image", .left = 2940,
         .top = 45, .width = 270, .height = 135, .back = white, .visible = true,
         .bind = into(bottle_shape1)},
        {.name = "bottle_Line1", .type = kind::line, .container = "bottle_image", .left = 2730,
         .top = 1215, .width = 1650, .height = 1590, .fore = white, .border_width = 15,
         .visible = true, .bind = into(bottle_Line1)},
        {.name = "bottle_Line2", .type = kind::line, .container = "bottle_image", .left = 2520,
         .top = 1530, .width = 2070, .height = 1680, .fore = white, .border_width = 15,
         .visible = true, .bind = into(bottle_Line2)},
        {.name = "bottle_Line3", .type = kind::line, .container = "bottle_image", .left = 3090,
         .top = 375, .width = 3090, .height = 780, .fore = white, .border_width = 19,
         .visible = true, .bind = into(bottle_Line3)},
        {.name = "chalk_board", .type = kind::picture_box, .width = 9285, .height = 3075,
         .text = "chalk_board.svg", .back = black, .bind = into(chalk_board)},
        {.name = "solutions_label", .container = "chalk_board", .text = "SOLUTIONS", .fore = white,
         .font = comic(26.25), .align = a, .auto_size = true, .bind = into(solutions_label)},
        {.name = "advanced_game_over", .type = kind::picture_box, .container = "chalk_board",
         .left = 30, .top = 30, .width = 9240, .height = 2625, .back = black, .visible = true,
         .bind = into(advanced_game_over)},
        // Shown with their panel: the panel exists to show them.
        {.name = "advanced_well_done_label", .container = "advanced_game_over", .left = 1410,
         .top = 45, .text = "Well Done, ", .fore = yellow, .font = comic(36, italic), .align = a,
         .auto_size = true, .visible = true, .bind = into(advanced_well_done_label)},
        {.name = "happy_face", .type = kind::image, .container = "advanced_game_over", .left = 4425,
         .top = 1065, .width = 480, .height = 480, .text = "happy_face.svg", .visible = true,
         .bind = into(happy_face)},
        {.name = "advanced_game_over_label", .container = "advanced_game_over", .left = 2655,
         .top = 1695, .text = "Game Over ", .fore = yellow, .font = comic(36, italic), .align = a,
         .auto_size = true, .visible = true, .bind = into(advanced_game_over_label)},
        // In front of the chalk board, whose ledge it overlaps: the scores stay readable.
        {.name = "status_bar_image", .type = kind::picture_box, .left = -135, .top = 5715,
         .width = 9690, .height = 405, .text = "status_bar.svg", .back = status_panel,
         .visible = true, .bind = into(status_bar_image)},
        // The labels draw no box of their own: the strip's picture is their background, with a
        // quiet divider between two labels. The level's text keeps off the window's edge by
        // ending at its label's right; the others start just after their divider.
        {.name = "game_level_label", .container = "status_bar_image", .left = 135, .top = 45,
         .width = 810, .height = 225, .font = arial(9.75, bold),
         .align = Qt::AlignRight | Qt::AlignTop, .visible = true, .bind = into(game_level_label)},
        {.name = "Problem_number_label", .container = "status_bar_image", .left = 1065, .top = 45,
         .width = 1650, .height = 225, .font = arial(9.75, bold),
         .bind = into(Problem_number_label)},
        {.name = "average_score_label", .container = "status_bar_image", .left = 2895, .top = 45,
         .width = 1995, .height = 285, .font = arial(9.75, bold),
         .bind = into(average_score_label)},
        {.name = "time_bonus", .container = "status_bar_image", .left = 5040, .top = 45,
         .width = 1500, .height = 225, .font = arial(9.75, bold), .bind = into(time_bonus)},
        {.name = "score_label", .container = "status_bar_image", .left = 6690, .top = 45,
         .width = 1110, .height = 225, .font = arial(9.75, bold), .bind = into(score_label)},
        {.name = "total_game_score_label", .container = "status_bar_image", .left = 7920, .top = 45,
         .width = 1665, .height = 225, .font = arial(9.75, bold),
         .bind = into(total_game_score_label)},
        {.name = "definitions_textbox", .type = kind::multi_line_text_box, .left = 2295,
         .top = 3645, .width = 5850, .height = 2040, .text = "level_one_definitions.txt",
         .bind = into(definitions_textbox)},
    })
    .add_array({.name = "show_explanation_textbox", .type = kind::multi_line_text_box,
                .width = 8715, .height = 600, .font = sans_serif(9.75), .read_only = true},
               show_explanation_textbox, 0, 3)
    .add({
        {.name = "answer_textbox", .type = kind::text_box, .left = 5640, .width = 645,
         .height = 420, .font = sans_serif(12, bold), .bind = into(answer_textbox)},
        {.name = "odd_checkbox", .type = kind::check_box, .left = 3105, .top = 2745, .width = 855,
         .height = 285, .text = "ODD", .back = cyan, .opaque = true, .font = arial(12, bold),
         .bind = into(odd_checkbox)},
        {.name = "prime_checkbox", .type = kind::check_box, .left = 4920, .top = 2745,
         .width = 1080, .height = 285, .text = "PRIME", .back = cyan, .opaque = true,
         .font = arial(12, bold), .bind = into(prime_checkbox)},
        {.name = "cube_checkbox", .type = kind::check_box, .left = 6675, .top = 2745, .width = 1020,
         .height = 285, .text = "CUBE", .back = cyan, .opaque = true, .font = arial(12, bold),
         .bind = into(cube_checkbox)},
        {.name = "even_checkbox", .type = kind::check_box, .left = 2970, .top = 3345, .width = 990,
         .height = 285, .text = "EVEN", .back = cyan, .opaque = true, .font = arial(12, bold),
         .bind = into(even_checkbox)},
        {.name = "composite_checkbox", .type = kind::check_box, .left = 4230, .top = 3345,
         .width = 1755, .height = 285, .text = "COMPOSITE", .back = cyan, .opaque = true,
         .font = arial(12, bold), .bind = into(composite_checkbox)},
        {.name = "square_checkbox", .type = kind::check_box, .left = 6345, .top = 3345,
         .width = 1350, .height = 285, .text = "SQUARE", .back = cyan, .opaque = true,
         .font = arial(12, bold), .bind = into(square_checkbox)},
        {.name = "OK_command", .type = kind::button, .left = 6555, .width = 795, .height = 375,
         .text = "OK", .enabled = false, .bind = into(OK_command)},
        {.name = "erase_command", .type = kind::button, .left = 6570, .width = 795, .height = 375,
         .text = "ERASE", .enabled = false, .bind = into(erase_command)},
        {.name = "skip_problem_command", .type = kind::button, .width = 1500, .height = 375,
         .text = "Skip Problem", .bind = into(skip_problem_command)},
    })
    // The clue texts: hidden boxes that the problem start copies from.
    .add_array({.name = "explanation", .type = kind::multi_line_text_box, .width = 8715,
                .height = 600, .font = sans_serif(9.75), .read_only = true},
               explanation, 1, 16);
    // clang-format on
    table.build(client, context.platform.pictures);

    // Slot 0 of the array has no box and stays null, which is why the count starts at 1. The loop
    // must stay below table.build, which creates the boxes it writes to.
    for (int n = 1; n <= 16; ++n) {
        // Boxes 5 and 13 exist but have no text, so no file is asked for. Giving one of them a
        // text takes a change to this test as well as a new file.
        if (n != 5 && n != 13)
            explanation[static_cast<std::size_t>(n)]->setPlainText(
                resource_text(explanation_file(n)));
    }

    // A red cross lies over its square, which must still take the next wrong click.
    for (std::size_t i = 1; i < Big_red_X.size(); ++i)
        Big_red_X[i]->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Only the interval is set here, ten ticks a second at most. The timers are not started, so no
    // tick can reach a handler while the window has no game_session yet. closeEvent stops both
    // again once a close is accepted.
    Timer1.setInterval(100);
    Timer2.setInterval(100);
    // The timers are members of the window and the window is the receiver, so both connections end
    // with it and need no disconnecting.
    connect(&Timer1, &QTimer::timeout, this, &number_prop_form::Timer1_timer);
    connect(&Timer2, &QTimer::timeout, this, &number_prop_form::Timer2_timer);

    // The menu bar has to exist before the constructor activates the layout, because its height is
    // part of the window's fixed size.
    build_menus();
    // Kept after table.build, since the control pointers are null before it.
    connect_controls();
}

// Each menu is created, filled and then attached to the bar or to its parent menu, and the
// pointers are kept in members so that other methods can reach the items later. The two local
// helpers differ in one point: item adds its action to the menu at once, while submenu creates a
// menu that stays out of sight until addMenu is called for it.
void number_prop_form::build_menus() {
    // Qt creates the menu bar at the first call and the window owns it.
    QMenuBar* bar = menuBar();
    const auto item = [](QMenu* menu, const char* name, const QString& caption) {
        // The menu owns the action it creates, so the returned pointer must not be deleted.
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromUtf8(name));
        // Being checkable is what lets an item carry a tick. No action group is set up here, so Qt
        // by itself would not untick the old choice when another item is chosen.
        action->setCheckable(true);
        return action;
    };
    const auto submenu = [](QWidget* parent, const char* name, const QString& caption) {
        // The parent is what deletes the menu: addMenu shows a menu but does not take ownership of
        // it. A top-level menu therefore gets the bar as its parent and a nested one gets the menu
        // around it.
        auto* menu = new QMenu(caption, parent);
        menu->setObjectName(QString::fromUtf8(name));
        return menu;
    };

    level_menu = submenu(bar, "level_menu", QStringLiteral("Level"));
    // The items appear in the order of the table, but their slots follow the level code plus one:
    // code -1 goes to slot 0 and code 7 to slot 8, the last of the nine. A code outside -1 to 7
    // would write past the array, and a repeated code would replace the pointer of the earlier
    // item while both stay in the menu.
    for (const level_row& row : level_table()) {
        const auto i = static_cast<std::size_t>(row.level_code + 1);
        level_set_menu[i] = item(level_menu, "level_set_menu", QString::fromUtf8(row.menu_caption));
        // Replaces the shared name given by item with a distinct one. The number is the slot, not
        // the level code, so the item with code -1 is called level_set_menu_0.
        level_set_menu[i]->setObjectName(QStringLiteral("level_set_menu_%1").arg(i));
    }
    // The bar shows its entries from left to right in the order in which they are added: Level,
    // Options, Settings, Help and Exit.
    bar->addMenu(level_menu);

    Options_menu = submenu(bar, "Options_menu", QStringLiteral("Options"));
    // The three kinds of game have a member each rather than an array, matching their click
    // handlers, which take no index as those for level, sound and flask graphics do.
    Ten_Problem_Game_Menu =
        item(Options_menu, "Ten_Problem_Game_Menu", QStringLiteral("Ten Problem Game"));
    Time_Trial_Menu = item(Options_menu, "Time_Trial_Menu", QStringLiteral("Time Trial Game"));
    combat_menu = item(Options_menu, "combat_menu", QStringLiteral("Combat! Two Players"));
    bar->addMenu(Options_menu);

    settings_menu = submenu(bar, "settings_menu", QStringLiteral("Settings"));
    sound_menu = submenu(settings_menu, "sound_menu", QStringLiteral("Sound"));
    // Slot 0 is On and slot 1 is Off, here and in the flask graphics pair below. Swapping the
    // items would turn round the meaning of the index for code that goes by slot.
    sound_control_menu[0] = item(sound_menu, "sound_control_menu_0", QStringLiteral("On"));
    sound_control_menu[1] = item(sound_menu, "sound_control_menu_1", QStringLiteral("Off"));
    settings_menu->addMenu(sound_menu);
    graph_menu = submenu(settings_menu, "graph_menu", QStringLiteral("Flask Graphiics"));
    flask_graphics_menu[0] = item(graph_menu, "flask_graphics_menu_0", QStringLiteral("On"));
    flask_graphics_menu[1] = item(graph_menu, "flask_graphics_menu_1", QStringLiteral("Off"));
    settings_menu->addMenu(graph_menu);
    bar->addMenu(settings_menu);

    help_menu = submenu(bar, "help_menu", QStringLiteral("Help"));
    // The pointers returned for these items are not kept, unlike those of the glossary items,
    // which go into def_menu.
    for (const help_menu_item& entry : game_help_menu_items())
        add_help_item(help_menu, entry);
    glossary_menu = submenu(help_menu, "glossary_menu", QString::fromUtf8(glossary_menu_caption));
    // The slot is the help topic, not the place in the list: an entry with topic 3 goes to
    // def_menu[3] wherever it stands. Topics have to lie between 1 and 16, as the array has 17
    // slots and slot 0 is left unused.
    for (const help_menu_item& entry : glossary_menu_items())
        def_menu[static_cast<std::size_t>(entry.topic)] = add_help_item(glossary_menu, entry);
    // The place in the menu is decided by this call and not by the creation above, so the glossary
    // stands after the game's own help items and before About.
    help_menu->addMenu(glossary_menu);
    // Added directly rather than through item, so it is not checkable and choosing it leaves no
    // tick behind.
    about_menu = help_menu->addAction(QString::fromUtf8(about_menu_caption));
    about_menu->setObjectName(QStringLiteral("about_menu"));
    bar->addMenu(help_menu);

    // An action placed straight on the bar, with no menu to open: one click triggers it. Like
    // About, it is not checkable.
    exit_menu = bar->addAction(QStringLiteral("Exit"));
    exit_menu->setObjectName(QStringLiteral("exit_menu"));

    // Comes last because a signal can only be connected from an action that exists; before this
    // point some of the menu pointers are still null.
    connect_menus();
}

} // namespace corvanta
