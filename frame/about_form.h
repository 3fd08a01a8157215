// The about window: the product's name, its maker and its version over the splash picture. It
// has no border, and a click anywhere on it but the version closes it.
#pragma once

#include "frame/form.h"
#include "platform/click_gesture.h"

namespace corvanta {

class image_control;
class label_control;

class about_form : public form {
    Q_OBJECT

public:
    explicit about_form(app_context& context);

    void form_load() override;
    // The Click of the window's background, of Label1 and of Label4.
    void about_form_click();

    image_control* background = nullptr;
    label_control* Label4 = nullptr;
    label_control* Label1 = nullptr;
    label_control* Label5 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    click_gesture label_clicks_;
};

} // namespace corvanta
