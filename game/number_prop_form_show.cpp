// The game's view on the controls: captions, visibility, pointers, colours, ticks and enabling,
// each as the session has them now. Shown after every input; what has not changed is left alone.
#include "game/number_prop_form.h"

#include "platform/design_fonts.h"
#include "platform/design_table.h"
#include "platform/picture_cache.h"
#include "platform/pointers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace corvanta {

namespace {

// Shared by the show functions below, which compare a control's present colour with one of these
// before writing it.
const QColor cyan(design_colors::cyan);
const QColor red(design_colors::red);
const QColor white(design_colors::white);
const QColor yellow(design_colors::yellow);
const QColor black(design_colors::black);
const QColor locked_out_grey(224, 224, 224);
// A locked-out player's text: dark grey on the grey, out of play yet easy to read.
const QColor locked_out_text(96, 96, 96);

// Point sizes at the design's 96 dpi. set_design_points scales them to the screen: at 120 dpi,
// 26.25 becomes 26.25 * 96 / 120 = 21 points, which has the same height in pixels.
constexpr double start_design_points = 26.25;
constexpr double start_small_points = 12;

// label_control::set_caption sets the text without comparing and measures a label that sizes
// itself again, so the comparison is made here.
void set_caption(label_control& label, const QString& caption) {
    if (label.text() != caption)
        label.set_caption(caption);
}

void show_caption(label_control& label, const caption_view& view) {
    set_caption(label, view.caption);
    label.setVisible(view.shown);
}

// back_color reads the same palette role that set_back_color writes, so the comparison holds for
// labels, check boxes and text boxes alike.
void set_back(QWidget& control, const QColor& color) {
    if (back_color(control) != color)
        set_back_color(control, color);
}

// set_fore_color also overwrites the disabled text colour that show_red keeps. The two do not meet
// here: set_fore is used on the players' labels alone, and show_red on the property boxes and the
// answer box.
void set_fore(QWidget& control, const QColor& color) {
    if (fore_color(control) != color)
        set_fore_color(control, color);
}

// A wrong property box and a wrong typed answer turn red and disabled; their text turns white,
// since the style's grey for disabled text hardly shows on red.
void show_red(QWidget& control, bool red_now, const QColor& normal) {
    set_back(control, red_now ? red : normal);
    // The disabled text colour doubles as the record of the red state: white means that red is
    // showing. When red_now turns true over grey text the two sides differ and white is written;
    // the next call finds them equal and writes nothing. An invalid QColor brings the style's grey
    // back.
    if ((disabled_fore_color(control) == white) != red_now)
        set_disabled_fore_color(control, red_now ? white : QColor());
}

} // namespace

void number_prop_form::show_game() {
    const game_view& view = session_->view();
    show_start_button(view);
    show_problem(view);
    show_squares(view);
    show_property_boxes(view);
    show_typed_answer(view);
    show_flask(view);
    show_status_bar(view);
    show_combat(view);
    key_preview = view.key_preview;
    // Qt sets WA_SetCursor while the window has a cursor of its own, so it tells whether the
    // hourglass is on without a separate flag. This works only while nothing else gives the window
    // itself a cursor.
    if (view.busy_pointer != testAttribute(Qt::WA_SetCursor)) {
        if (view.busy_pointer)
            setCursor(hourglass_pointer());
        else
            unsetCursor();
    }
}

void number_prop_form::show_start_button(const game_view& view) {
    set_caption(*start_label, view.start_caption);
    QFont font = start_label->font();
    // Changes the size on a copy of the label's font, so its family and style stay, and both sizes
    // compared below are already scaled to the screen.
    set_design_points(font, view.start_small_font ? start_small_points : start_design_points);
    if (font != start_label->font())
        start_label->setFont(font);
    // The label, the picture and the panel make up one button, so they appear and vanish together.
    for (QWidget* part :
         std::initializer_list<QWidget*>{start_label, start_image, start_background_panel})
        part->setVisible(view.start_shown);
    // Assistive technology finds the button by what it says; a change is announced to it.
    if (start_image->accessibleName() != view.start_caption)
        start_image->setAccessibleName(view.start_caption);
    start_dark->setVisible(view.start_dark_shown);
}

