// The Load of the game screen: sets up one new game on the fresh window and reads the problem
// bank afresh.
#include "game/number_prop_form.h"

#include "core/files/problem_bank.h"
#include "core/files/problem_bank_report.h"
#include "core/game/game_screen_rules.h"
#include "core/game/level_table.h"
#include "frame/file_messages.h"
#include "platform/geometry.h"
#include "platform/pointers.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvanta {

namespace {

const QString problem_bank_title = QStringLiteral("Problem Bank");

} // namespace

// The order of the steps matters. The level code is settled first because the layout, the menu
// marks, the bank read and the captions are all looked up by it. The session and the clocks come
// last because they run on what the earlier steps left in the shared state.
void number_prop_form::form_load() {
    shared_state& state = context.state;
    // Only a damaged score file brings another code; every later rule then sees level one.
    state.level_code = playable_level_code(state.level_code);
    const level_row& level = level_of(state.level_code);

    skip_quit_prompt = false;
    if (state.flask_graphics_on)
        bottle_image->show();
    center_form(*this, center_lift::lifted);
    question_label->setGeometry(140, 40, 400, 60);

    // With a typed answer the picture moves left, clear of the answer box.
    if (level.answered_by == answer_kind::typed_number)
        correct_image->move(60, correct_image->y());

    bottle_image->move(38, 168);

    // Levels are switched off only for a combat game; in the other kinds all of them stay open. An
    // item sits one place after its level code, so a row with code 3 and no combat switches off
    // level_set_menu[4].
    for (QAction* item : level_set_menu)
        item->setEnabled(true);
    if (state.is_combat_game) {
        for (const level_row& row : level_table()) {
            if (!row.combat_offered)
                level_set_menu[static_cast<std::size_t>(row.level_code + 1)]->setEnabled(false);
        }
    }

    place_controls();
    set_level_menu_marks();

    for (QWidget* control : std::initializer_list<QWidget*>{
             odd_checkbox, even_checkbox, prime_checkbox, composite_checkbox, cube_checkbox,
             square_checkbox, skip_problem_command, OK_command, erase_command})
        control->setCursor(context.platform.pictures.hand_pointer());

    // Read ahead of the hint, so a message about a faulty bank comes up first. The bank then waits
    // in this local until start_session takes it over.
    problem_bank bank = read_problem_bank();
    show_time_trial_hint();

    // Has to be in the shared state before start_session, which builds the session's setup from
    // that state.
    state.time_trial_seconds = level.time_trial_seconds;

    set_settings_marks();
    set_game_kind_marks();
    setWindowTitle(game_window_caption(state.level_code, state.is_combat_game,
                                       state.player_first_name, state.game_kind_name));
    game_level_label->set_caption(game_level_caption(state.level_code));

    start_dark->move(start_image->x() + 4, start_image->y() + 4);

    chalk_board->move(6, 187);
    solutions_label->move(200, 3);

    // Must run before the loop below, which moves the backgrounds through the pointers that this
    // call fills in from element 1 up.
    create_square_backgrounds();
    start_image->setCursor(context.platform.pictures.hand_pointer());
    // Each background goes 3 pixels left of its square and 11 above it, so a square at x 310 has
    // its background at x 307. start_image_click keeps the same 3 pixels when it places element 0
    // again.
    for (std::size_t i = 0; i < puzzle_square.size(); ++i)
        puzzle_square_background[i]->move(puzzle_square[i]->x() - 3, puzzle_square[i]->y() - 11);

    // The status bar, the Game Over panel and the squares' pointers are the new game's view.
    start_session(std::move(bank));
    // The clocks start only once session_ exists, because both timer handlers call straight into
    // it.
    Timer1.start();
    Timer2.start();
}

// The game itself, with its problem number, scores and clocks at zero, on what the Load set up.
void number_prop_form::start_session(problem_bank bank) {
    session_ = std::make_unique<game_session>(game_setup_of(context.state, std::move(bank)),
                                              context.platform.random);
    show_game();
}

