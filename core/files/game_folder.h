// The one folder that holds the game's files: the score file, the problem bank and the wave
// files. The composition root names it, and every reader, writer and player of those files takes
// it from there; nothing depends on the process's working directory.
#pragma once

#include <QString>

namespace corvanta {

class game_folder {
public:
    explicit game_folder(const QString& path);

    // Absolute, without a trailing separator.
    const QString& path() const { return path_; }
    QString file_path(const QString& file_name) const;

    QString score_file_path() const;
    QString problem_bank_path() const;

private:
    QString path_;
};

} // namespace corvanta