void number_prop_form::show_problem(const game_view& view) {
    if (problem_label->text() != view.problem_text)
        problem_label->setText(view.problem_text);
    show_caption(*question_label, view.question);
    show_caption(*instruction_label, view.instruction);
    // Yellow is written only for a warning. Otherwise the label is not opaque, and whatever colour
    // its palette still holds is not drawn.
    if (view.instruction_warns)
        set_back(*instruction_label, yellow);
    set_back_opaque(*instruction_label, view.instruction_warns);
    instruction_two_label->setVisible(view.instruction_two_shown);
    correct_image->setVisible(view.correct_shown);
    definitions_textbox->setVisible(view.definitions_shown);

    for (std::size_t i = 0; i < show_explanation_textbox.size(); ++i) {
        QPlainTextEdit* box = show_explanation_textbox[i];
        const qsizetype clue = static_cast<qsizetype>(i);
        // A box past the end of the list keeps its last text; whether it is seen depends on
        // clues_shown alone.
        if (clue < view.clue_explanations.size()) {
            const int n = view.clue_explanations.at(clue);
            // Entry 0 is never shown, and a number outside the array gives an empty text. With 10
            // entries, n = 9 reads the last one and n = 10 leaves the box empty.
            const QString text = n >= 1 && n < static_cast<int>(explanation.size())
                                     ? explanation[static_cast<std::size_t>(n)]->toPlainText()
                                     : QString();
            // setPlainText starts the document afresh, with its cursor back at the start, so an
            // equal text is not written again.
            if (box->toPlainText() != text)
                box->setPlainText(text);
        }
        box->setVisible(clue < view.clues_shown);
    }
    show_caption(*wrong_answer_label, view.wrong_answer);

    chalk_board->setVisible(view.chalk_board_shown);
    advanced_game_over->setVisible(view.game_over_shown);
    // A long name is shortened so that the line ends inside the Game Over panel.
    set_caption(*advanced_well_done_label,
                caption_within(*advanced_well_done_label, view.well_done,
                               advanced_game_over->width() - advanced_well_done_label->x()));
}

void number_prop_form::show_squares(const game_view& view) {
    const QCursor& hand = context.platform.pictures.hand_pointer();
    for (std::size_t i = 0; i < puzzle_square.size(); ++i) {
        const square_view& square = view.squares[i];
        set_caption(*puzzle_square[i], square.caption);
        puzzle_square[i]->setVisible(square.shown);
        puzzle_square_background[i]->setVisible(square.shown);
        // The squares' backgrounds all follow the picture of always_black_background, so a new
        // picture there reaches every square at the next showing.
        if (puzzle_square_background[i]->picture() != always_black_background->picture())
            puzzle_square_background[i]->set_picture(always_black_background->picture());
        // A square that is not clickable and has no hand pointer is left as it is, so its first
        // no-drop pointer has to be set elsewhere, as design_pointer::no_drop does in a design
        // table.
        if (has_hand_pointer(*puzzle_square[i]) != square.clickable)
            puzzle_square[i]->setCursor(square.clickable ? hand : no_drop_pointer());
        // Square 0 gets no X. The others have theirs placed from the square's present position: a
        // square at (100, 200) puts it at (91, 184).
        if (i > 0) {
            Big_red_X[i]->move(puzzle_square[i]->x() - 9, puzzle_square[i]->y() - 16);
            Big_red_X[i]->setVisible(square.red_x);
        }
    }
    // A negative number means that no square is hovered over; 0 is a square like the rest. The
    // test comes before the cast, which would turn -1 into a huge index.
    if (view.hover_square >= 0) {
        const std::size_t i = static_cast<std::size_t>(view.hover_square);
        puzzle_square_yellow->move(puzzle_square_background[i]->x() + 1, puzzle_square[i]->y());
    }
    puzzle_square_yellow->setVisible(view.hover_square >= 0);
}

