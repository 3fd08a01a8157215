// The sign-in window: a new player types a name, a known player picks one from the list; then
// the game screen opens.
#pragma once

#include "frame/form.h"

#include <QStringList>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace corvanta {

class image_control;

class name_form : public form {
    Q_OBJECT

public:
    explicit name_form(app_context& context);

    void form_load() override;

    void player_name_textbox_change();
    void ok_button_click();
    void player_name_list_dblclick();
    void exit_command_click();

    std::array<QLabel*, 2> Label1{};
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    image_control* Image1 = nullptr;
    QLineEdit* player_name_textbox = nullptr;
    QPushButton* ok_button = nullptr;
    QListWidget* player_name_list = nullptr;
    QPushButton* exit_command = nullptr;
    image_control* hand_icon_image = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sign_in_new_player();
    // Signs in the player of that row; nothing without one.
    void sign_in_known_player(int row);
    void refuse_name();

    // The real names of the list's rows, row by row: two names may show alike.
    QStringList listed_names;
};

} // namespace corvanta
