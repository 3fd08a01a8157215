// The base of every window: "Load" after construction, "Unload" as the close path.
#pragma once

#include "frame/app_context.h"

#include <QMainWindow>

namespace corvanta {

// What closing the window means when the program does not unload it itself.
enum class on_close {
    close,       // the window goes
    ask_to_quit, // the quit question: Yes leaves for the goodbye window, No keeps it open
};

class form : public QMainWindow {
    Q_OBJECT

public:
    form(app_context& context, QString name, on_close closing = on_close::close);

    const QString& form_name() const { return name_; }

    // Run by the registry right after the window is constructed and listed.
    virtual void form_load() {}

    // Set just before the program itself unloads the window, so that it goes without a question.
    bool skip_quit_prompt = false;

protected:
    // The window's closing handler: false keeps the window open. A window that asks to quit
    // asks unless skip_quit_prompt is set.
    virtual bool form_query_unload();

    void closeEvent(QCloseEvent* event) override;

    app_context& context;

private:
    QString name_;
    on_close closing_;
};

} // namespace corvanta