// Several controls take their place from one moved just before, so the order of the lines counts.
// With q_player_label at (132, 190), its score lands at (132, 236), and the two combat instruction
// lines share its x at heights 303 and 327.
void number_prop_form::place_controls() {
    q_player_label->move(132, 190);
    q_player_score_label->move(q_player_label->x(), q_player_label->y() + 46);
    p_player_label->move(391, q_player_label->y());
    p_player_score_label->move(p_player_label->x(), p_player_label->y() + 46);
    q_combat_instructions_label->move(q_player_label->x(), 303);
    p_combat_instructions_label->move(q_player_label->x(), q_combat_instructions_label->y() + 24);
    q_player_border_shape->move(q_player_label->pos());
    p_player_border_shape->move(p_player_label->pos());

    skip_problem_command->move(293, 351);

    // One top for each explanation box; the loop runs over the boxes, so there may be no more of
    // them than tops here.
    const std::array<int, 4> clue_tops = {187, 238, 290, 339};
    for (std::size_t i = 0; i < show_explanation_textbox.size(); ++i)
        show_explanation_textbox[i]->move(22, clue_tops[i]);

    // The answer row keeps the x its controls already have and only gets a common top of 120; the
    // second label line comes to 140 and the erase button to 150.
    type_in_answer_label->move(type_in_answer_label->x(), 120);
    type_in_answer_label_2->move(type_in_answer_label->x(), type_in_answer_label->y() + 20);
    answer_textbox->move(answer_textbox->x(), 120);
    OK_command->move(OK_command->x(), 120);
    erase_command->move(erase_command->x(), answer_textbox->y() + 30);
    // Its right edge ends 10 pixels left of the answer box.
    wrong_answer_label->move(answer_textbox->x() - wrong_answer_label->width() - 10, 120);
}

void number_prop_form::set_level_menu_marks() {
    for (QAction* item : level_set_menu)
        item->setChecked(false);
    // The same shift of one as in form_load: code 3 ticks item 4. The code must already be a
    // playable one, as it is used as an index without a check.
    level_set_menu[static_cast<std::size_t>(context.state.level_code + 1)]->setChecked(true);
}

// Each pair shows one switch, item 0 for on and item 1 for off, so exactly one of the two is
// ticked. setChecked() does not emit triggered(), so setting the marks never runs the click
// handlers.
void number_prop_form::set_settings_marks() {
    const shared_state& state = context.state;
    sound_control_menu[0]->setChecked(state.sound_on);
    sound_control_menu[1]->setChecked(!state.sound_on);
    flask_graphics_menu[0]->setChecked(state.flask_graphics_on);
    flask_graphics_menu[1]->setChecked(!state.flask_graphics_on);
}

void number_prop_form::set_game_kind_marks() {
    // The three ticks are compared with this single code, so no two kinds can be ticked together.
    const game_kind_code ticked = settle_game_kind(context.state);
    Ten_Problem_Game_Menu->setChecked(ticked == ten_problem_game);
    Time_Trial_Menu->setChecked(ticked == time_trial_game);
    combat_menu->setChecked(ticked == combat_game);
}

problem_bank number_prop_form::read_problem_bank() {
    // The corvanta:: is needed because this method hides the free function of the same name. How
    // many records are required depends on the level, so the level code must be settled by now.
    problem_bank_read read = corvanta::read_problem_bank(
        context.folder.problem_bank_path(), required_bank_records(context.state.level_code));
    report_problem_bank(read);
    // What could be read is kept even when the file has a fault: a record beyond it reads as
    // answer 0 and an empty text.
    return std::move(read.bank);
}

void number_prop_form::report_problem_bank(const problem_bank_read& read) {
    const std::optional<bank_fault_text> fault =
        describe_bank_fault(read, context.state.level_code);
    // The flag is in the shared state, not in the window, so it outlasts a restart and a new level
    // does not bring the same message up again.
    if (!fault || context.state.problem_bank_reported)
        return;
    context.state.problem_bank_reported = true;
    const QFileInfo file(context.folder.problem_bank_path());
    context.platform.messages.show(file_problem_text(fault->what_failed, file.fileName(),
                                                     file.absolutePath(), fault->reason,
                                                     fault->advice),
                                   ok_exclamation, problem_bank_title);
}

void number_prop_form::show_time_trial_hint() {
    shared_state& state = context.state;
    if (!time_trial_hint_due(state))
        return;
    context.platform.messages.show(
        QStringLiteral("You haven't tried playing the time-trial game yet.  Many players find that "
                       "game more exciting than the ten-problem game.  To play the time trial "
                       "game, go to 'Options' on the menu bar."),
        ok_information, QStringLiteral("Try the time-trial game."));
    // record_game raises this same count for each score it saves, so the hint counts as one game:
    // three saved games and the hint make 4.
    ++state.games_played;
}

// Meant to run once for a window, as each call makes new controls and overwrites the pointers. The
// copies take the size element 0 has now; start_image_click later widens element 0 alone.
void number_prop_form::create_square_backgrounds() {
    image_control* model = puzzle_square_background[0];
    for (std::size_t i = 1; i < puzzle_square_background.size(); ++i) {
        auto* copy = new image_control(context.platform.pictures, client, model->picture());
        copy->setObjectName(QStringLiteral("puzzle_square_background_%1").arg(i));
        copy->resize(model->size());
        copy->hide();
        // Behind the squares, with the element it copies.
        copy->stackUnder(always_black_background);
        puzzle_square_background[i] = copy;
    }
}

} // namespace corvanta
