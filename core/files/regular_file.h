// Opening the game's own files only when they are regular files: a pipe in a file's place would
// hold the program in its open for ever, and a device such as /dev/zero never ends.
#pragma once

#include <QFile>
#include <QString>

namespace corvanta {

enum class file_kind {
    missing,
    regular,
    folder,
    other, // a pipe, a device or a socket
};

// What stands at the path, links followed: a link to a device is a device.
file_kind kind_of_file(const QString& path);

// The reason to give when something other than a regular file stands where a file should be.
QString not_a_file_reason(file_kind kind);

// Opens `file` (its name set) with `mode`, which reads, or appends and creates a missing file,
// but only when it is a regular file: never waits on a pipe or a device. Returns an empty text
// on success, else the reason.
QString open_regular_file(QFile& file, QIODevice::OpenMode mode);

} // namespace corvanta
