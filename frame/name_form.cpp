#include "frame/name_form.h"

#include "core/files/score_file.h"
#include "core/frame/sign_in_rules.h"
#include "core/numbers/number_text.h"
#include "frame/confirm_quit.h"
#include "frame/file_messages.h"
#include "frame/window_registry.h"
#include "platform/controls.h"
#include "platform/design_fonts.h"
#include "platform/geometry.h"
#include "platform/image_control.h"
#include "platform/pointers.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace corvanta {

namespace {

// The design, in twips.
struct design_box {
    int left, top, width, height;
};
constexpr design_box client_box{0, 0, 9480, 6660};
constexpr design_box welcome_box{480, 420, 0, 0};
constexpr design_box sign_in_box{480, 1005, 0, 0};
constexpr design_box face_box{5685, 420, 480, 480};
constexpr design_box new_player_box{450, 1605, 3870, 570};
constexpr design_box textbox_box{5160, 1680, 3000, 420};
constexpr design_box ok_box{8415, 1680, 735, 420};
constexpr design_box known_player_box{435, 2820, 4440, 480};
constexpr design_box list_box{5175, 2850, 3000, 3195};
constexpr design_box exit_box{8430, 6195, 735, 375};
constexpr design_box hand_box{9030, 480, 480, 480};

const QColor cyan_background(0, 255, 255);
const QColor dark_blue_text(0, 0, 192);

void place(QWidget* control, const design_box& box) {
    control->setGeometry(twips(box.left), twips(box.top), twips(box.width), twips(box.height));
}

// "Welcome to Corvanta" and "Please Sign In": sized to their text.
QLabel* heading_label(QWidget* parent, const QString& text, const design_box& box) {
    auto* label = new QLabel(text, parent);
    label->setFont(design_font(QStringLiteral("Arial"), 18, bold | italic));
    set_fore_color(*label, dark_blue_text);
    label->move(twips(box.left), twips(box.top));
    label->adjustSize();
    return label;
}

QLabel* instruction_label(QWidget* parent, const QString& text, const design_box& box) {
    auto* label = new QLabel(text, parent);
    label->setFont(design_font(QStringLiteral("Times New Roman"), 12));
    set_fore_color(*label, Qt::black);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(label, box);
    // The designed height cuts off the second line of the known players' label.
    label->setFixedHeight(std::max(label->height(), label->heightForWidth(label->width())));
    return label;
}

QPushButton* command_button(QWidget* parent, const QString& caption, const design_box& box) {
    auto* button = new QPushButton(caption, parent);
    // Enter presses the button that has the focus, so the keyboard alone can sign in or leave.
    button->setAutoDefault(true);
    place(button, box);
    return button;
}

bool is_enter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

name_form::name_form(app_context& app) : form(app, window_names::sign_in) {
    // A sizable border without the maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Corvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/window_icon.svg")));
    setFont(window_default_font());

    auto* client = new QWidget(this);
    set_back_color(*client, cyan_background);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    resize(twips(client_box.width), twips(client_box.height));

    Label1[1] = heading_label(client, QStringLiteral("Welcome to Corvanta"), welcome_box);
    Image1 = new image_control(context.platform.pictures, client,
                               QStringLiteral(":/pictures/smiling_face.svg"));
    place(Image1, face_box);
    Label1[0] = heading_label(client, QStringLiteral("Please Sign In"), sign_in_box);

    Label2 = instruction_label(
        client,
        QStringLiteral("First time players, please type your name.  When you're done, click OK."),
        new_player_box);
    player_name_textbox = new QLineEdit(client);
    player_name_textbox->setFont(design_font(QStringLiteral("Times New Roman"), 12));
    player_name_textbox->setMaxLength(max_name_length);
    place(player_name_textbox, textbox_box);
    ok_button = command_button(client, QStringLiteral("OK"), ok_box);
    ok_button->setEnabled(false);

    Label3 = instruction_label(client,
                               QStringLiteral("Otherwise, please select your name from the list."),
                               known_player_box);
    player_name_list = new QListWidget(client);
    player_name_list->setFont(design_font(QStringLiteral("Times New Roman"), 12));
    player_name_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Laid out a batch at a time once shown: with many thousands of names, laying them all out
    // first would hold the window back.
    player_name_list->setLayoutMode(QListView::Batched);
    place(player_name_list, list_box);

    exit_command = command_button(client, QStringLiteral("Exit"), exit_box);

    hand_icon_image = new image_control(context.platform.pictures, client,
                                        QStringLiteral(":/pictures/hand_icon_image.svg"));
    place(hand_icon_image, hand_box);
    hand_icon_image->hide();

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

    // One sort and one fill: a score file may name a hundred thousand players.
    player_name_list->addItems(in_alphabetical_order(known_player_names(context.state)));
    // The keyboard finds the first name current, so that Tab and Enter sign it in.
    player_name_list->setCurrentRow(0);
}

void name_form::player_name_textbox_change() {
    ok_button->setEnabled(true);
}

void name_form::ok_button_click() {
    sign_in_new_player();
}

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
    context.registry.open_game_screen(this);
}

void name_form::refuse_name() {
    ok_button->setEnabled(false);
    // OK had the focus and is now disabled: the player goes on correcting the name.
    player_name_textbox->setFocus();
}

void name_form::player_name_list_dblclick() {
    // The first click of the two has already selected the entry under the pointer, or cleared
    // the selection when it fell beside the entries.
    const QList<QListWidgetItem*> selected = player_name_list->selectedItems();
    sign_in_known_player(selected.isEmpty() ? nullptr : selected.first());
}

void name_form::sign_in_known_player(const QListWidgetItem* entry) {
    if (entry == nullptr)
        return;
    shared_state& state = context.state;
    if (state.sound_on)
        context.module.play_click_sound();
    state.player_full_name = entry->text();
    state.player_first_name = first_name_rule(state.player_full_name);
    state.games_played = 0;

    // An unreadable file is reported; the player then plays from the start values.
    const score_file file(context.folder.score_file_path());
    const player_history_read read = read_player_history(file, state.player_full_name);
    report_score_pass(context.platform.messages, file, read.pass);
    restore_known_player(state, read.history);
    context.registry.open_game_screen(this);
}

void name_form::exit_command_click() {
    if (context.state.sound_on)
        context.module.play_click_sound();
    confirm_quit(context, *this);
}

bool name_form::form_query_unload() {
    if (skip_quit_prompt)
        return true;
    return confirm_quit_on_close(context, *this);
}

bool name_form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == player_name_list && is_enter(event)) {
        sign_in_known_player(player_name_list->currentItem());
        return true;
    }
    if (watched == player_name_list->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        player_name_list_dblclick();
        return true;
    }
    return form::eventFilter(watched, event);
}

} // namespace corvanta
