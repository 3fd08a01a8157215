#include "core/files/regular_file.h"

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
    return file_kind::other;
}

QString system_reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

file_kind kind_of_file(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return file_kind::missing;
    return kind_of_mode(status.st_mode);
}

QString not_a_file_reason(file_kind kind) {
    if (kind == file_kind::folder)
        return QStringLiteral("A folder of that name stands in the file's place.");
    return QStringLiteral("It is not an ordinary file but a pipe, a device or a link to one, "
                          "which the game does not open.");
}

QString open_regular_file(QFile& file, QIODevice::OpenMode mode) {
    const bool writes = mode.testFlag(QIODevice::WriteOnly);
    // Not blocking in the open itself: a pipe would wait there for its other end.
    const int flags = O_CLOEXEC | O_NONBLOCK | (writes ? O_WRONLY | O_APPEND | O_CREAT : O_RDONLY);
    const int handle = ::open(QFile::encodeName(file.fileName()).constData(), flags, 0666);
    if (handle < 0) {
        const int error = errno;
        // A pipe without a reader, or a folder, refuses the open: say what stands there.
        const file_kind kind = kind_of_file(file.fileName());
        if (kind == file_kind::folder || kind == file_kind::other)
            return not_a_file_reason(kind);
        return system_reason(error);
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        const file_kind kind = kind_of_mode(status.st_mode);
        ::close(handle);
        return not_a_file_reason(kind);
    }
    // A regular file's reads and writes wait as usual.
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(handle, mode, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return file.errorString();
    }
    return {};
}

} // namespace corvanta
