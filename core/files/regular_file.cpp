#include "core/files/regular_file.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvanta {

namespace {

file_kind kind_of_mode(mode_t mode) {
    if (S_ISREG(mode))
        return file_kind::regular;
    if (S_ISDIR(mode))
        return file_kind::folder;
    if (S_ISFIFO(mode))
        return file_kind::pipe;
    if (S_ISSOCK(mode))
        return file_kind::socket;
    return file_kind::device;
}

bool is_link(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

// Where the link at `path` points, as a whole path.
QString link_target(const QString& path) {
    const QString target = QFileInfo(path).symLinkTarget();
    return QDir::toNativeSeparators(target.isEmpty() ? path : target);
}

// What a thing other than a regular file is, for the sentence "It is ...".
QString kind_name(file_kind kind) {
    switch (kind) {
    case file_kind::folder:
        return QStringLiteral("a folder");
    case file_kind::pipe:
        return QStringLiteral("a named pipe");
    case file_kind::socket:
        return QStringLiteral("a socket");
    case file_kind::device:
    case file_kind::missing:
    case file_kind::regular:
    case file_kind::dangling_link:
        break;
    }
    return QStringLiteral("a device");
}

} // namespace

QString system_reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

file_kind kind_of_file(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) == 0)
        return kind_of_mode(status.st_mode);
    return is_link(name) ? file_kind::dangling_link : file_kind::missing;
}

QString not_a_file_reason(const QString& path, file_kind kind) {
    if (kind == file_kind::dangling_link)
        return QStringLiteral("It is a link to %1, a file that does not exist.")
            .arg(link_target(path));
    const bool linked = is_link(QFile::encodeName(path));
    if (kind == file_kind::folder && !linked)
        return QStringLiteral("A folder of that name stands in the file's place.");
    if (linked)
        return QStringLiteral("It is a link to %1 (%2), not an ordinary file, and the game does "
                              "not open it.")
            .arg(link_target(path), kind_name(kind));
    return QStringLiteral("It is %1, not an ordinary file, and the game does not open it.")
        .arg(kind_name(kind));
}

int open_regular_handle(const QString& path, QIODevice::OpenMode mode, QString& reason) {
    const QByteArray name = QFile::encodeName(path);
    const bool reads = mode.testFlag(QIODevice::ReadOnly);
    const bool writes = mode.testFlag(QIODevice::WriteOnly);
    // Not blocking in the open itself: a pipe would wait there for its other end. The game only
    // ever adds to its files, so every write goes to the end.
    const int access = writes ? (reads ? O_RDWR : O_WRONLY) | O_APPEND : O_RDONLY;
    const int flags = O_CLOEXEC | O_NONBLOCK | access;
    int handle = ::open(name.constData(), flags);
    if (handle < 0 && errno == ENOENT && writes) {
        // Made only where nothing stands: O_EXCL refuses a link, even one that points nowhere, so
        // a link made between the two opens cannot have a file made through it.
        handle = ::open(name.constData(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (handle < 0 && errno == EEXIST)
            handle = ::open(name.constData(), flags);
    }
    if (handle < 0) {
        const int error = errno;
        // A pipe without a reader, a folder or a dangling link refuses the open: say what stands
        // there.
        const file_kind kind = kind_of_file(path);
        reason = is_usable_kind(kind) ? system_reason(error) : not_a_file_reason(path, kind);
        return -1;
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        const file_kind kind = kind_of_mode(status.st_mode);
        ::close(handle);
        reason = not_a_file_reason(path, kind);
        return -1;
    }
    // A regular file's reads and writes wait as usual.
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    return handle;
}

QString open_regular_file(QFile& file, QIODevice::OpenMode mode) {
    QString reason;
    const int handle = open_regular_handle(file.fileName(), mode, reason);
    if (handle < 0)
        return reason;
    if (!file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return file.errorString();
    }
    return {};
}

} // namespace corvanta
