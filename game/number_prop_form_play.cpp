// The handlers of the game's controls and clocks. Each hands its input to the game session and
// then shows what the session gave back; the rules live there, not here.
#include "game/number_prop_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace corvanta {

namespace {

float now(const app_context& context) {
    return context.platform.clock.seconds_since_midnight();
}

} // namespace

void number_prop_form::connect_controls() {
    connect(start_image, &image_control::clicked, this, &number_prop_form::start_image_click);
    connect(start_image, &image_button::mouse_down, this,
            &number_prop_form::start_image_mouse_down);
    connect(start_image, &image_button::mouse_move, this,
            &number_prop_form::start_image_mouse_move);
    for (std::size_t i = 0; i < puzzle_square.size(); ++i) {
        const int index = static_cast<int>(i);
        label_control* square = puzzle_square[i];
        connect(square, &label_control::clicked, this,
                [this, index] { puzzle_square_click(index); });
        connect(square, &label_control::mouse_down, this,
                [this, index](const mouse_args& args) { puzzle_square_mouse_down(index, args); });
        connect(square, &label_control::mouse_move, this,
                [this, index](const mouse_args& args) { puzzle_square_mouse_move(index, args); });
    }
    // clicked() comes only from the player, after the box has toggled its tick.
    for (property_box box : all_property_boxes)
        connect(property_checkbox(box), &QCheckBox::clicked, this,
                [this, box] { property_box_click(box); });
    connect(OK_command, &QPushButton::clicked, this, &number_prop_form::OK_command_click);
    connect(erase_command, &QPushButton::clicked, this, &number_prop_form::erase_command_click);
    // textEdited() comes only from the player; the session runs the Change for its own edits.
    connect(answer_textbox, &QLineEdit::textEdited, this, &number_prop_form::answer_textbox_change);
    connect(answer_textbox, &QLineEdit::returnPressed, this,
            &number_prop_form::answer_textbox_enter);
    connect(skip_problem_command, &QPushButton::clicked, this,
            &number_prop_form::skip_problem_command_click);
    for (label_control* label :
         {q_player_label, p_player_label, q_player_score_label, p_player_score_label,
          q_combat_instructions_label, p_combat_instructions_label})
        connect(label, &label_control::clicked, this, &number_prop_form::player_label_click);
    // Every key event of the program passes here before its control sees it: the answer box's
    // KeyUp, and the key preview that gives the buzzer every key press meant for this window,
    // whichever control has the focus (a focused text box or button takes letters otherwise).
    qApp->installEventFilter(this);
}

bool number_prop_form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == answer_textbox && event->type() == QEvent::KeyRelease)
        answer_textbox_key_up(static_cast<QKeyEvent*>(event)->key());
    // The key goes on to its control. One that the control leaves comes by again at each parent:
    // a buzz taken has switched the preview off, and a buzz refused is refused again.
    if (event->type() == QEvent::KeyPress && key_preview && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() == 1)
            form_key_press(typed.front());
    }
    return form::eventFilter(watched, event);
}

QCheckBox* number_prop_form::property_checkbox(property_box box) const {
    switch (box) {
    case property_box::odd:
        return odd_checkbox;
    case property_box::even:
        return even_checkbox;
    case property_box::prime:
        return prime_checkbox;
    case property_box::composite:
        return composite_checkbox;
    case property_box::cube:
        return cube_checkbox;
    case property_box::square:
        return square_checkbox;
    }
    return nullptr;
}

void number_prop_form::apply(const game_effects& effects) {
    show_game();
    carry_out(effects);
}

void number_prop_form::Timer1_timer() {
    apply(session_->tick(now(context)));
}

void number_prop_form::Timer2_timer() {
    apply(session_->timer2_tick(now(context)));
}

void number_prop_form::start_image_click() {
    // The question square's place and size for every problem.
    puzzle_square[0]->setGeometry(310, puzzle_square[0]->y(), 46, puzzle_square[0]->height());
    puzzle_square_background[0]->setGeometry(puzzle_square[0]->x() - 3,
                                             puzzle_square_background[0]->y(), 60,
                                             puzzle_square_background[0]->height());
    apply(session_->start_click(now(context)));
}

void number_prop_form::start_image_mouse_down(const mouse_args&) {
    session_->start_down();
    show_game();
}

void number_prop_form::start_image_mouse_move(const mouse_args& args) {
    session_->start_move(args.position.x(), args.position.y());
    show_game();
}

void number_prop_form::puzzle_square_click(int index) {
    apply(session_->square_click(index, now(context)));
}

void number_prop_form::puzzle_square_mouse_down(int index, const mouse_args&) {
    session_->square_down(index);
    show_game();
}

void number_prop_form::puzzle_square_mouse_move(int index, const mouse_args& args) {
    session_->square_move(index, args.position.x(), args.position.y());
    show_game();
}

void number_prop_form::property_box_click(property_box box) {
    apply(session_->property_box_click(box));
}

void number_prop_form::OK_command_click() {
    apply(session_->ok_click(now(context)));
}

void number_prop_form::erase_command_click() {
    apply(session_->erase_click());
}

void number_prop_form::answer_textbox_change(const QString& typed) {
    apply(session_->answer_edited(typed));
}

void number_prop_form::answer_textbox_enter() {
    apply(session_->answer_enter(now(context)));
}

void number_prop_form::form_key_press(QChar typed) {
    apply(session_->key_press(typed, now(context)));
}

void number_prop_form::skip_problem_command_click() {
    apply(session_->skip_click());
}

void number_prop_form::player_label_click() {
    apply(session_->player_label_click());
}

void number_prop_form::answer_textbox_key_up(int key) {
    apply(session_->answer_key_release(key == Qt::Key_P || key == Qt::Key_Q));
}

} // namespace corvanta
