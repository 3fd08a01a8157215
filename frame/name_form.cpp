#include "frame/name_form.h"

#include "core/files/score_file.h"
#include "core/frame/shown_name.h"
#include "core/frame/sign_in_rules.h"
#include "core/numbers/number_text.h"
#include "frame/confirm_quit.h"
#include "frame/file_messages.h"
#include "frame/window_registry.h"
#include "platform/controls.h"
#include "platform/design_fonts.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/image_control.h"

#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>

#include <algorithm>

namespace corvanta {

namespace {

using namespace design_colors;
using kind = control_kind;

// The client area, in twips.
constexpr int client_width = 9480;
constexpr int client_height = 6660;

constexpr int cyan_background = 0x00FFFF;
constexpr int dark_blue_text = 0x0000C0;

constexpr font_design heading_font = {"Arial", 18, bold | italic};
constexpr font_design times(double points) {
    return {"Times New Roman", points};
}

// True for a press of the main Enter key or the keypad's. The event's type is tested first,
// because only a key event may be cast to QKeyEvent.
bool is_enter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Keeps the name within max_name_length whole characters: a length limit in UTF-16 units would
// keep half of an emoji, which the score file cannot store.
class name_length_validator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        const name_edit kept = fit_name_edit(accepted_, text, cursor);
        text = kept.text;
        cursor = static_cast<int>(kept.cursor);
        accepted_ = text;
        return Acceptable;
    }

private:
    // The text before the edit being checked: the box asks with the text after it.
    mutable QString accepted_;
};

} // namespace

name_form::name_form(app_context& app) : form(app, window_names::sign_in, on_close::ask_to_quit) {
    // A sizable border without the maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Corvanta"));
    setWindowIcon(context.platform.pictures.icon(QStringLiteral(":/pictures/window_icon.svg")));
    setFont(window_default_font());

    auto* client = new QWidget(this);
    set_back_color(*client, QColor::fromRgb(cyan_background));
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    resize(twips(client_width), twips(client_height));

    // clang-format off
    design_table table;
    table.add({
        {.type = kind::plain_label, .left = 480, .top = 420, .text = "Welcome to Corvanta",
         .fore = dark_blue_text, .font = heading_font, .auto_size = true, .visible = true,
         .bind = into(Label1[1])},
        {.type = kind::image, .left = 5685, .top = 420, .width = 480, .height = 480,
         .text = "smiling_face.svg", .visible = true, .bind = into(Image1)},
        {.type = kind::plain_label, .left = 480, .top = 1005, .text = "Please Sign In",
         .fore = dark_blue_text, .font = heading_font, .auto_size = true, .visible = true,
         .bind = into(Label1[0])},
        {.type = kind::plain_label, .left = 450, .top = 1605, .width = 3870, .height = 570,
         .text = "First time players, please type your name.  When you're done, click OK.",
         .fore = black, .font = times(12), .visible = true, .bind = into(Label2)},
        {.type = kind::text_box, .left = 5160, .top = 1680, .width = 3000, .height = 420,
         .font = times(12), .visible = true, .bind = into(player_name_textbox)},
        {.type = kind::button, .left = 8415, .top = 1680, .width = 735, .height = 420,
         .text = "OK", .visible = true, .enabled = false, .bind = into(ok_button)},
        {.type = kind::plain_label, .left = 435, .top = 2820, .width = 4440, .height = 480,
         .text = "Otherwise, please select your name from the list.", .fore = black,
         .font = times(12), .visible = true, .bind = into(Label3)},
        {.type = kind::list_box, .left = 5175, .top = 2850, .width = 3000, .height = 3195,
         .font = times(12), .visible = true, .bind = into(player_name_list)},
        {.type = kind::button, .left = 8430, .top = 6195, .width = 735, .height = 375,
         .text = "Exit", .visible = true, .bind = into(exit_command)},
        {.type = kind::image, .left = 9030, .top = 480, .width = 480, .height = 480,
         .text = "hand_icon_image.svg", .bind = into(hand_icon_image)},
    });
    // clang-format on
    table.build(client, context.platform.pictures);

    // The designed height cuts off the second line of the known players' label.
    for (QLabel* label : {Label2, Label3})
        label->setFixedHeight(std::max(label->height(), label->heightForWidth(label->width())));
    player_name_textbox->setValidator(new name_length_validator(player_name_textbox));
    // Enter presses the button that has the focus, so the keyboard alone can sign in or leave.
    for (QPushButton* button : {ok_button, exit_command})
        button->setAutoDefault(true);
    player_name_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Laid out a batch at a time once shown: with many thousands of names, laying them all out
    // first would hold the window back.
    player_name_list->setLayoutMode(QListView::Batched);

    setTabOrder(player_name_textbox, ok_button);
    setTabOrder(ok_button, player_name_list);
    setTabOrder(player_name_list, exit_command);
    player_name_textbox->setFocus();

    connect(player_name_textbox, &QLineEdit::textChanged, this,
            &name_form::player_name_textbox_change);
    connect(player_name_textbox, &QLineEdit::returnPressed, this, &name_form::sign_in_new_player);
    connect(ok_button, &QPushButton::clicked, this, &name_form::ok_button_click);
    connect(exit_command, &QPushButton::clicked, this, &name_form::exit_command_click);
    player_name_list->installEventFilter(this);
    player_name_list->viewport()->installEventFilter(this);
}

