#include "frame/startup_form.h"

#include "core/files/score_file.h"
#include "core/frame/version.h"
#include "frame/file_messages.h"
#include "frame/window_registry.h"
#include "platform/controls.h"
#include "platform/design_fonts.h"
#include "platform/geometry.h"
#include "platform/image_control.h"

#include <QLabel>

namespace corvanta {

namespace {

QLabel* chalk_label(QWidget* parent, const QString& text, int left, int top, int width, int height,
                    const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twips(left), twips(top), twips(width), twips(height));
    label->setFont(font);
    set_fore_color(*label, Qt::white);
    return label;
}

} // namespace

startup_form::startup_form(app_context& app) : form(app, window_names::startup) {
    // A splash has no frame and no place in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Corvanta"));
    setFont(window_default_font());

    auto* client = new image_control(context.platform.pictures, this,
                                     QStringLiteral(":/pictures/chalk_board_splash.svg"));
    client->setFixedSize(twips(8040), twips(4260));
    setCentralWidget(client);
    setFixedSize(client->size());

    const QString comic = QStringLiteral("Comic Sans MS");
    Label4 = chalk_label(client, QStringLiteral("Brevander Software's"), 960, 600, 6735, 495,
                         design_font(comic, 15.75));
    Label1 = chalk_label(client, QStringLiteral("Corvanta"), 360, 975, 7335, 975,
                         design_font(comic, 27.75));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label5 = chalk_label(client, QStringLiteral("Version ") + program_version(), 1080, 2280, 3375,
                         255, design_font(comic, 9.75, bold));
    Label5->setWordWrap(true);

    // No font of its own: it measures the window's default font.
    font_test_label = new QLabel(QStringLiteral("test font length"), client);
    font_test_label->move(twips(360), twips(360));
    font_test_label->hide();

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &startup_form::Timer1_timer);
}

QString startup_form::small_fonts_question() {
    const QChar cr(13);
    return QStringLiteral("Corvanta requires small fonts (the default windows setting) to display "
                          "properly.") +
           cr + cr + QStringLiteral("To change your fonts:") + cr +
           QStringLiteral("1.  Right click anywhere on your Desktop") + cr +
           QStringLiteral("2.  Select Properties") + cr + QStringLiteral("3.  Click on Settings") +
           cr + QStringLiteral("4.  click on the advanced button") + cr +
           QStringLiteral("5. Select small fonts") + cr + cr +
           QStringLiteral("Click on yes if you'd like to continue the game anyway") + cr +
           QStringLiteral("Click on no if you'd like to exit the game and adjust your screen "
                          "settings");
}

void startup_form::form_load() {
    set_start_values(context.state);
    center_form(*this, center_lift::lifted);
    if (!check_small_fonts()) {
        context.registry.end_program();
        return;
    }

    read_player_names();

    // Started only now: the sign-in window lists the names read above.
    Timer1.start();
}

bool startup_form::check_small_fonts() {
    font_test_label->adjustSize();
    if (font_test_label->width() <= 70)
        return true;
    return context.platform.messages.show(small_fonts_question(), yes_no_exclamation,
                                          QStringLiteral("Please Change Screen Resolution")) ==
           answer_yes;
}

void startup_form::read_player_names() {
    shared_state& state = context.state;
    state.player_name_count = 0;
    state.player_names.clear();

    // Made when it is missing; what stands in its place when it cannot be, is not read.
    const score_file file(context.folder.score_file_path());
    const score_file_check check = file.create();
    if (check.fault == score_file_fault::not_a_file ||
        check.fault == score_file_fault::cannot_create) {
        report_score_file_at_start(context.platform.messages, file, check, nullptr);
        return;
    }
    player_names_read read = corvanta::read_player_names(file);
    report_score_file_at_start(context.platform.messages, file, check, &read.pass);
    state.player_names = std::move(read.names);
    state.player_name_count = static_cast<int>(state.player_names.size());
}

void startup_form::Timer1_timer() {
    ++splash_ticks;
    if (splash_ticks != 3)
        return;
    Timer1.stop();
    context.registry.unload(this);
    context.registry.show(window_names::sign_in);
}

} // namespace corvanta
