// Records every message box and answers from a script.
#pragma once

#include "platform/message_boxes.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace corvanta {

struct shown_message {
    QString text;
    int buttons = 0;
    QString title;
};

class fake_message_boxes final : public message_box_service {
public:
    int show(const QString& text, int buttons, const QString& title) override {
        shown.append({text, buttons, title});
        if (on_show)
            on_show(shown.last());
        if (!answers.isEmpty())
            return answers.dequeue();
        // Unscripted boxes take their default button.
        return buttons == yes_no_question_default_no ? answer_no
               : buttons == yes_no_exclamation       ? answer_yes
                                                     : answer_ok;
    }

    QList<shown_message> shown;
    QQueue<int> answers;
    // Runs while the box is "open", to check what the program did before asking.
    std::function<void(const shown_message&)> on_show;
};

} // namespace corvanta
