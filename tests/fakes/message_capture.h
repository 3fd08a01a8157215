// Keeps what the program says to the console (Qt's messages, from any thread) while it lives,
// in place of the test log, which gets them again afterwards.
#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace corvanta {

class message_capture {
public:
    message_capture() : test_log_(qInstallMessageHandler(keep)) { said().clear(); }
    ~message_capture() { qInstallMessageHandler(test_log_); }
    message_capture(const message_capture&) = delete;
    message_capture& operator=(const message_capture&) = delete;

    QStringList messages() const {
        const QMutexLocker hold(&lock());
        return said();
    }

private:
    static QMutex& lock() {
        static QMutex mutex;
        return mutex;
    }
    static QStringList& said() {
        static QStringList texts;
        return texts;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text) {
        const QMutexLocker hold(&lock());
        said().append(text);
    }

    QtMessageHandler test_log_;
};

} // namespace corvanta
