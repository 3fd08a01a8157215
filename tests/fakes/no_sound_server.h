// Points Qt's sound server at a socket that is not there: whatever server the machine runs, a
// test that makes this first sees none, and stays silent.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace corvanta {

class no_sound_server {
public:
    no_sound_server() {
        qputenv("PULSE_SERVER",
                QByteArray("unix:") + QFile::encodeName(folder_.filePath("no-server")));
    }

private:
    QTemporaryDir folder_;
};

} // namespace corvanta
