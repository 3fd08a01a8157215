// The glossary window: one help topic's title and text, printed on request; opened afresh by
// the Help menus through the registry's show_help_topic.
#pragma once

#include "core/frame/help_topics.h"
#include "frame/form.h"

#include <array>

class QPlainTextEdit;
class QPushButton;

namespace corvanta {

class image_control;
class label_control;

class definitions_form : public form {
    Q_OBJECT

public:
    explicit definitions_form(app_context& context);

    void form_load() override;
    void ok_button_click();
    void Command2_click();

    // The topic that Load showed: topic_index, or topic 1 for a number that is no topic.
    int shown_topic() const { return shown_topic_; }
    // The text of a topic's box, its lines separated by CR LF as the topic holds them.
    QString explanation_text(int topic) const;

    label_control* definition_label = nullptr;
    // Elements 1 to 21; element 0 is never made.
    std::array<QPlainTextEdit*, help_topic_count + 1> explanation{};
    QPushButton* Command2 = nullptr;
    QPushButton* ok_button = nullptr;
    image_control* hand_icon_image = nullptr;

private:
    int shown_topic_ = 0;
};

} // namespace corvanta