void number_prop_form::show_property_boxes(const game_view& view) {
    const QCursor& hand = context.platform.pictures.hand_pointer();
    for (property_box box : all_property_boxes) {
        const box_view& shown = view.box(box);
        QCheckBox* control = property_checkbox(box);
        control->setVisible(view.boxes_shown);
        if (control->isChecked() != shown.ticked) {
            // setChecked emits toggled, which a handler could not tell from the player's own tick.
            // The blocker keeps the box silent until this block ends.
            const QSignalBlocker quiet(control);
            control->setChecked(shown.ticked);
        }
        show_red(*control, shown.red, cyan);
        control->setEnabled(shown.enabled);
        if (has_hand_pointer(*control) != shown.available)
            control->setCursor(shown.available ? hand : no_drop_pointer());
    }
}

void number_prop_form::show_typed_answer(const game_view& view) {
    type_in_answer_label->setVisible(view.type_in_labels_shown);
    type_in_answer_label_2->setVisible(view.type_in_labels_shown);
    // setText moves the cursor to the end and drops the selection and the undo history, so writing
    // an equal text after every input would disturb the player's typing.
    if (answer_textbox->text() != view.answer_text)
        answer_textbox->setText(view.answer_text);
    show_red(*answer_textbox, view.answer_box_red, white);
    answer_textbox->setEnabled(view.answer_box_enabled);
    answer_textbox->setVisible(view.answer_box_shown);
    for (QPushButton* button : {OK_command, erase_command}) {
        button->setEnabled(view.answer_buttons_enabled);
        button->setVisible(view.answer_buttons_shown);
    }
}

void number_prop_form::show_flask(const game_view& view) {
    bottle_image->setVisible(view.bottle_shown);
    for (std::size_t i = 0; i < initial_square.size(); ++i) {
        const flask_square& square = view.flask_squares[i];
        // Positions are fractional and are rounded to the nearest pixel, halves away from zero:
        // 10.5 becomes 11, where a plain cast would give 10.
        initial_square[i]->move(static_cast<int>(std::lround(square.left)),
                                static_cast<int>(std::lround(square.top)));
        initial_square[i]->setVisible(square.shown);
    }
}

void number_prop_form::show_status_bar(const game_view& view) {
    show_caption(*Problem_number_label, view.problem_number);
    show_caption(*average_score_label, view.average);
    show_caption(*time_bonus, view.time_bonus);
    show_caption(*score_label, view.score);
    show_caption(*total_game_score_label, view.total);
}

void number_prop_form::show_combat(const game_view& view) {
    const combat_view& combat = view.combat;
    // Both players go through the same steps, so a change here reaches both sides. The name's
    // caption is not written here, only its visibility and colours.
    const auto show_player = [](const player_view& player, label_control& name,
                                label_control& score, label_control& invitation,
                                shape_control& border) {
        name.setVisible(player.shown);
        score.setVisible(player.shown);
        set_caption(score, player.score_caption);
        for (label_control* label : {&name, &score}) {
            set_back(*label, player.locked_out ? locked_out_grey : black);
            set_fore(*label, player.locked_out ? locked_out_text : yellow);
        }
        invitation.setVisible(player.invitation_shown);
        border.setVisible(player.border_shown);
    };
    show_player(combat.q, *q_player_label, *q_player_score_label, *q_combat_instructions_label,
                *q_player_border_shape);
    show_player(combat.p, *p_player_label, *p_player_score_label, *p_combat_instructions_label,
                *p_player_border_shape);
    skip_problem_command->setVisible(combat.skip_shown);
    skip_problem_command->setEnabled(combat.skip_enabled);
    // Squares 1 to 5 can be revealed, so puzzle_square needs at least six entries. At 0 or less
    // the highlight is hidden and stays where it was last put.
    if (combat.revealed_square >= 1 && combat.revealed_square <= 5)
        puzzle_square_yellow_combat->move(
            puzzle_square[static_cast<std::size_t>(combat.revealed_square)]->pos());
    puzzle_square_yellow_combat->setVisible(combat.revealed_square >= 1);
}

} // namespace corvanta
