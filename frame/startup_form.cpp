#include "frame/startup_form.h"

#include "core/files/score_file.h"
#include "core/frame/version.h"
#include "frame/chalk_board.h"
#include "frame/file_messages.h"
#include "frame/window_registry.h"
#include "platform/design_fonts.h"
#include "platform/design_table.h"
#include "platform/geometry.h"
#include "platform/image_control.h"

#include <QLabel>

namespace corvanta {

namespace {

using namespace design_colors;
using kind = control_kind;

} // namespace

startup_form::startup_form(app_context& app) : form(app, window_names::startup) {
    // A splash has no frame and no place in the task bar.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Corvanta"));
    // The font of the one control without a font of its own, the large-fonts test label: it
    // follows the font setting, which the label measures.
    setFont(font_setting_probe_font());

    image_control* client = chalk_board_client(*this, context.platform.pictures);
    client->set_picture(QStringLiteral(":/pictures/chalk_board_splash.svg"));

    // clang-format off
    design_table table;
    table.add({
        {.type = kind::plain_label, .left = 960, .top = 600, .width = 6735, .height = 495,
         .text = "Brevander Software's", .fore = white, .font = chalk_font(15.75),
         .align = label_alignment, .visible = true, .bind = into(Label4)},
        {.type = kind::plain_label, .left = 360, .top = 975, .width = 7335, .height = 975,
         .text = "Corvanta", .fore = white, .font = chalk_font(27.75),
         .align = Qt::AlignHCenter | Qt::AlignTop, .visible = true, .bind = into(Label1)},
        {.type = kind::plain_label, .left = 1080, .top = 2280, .width = 3375, .height = 255,
         .fore = white, .font = chalk_font(9.75, bold), .align = label_alignment, .visible = true,
         .bind = into(Label5)},
        // No font of its own: it measures the window's default font.
        {.type = kind::plain_label, .left = 360, .top = 360, .width = 1008, .height = 192,
         .text = "test font length", .auto_size = true, .bind = into(font_test_label)},
    });
    // clang-format on
    table.build(client, context.platform.pictures);
    Label5->setText(QStringLiteral("Version ") + program_version());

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
        // This closes the window while its Load is still running. The registry's load then returns
        // null, so the splash is never shown.
        context.registry.end_program();
        return;
    }

    read_player_names();

    // Started only now: the sign-in window lists the names read above.
    Timer1.start();
}

bool startup_form::check_small_fonts() {
    font_test_label->adjustSize();
    // The sample text's width in pixels decides: at 70 the game goes on without a question, at 71
    // the player is asked, and only yes continues.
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

    // Made when it is missing; what stands in its place, a link to nothing and text in another
    // encoding are not read.
    const score_file file(context.folder.score_file_path());
    const score_file_problem check = file.create();
    if (!records_readable(check.fault)) {
        report_score_file_at_start(state, context.platform.messages, file, check, nullptr);
        return;
    }
    player_names_read read = corvanta::read_player_names(file);
    report_score_file_at_start(state, context.platform.messages, file, check, &read.pass);
    state.player_names = std::move(read.names);
    state.player_name_count = static_cast<int>(state.player_names.size());
}

// Ticks come a second apart: the first two only count, and the third, after about three seconds,
// changes windows.
void startup_form::Timer1_timer() {
    ++splash_ticks;
    if (splash_ticks != 3)
        return;
    // The closed window lives on until the registry deletes it, so its timer is stopped here. That
    // delay also keeps `context` usable for the call after unload.
    Timer1.stop();
    context.registry.unload(this);
    context.registry.show(window_names::sign_in);
}

} // namespace corvanta
