// The base of every window: "Load" after construction, "Unload" as the close path.
#pragma once

#include "frame/app_context.h"

#include <QMainWindow>

namespace corvanta {

class form : public QMainWindow {
    Q_OBJECT

public:
    form(app_context& context, QString name);

    const QString& form_name() const { return name_; }

    // Run by the registry right after the window is constructed and listed.
    virtual void form_load() {}

    // Set just before the program itself unloads the window, so that it goes without a question.
    bool skip_quit_prompt = false;

protected:
    // The window's closing handler: false keeps the window open.
    virtual bool form_query_unload() { return true; }

    void closeEvent(QCloseEvent* event) override;

    app_context& context;

private:
    QString name_;
};

} // namespace corvanta
