// The goodbye window after the quit question: its Exit button and its close box end the program.
#pragma once

#include "frame/form.h"

class QLabel;
class QPushButton;

namespace corvanta {

class image_control;

class Good_bye_form : public form {
    Q_OBJECT

public:
    explicit Good_bye_form(app_context& context);

    void form_load() override;
    void CONTINUE_COMMAND_click();

    image_control* background_picture = nullptr;
    QLabel* goodbye_label = nullptr;
    QLabel* enjoy_label = nullptr;
    QPushButton* CONTINUE_COMMAND = nullptr;

protected:
    bool form_query_unload() override;
};

} // namespace corvanta
