// Opening the game's own files only when they are regular files: a pipe in a file's place would
// hold the program in its open for ever, a device such as /dev/zero never ends, and a link to a
// missing file would have the file made wherever the link points.
#pragma once

#include <QFile>
#include <QString>

namespace corvanta {

enum class file_kind {
    missing,
    regular,
    folder,
    pipe,
    device,
    socket,
    dangling_link, // a link whose target does not exist (or a loop of links)
};

// What stands at the path, links followed: a link to a device is a device.
file_kind kind_of_file(const QString& path);

// Whether a regular file or, through a link, a regular file stands at the path.
inline bool is_usable_kind(file_kind kind) {
    return kind == file_kind::missing || kind == file_kind::regular;
}

// The reason to give when something other than a regular file stands at `path`, as
// kind_of_file found it: what it is, and the target when it is a link.
QString not_a_file_reason(const QString& path, file_kind kind);

// The system's text for an error number.
QString system_reason(int error);

// Opens the file at `path` with `mode`, which reads, or appends (creating a missing file), or
// both, but only when it is a regular file: never waits on a pipe or a device, and never makes a
// file through a link (a missing file is made only where nothing stands; an existing link is
// followed to an existing file only). Returns the handle, or -1 with the reason in `reason`.
int open_regular_handle(const QString& path, QIODevice::OpenMode mode, QString& reason);

// open_regular_handle for `file` (its name set), which then owns the handle. Returns an empty
// text on success, else the reason.
QString open_regular_file(QFile& file, QIODevice::OpenMode mode);

} // namespace corvanta
