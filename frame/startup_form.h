// The splash window: start values, the large-fonts question, the score file and the players'
// names, then the sign-in window on the third tick.
#pragma once

#include "frame/form.h"

#include <QTimer>

class QLabel;

namespace corvanta {

class startup_form : public form {
    Q_OBJECT

public:
    explicit startup_form(app_context& context);

    void form_load() override;
    void Timer1_timer();

    // The text of the large-fonts question, its lines joined by CR alone; the message box
    // service shows them as lines.
    static QString small_fonts_question();

    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* font_test_label = nullptr;
    QTimer Timer1;
    int splash_ticks = 0;

private:
    bool check_small_fonts();
    void read_player_names();
};

} // namespace corvanta
