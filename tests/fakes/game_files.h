// The game's files for tests: problem bank records, score-file lines, a fresh temporary folder
// that stands in for the game folder, and a limit on file sizes that stands in for a full disk.
// Plain Qt Core, so that the core's tests use it too.
#pragma once

#include "core/files/game_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace corvanta {

// One line of the problem bank without its end: the answer, a comma and the quoted text.
inline QByteArray bank_line(int answer, const QByteArray& text) {
    return QByteArray::number(answer) + ",\"" + text + '"';
}

// The text of record n of bank_of.
inline QString bank_text(int n) {
    return QStringLiteral("Problem number %1.").arg(n);
}

// A problem bank of `count` records, each line ending in CR LF; record n has the answer n % 100
// and the text bank_text(n). Line `replaced_line`, when given, is `replacement` instead.
inline QByteArray bank_of(int count, int replaced_line = 0, const QByteArray& replacement = {}) {
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        bytes += n == replaced_line ? replacement : bank_line(n % 100, bank_text(n).toUtf8());
        bytes += "\r\n";
    }
    return bytes;
}

// One score-file line, CR LF included.
inline QByteArray score_line(const QByteArray& name, int level_code, bool time_trial,
                             int score = 500, const QByteArray& date = "03-05-2000") {
    return '"' + name + "\",\"" + date + "\"," + QByteArray::number(level_code) +
           (time_trial ? ",#TRUE#," : ",#FALSE#,") + QByteArray::number(score) + "\r\n";
}

// A limit on the size of the files this process writes, as `prlimit --fsize` sets it, lifted
// again when it goes: a write stops short at it as on a full disk.
class file_size_limit {
public:
    explicit file_size_limit(rlim_t bytes) : bytes_(bytes) { ::getrlimit(RLIMIT_FSIZE, &saved_); }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;
    ~file_size_limit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

    bool set() const {
        const rlimit limit{bytes_, saved_.rlim_max};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }

private:
    rlim_t bytes_;
    rlimit saved_{};
};

// A game folder of its own, removed with its files at the end of the test.
class temporary_game_folder {
public:
    temporary_game_folder() : folder_(directory_.path()) {}
    temporary_game_folder(const temporary_game_folder&) = delete;
    temporary_game_folder& operator=(const temporary_game_folder&) = delete;

    const game_folder& folder() const { return folder_; }
    const QString& path() const { return folder_.path(); }
    QString file_path(const QString& name) const { return folder_.file_path(name); }

    bool write(const QString& name, const QByteArray& bytes) const {
        QFile file(file_path(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    QByteArray read(const QString& name) const {
        QFile file(file_path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool has(const QString& name) const { return QFile::exists(file_path(name)); }

    // A folder where the file of that name should be: it can be neither read nor written.
    bool put_folder_in_place_of(const QString& name) const { return QDir(path()).mkdir(name); }

    // Copies a file of the source tree (its path relative to the tree) under its own name.
    bool copy_from_sources(const QString& source_path) const {
        const QString source =
            qEnvironmentVariable("CORVANTA_SOURCE_DIR") + QLatin1Char('/') + source_path;
        return QFile::copy(source, file_path(source_path.section(QLatin1Char('/'), -1)));
    }

private:
    QTemporaryDir directory_;
    game_folder folder_;
};

} // namespace corvanta