void name_form::form_load() {
    skip_quit_prompt = false;
    ok_button->setCursor(context.platform.pictures.hand_pointer());
    exit_command->setCursor(context.platform.pictures.hand_pointer());
    center_form(*this, center_lift::none);

    // One sort and one fill: a score file may name a hundred thousand players. A row shows its
    // name as the screen shows names; the player signs in under the name of the file.
    listed_names = in_alphabetical_order(known_player_names(context.state));
    QStringList rows;
    rows.reserve(listed_names.size());
    for (const QString& name : listed_names)
        rows.append(shown_name(name));
    player_name_list->addItems(rows);
    // The keyboard finds the first name current, so that Tab and Enter sign it in; it shows as
    // picked only once the list has the focus, and the focus starts in the name box.
    player_name_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

// Any change enables OK, even one that empties the box: the name is judged only when it is
// submitted. This is also what brings OK back after a refusal.
void name_form::player_name_textbox_change() {
    ok_button->setEnabled(true);
}

void name_form::ok_button_click() {
    sign_in_new_player();
}

// The check comes before anything is stored, so a refused name leaves the shared state as it was.
void name_form::sign_in_new_player() {
    const QString name = player_name_textbox->text();
    shared_state& state = context.state;
    if (const auto refusal = refuse_new_name(name, known_player_names(state))) {
        context.platform.messages.show(refusal->message, ok_exclamation, refusal->title);
        refuse_name();
        return;
    }

    if (state.sound_on)
        context.module.play_click_sound();
    state.player_full_name = name;
    state.player_first_name = first_name_rule(name);
    // Stays last, since it closes this window. The registry sets skip_quit_prompt first, so no
    // question is asked, and it deletes the closed window later from a timer, so this handler can
    // still return.
    context.registry.open_game_screen(this);
}

// The refused text stays in the box for correction, and OK stays disabled until it is edited.
void name_form::refuse_name() {
    ok_button->setEnabled(false);
    // OK had the focus and is now disabled: the player goes on correcting the name.
    player_name_textbox->setFocus();
}

void name_form::player_name_list_dblclick() {
    // The first click of the two has already selected the entry under the pointer, or cleared
    // the selection when it fell beside the entries.
    const QList<QListWidgetItem*> selected = player_name_list->selectedItems();
    sign_in_known_player(selected.isEmpty() ? -1 : player_name_list->row(selected.first()));
}

void name_form::sign_in_known_player(int row) {
    if (row < 0 || row >= listed_names.size())
        return;
    shared_state& state = context.state;
    if (state.sound_on)
        context.module.play_click_sound();
    state.player_full_name = listed_names.at(row);
    state.player_first_name = first_name_rule(state.player_full_name);
    state.games_played = 0;

    // An unreadable file is reported; the player then plays from the start values.
    const score_file file(context.folder.score_file_path());
    const player_history_read read = read_player_history(file, state.player_full_name);
    report_score_read(state, context.platform.messages, file, read.pass.error);
    restore_known_player(state, read.history);
    context.registry.open_game_screen(this);
}

void name_form::exit_command_click() {
    if (context.state.sound_on)
        context.module.play_click_sound();
    confirm_quit(context, *this);
}

bool name_form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == player_name_list && is_enter(event)) {
        sign_in_known_player(player_name_list->currentRow());
        return true;
    }
    // A click picks its own row, or none when it falls beside the names.
    if (watched == player_name_list && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason &&
        player_name_list->selectedItems().isEmpty() && player_name_list->currentItem() != nullptr)
        player_name_list->currentItem()->setSelected(true);
    if (watched == player_name_list->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        player_name_list_dblclick();
        return true;
    }
    return form::eventFilter(watched, event);
}

} // namespace corvanta
