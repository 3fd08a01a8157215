#include "frame/name_form.h"

#include "core/number_text.h"
#include "core/score_file.h"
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
    // As on the old buttons, Enter presses the button that has the focus.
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

QCollator alphabetical_order() {
    // The bare C locale would put every accented letter after z.
    const QLocale here;
    QCollator collator(here.language() == QLocale::C ? QLocale(QLocale::English) : here);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

name_form::name_form(app_context& app)
    : form(app, window_names::sign_in), name_order_(alphabetical_order()) {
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
    place(player_name_textbox, textbox_box);
    ok_button = command_button(client, QStringLiteral("OK"), ok_box);
    ok_button->setEnabled(false);

    Label3 = instruction_label(client,
                               QStringLiteral("Otherwise, please select your name from the list."),
                               known_player_box);
    player_name_list = new QListWidget(client);
    player_name_list->setFont(design_font(QStringLiteral("Times New Roman"), 12));
    player_name_list->setSelectionMode(QAbstractItemView::SingleSelection);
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

    const shared_state& state = context.state;
    const qsizetype count = std::min<qsizetype>(state.player_name_count, state.player_names.size());
    for (qsizetype i = 0; i < count; ++i)
        add_to_list(state.player_names.at(i));
}

void name_form::add_to_list(const QString& name) {
    // After any entry that sorts equal, so that equal names keep their order of adding.
    int first = 0;
    int last = player_name_list->count();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (name_order_.compare(player_name_list->item(middle)->text(), name) <= 0)
            first = middle + 1;
        else
            last = middle;
    }
    player_name_list->insertItem(first, name);
}

void name_form::player_name_textbox_change() {
    ok_button->setEnabled(true);
}

void name_form::ok_button_click() {
    sign_in_new_player();
}

QString name_form::unstorable_name_message(const QString& name) {
    if (unwritable_reason(score_record{name, QString(), -1, false, 0}).isEmpty())
        return {};
    // A line break cannot be typed, only pasted.
    if (!name.contains(QLatin1Char('"')))
        return QStringLiteral("Sorry, a name must fit on one line.  Please type your name again.");
    return QStringLiteral("Sorry, a name cannot have the \" mark in it.  Please type your name "
                          "without it.");
}

void name_form::sign_in_new_player() {
    const QString name = player_name_textbox->text();
    shared_state& state = context.state;
    message_box_service& messages = context.platform.messages;

    if (name.isEmpty()) {
        messages.show(QStringLiteral("You must enter your name to play!"), ok_exclamation,
                      QStringLiteral("Name"));
        refuse_name();
        return;
    }
    // The score file keeps a name between double quotes, on one line: a name that breaks out
    // of them would break every record of the player.
    if (const QString why = unstorable_name_message(name); !why.isEmpty()) {
        messages.show(why, ok_exclamation, QStringLiteral("Name"));
        refuse_name();
        return;
    }
    const QString wanted = name.toLower();
    const qsizetype count = std::min<qsizetype>(state.player_name_count, state.player_names.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (state.player_names.at(i).toLower() == wanted) {
            messages.show(QStringLiteral("Sorry, your first name is already being used by another "
                                         "player.  Please enter your first and last name."),
                          ok_exclamation, QStringLiteral("Name Error"));
            refuse_name();
            return;
        }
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
    sign_in_known_player();
}

void name_form::sign_in_known_player() {
    const QList<QListWidgetItem*> selected = player_name_list->selectedItems();
    if (selected.isEmpty())
        return;
    shared_state& state = context.state;
    if (state.sound_on)
        context.module.play_click_sound();
    state.player_full_name = selected.first()->text();
    state.player_first_name = first_name_rule(state.player_full_name);
    state.games_played = 0;

    // An unreadable file is reported; the player then plays from the start values.
    const score_file_read contents =
        read_score_file(context.platform.messages, score_file(context.folder.score_file_path()));
    const player_history history = history_of(contents.records, state.player_full_name);
    state.games_played = history.games_played;
    if (history.has_played_time_trial)
        state.has_played_time_trial = true;
    if (history.newest) {
        const bool time_trial = history.newest->is_time_trial_game;
        state.is_time_trial_game = time_trial;
        state.is_ten_problem_game = !time_trial;
        state.game_kind = time_trial ? time_trial_game : ten_problem_game;
        // A level that the game does not have, from a file edited by hand, would leave the
        // game screen without a level: the player starts where the state stands.
        const int level = history.newest->level_code;
        if (level >= -1 && level <= 7)
            state.level_code = level;
    }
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
        sign_in_known_player();
        return true;
    }
    if (watched == player_name_list->viewport() && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The first click of the two has already selected the entry under the pointer, or
        // cleared the selection when it fell beside the entries.
        player_name_list_dblclick();
        return true;
    }
    return form::eventFilter(watched, event);
}

} // namespace corvanta
