// The message shown when one of the game's files cannot be used.
#pragma once

#include <QString>

namespace corvanta {

// Names the file, the folder it was looked for in, the reason, and what to do about it.
QString file_problem_text(const QString& what_failed, const QString& file_name,
                          const QString& folder, const QString& reason, const QString& advice);

inline const QString score_file_title = QStringLiteral("Score File");

// The advice when the score file cannot be used.
QString score_file_advice();

} // namespace corvanta
