#include "core/score_file.h"

#include "core/number_text.h"
#include "core/text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <limits>

#include <unistd.h>

namespace corvanta {

namespace {

const QByteArray true_field = QByteArrayLiteral("#TRUE#");
const QByteArray false_field = QByteArrayLiteral("#FALSE#");

// Reads a quoted field at `pos`; moves `pos` past the closing quote.
std::optional<QByteArray> take_quoted(const QByteArray& line, qsizetype& pos) {
    if (pos >= line.size() || line.at(pos) != '"')
        return std::nullopt;
    const qsizetype close = line.indexOf('"', pos + 1);
    if (close < 0)
        return std::nullopt;
    QByteArray text = line.mid(pos + 1, close - pos - 1);
    pos = close + 1;
    return text;
}

bool take_comma(const QByteArray& line, qsizetype& pos) {
    if (pos >= line.size() || line.at(pos) != ',')
        return false;
    ++pos;
    return true;
}

std::optional<long long> parse_rounded(const QByteArray& field) {
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$)"));
    const QString text = QString::fromLatin1(field);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const double value = text.toDouble();
    if (value < std::numeric_limits<short>::min() - 0.5 ||
        value > std::numeric_limits<short>::max() + 0.5)
        return std::nullopt;
    return round_half_even(value);
}

} // namespace

QString unwritable_reason(const score_record& record) {
    for (const QString* text : {&record.player_full_name, &record.game_date}) {
        if (text->contains(QLatin1Char('"')))
            return QStringLiteral("a name or date holding a double quote cannot be stored");
        if (text->contains(QLatin1Char('\r')) || text->contains(QLatin1Char('\n')))
            return QStringLiteral("a name or date holding a line break cannot be stored");
    }
    return {};
}

QByteArray format_score_record(const score_record& record) {
    QByteArray line;
    line += '"' + record.player_full_name.toUtf8() + '"';
    line += ',';
    line += '"' + record.game_date.toUtf8() + '"';
    line += ',';
    line += QByteArray::number(record.level_code);
    line += ',';
    line += record.is_time_trial_game ? true_field : false_field;
    line += ',';
    line += QByteArray::number(record.game_score);
    line += "\r\n";
    return line;
}

std::optional<score_record> parse_score_line(const QByteArray& line) {
    qsizetype pos = 0;
    const auto name = take_quoted(line, pos);
    if (!name || !take_comma(line, pos))
        return std::nullopt;
    const auto date = take_quoted(line, pos);
    if (!date || !take_comma(line, pos))
        return std::nullopt;

    const QList<QByteArray> rest = line.mid(pos).split(',');
    if (rest.size() != 3)
        return std::nullopt;
    const auto level = parse_rounded(rest.at(0));
    const auto score = parse_rounded(rest.at(2));
    const bool is_true = rest.at(1) == true_field;
    if (!level || !score || (!is_true && rest.at(1) != false_field))
        return std::nullopt;

    score_record record;
    record.player_full_name = decode_line(*name);
    record.game_date = decode_line(*date);
    record.level_code = static_cast<int>(*level);
    record.is_time_trial_game = is_true;
    record.game_score = static_cast<int>(*score);
    return record;
}

score_file::score_file(QString path) : path_(std::move(path)) {}

QString score_file::file_name() const {
    return QFileInfo(path_).fileName();
}

QString score_file::folder() const {
    return QFileInfo(path_).absolutePath();
}

QString score_file::create() const {
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    file.close();
    return {};
}

score_file_read score_file::read() const {
    score_file_read result;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    file.close();

    for (const QByteArray& line : split_into_lines(bytes).lines) {
        if (auto record = parse_score_line(line))
            result.records.push_back(std::move(*record));
        else if (!line.trimmed().isEmpty())
            ++result.skipped_lines;
    }
    return result;
}

QString score_file::append(const score_record& record) const {
    if (const QString why = unwritable_reason(record); !why.isEmpty())
        return why;

    QByteArray bytes = format_score_record(record);
    {
        // A last line cut short must not swallow the new record.
        QFile existing(path_);
        if (existing.exists() && existing.size() > 0) {
            if (!existing.open(QIODevice::ReadOnly))
                return existing.errorString();
            existing.seek(existing.size() - 1);
            const QByteArray tail = existing.read(1);
            const char last = tail.isEmpty() ? '\n' : tail.at(0);
            if (last == '\r')
                bytes.prepend('\n');
            else if (last != '\n')
                bytes.prepend("\r\n");
        }
    }

    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    // A game that the screen announces as recorded must survive a crash right after it.
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return {};
}

QStringList distinct_player_names(const std::vector<score_record>& records) {
    QStringList names;
    QSet<QString> seen;
    for (const score_record& record : records) {
        if (!seen.contains(record.player_full_name)) {
            seen.insert(record.player_full_name);
            names.append(record.player_full_name);
        }
    }
    return names;
}

player_history history_of(const std::vector<score_record>& records, const QString& name) {
    player_history history;
    for (const score_record& record : records) {
        if (record.player_full_name != name)
            continue;
        ++history.games_played;
        if (record.is_time_trial_game)
            history.has_played_time_trial = true;
        history.newest = record;
    }
    return history;
}

std::vector<int> scores_of(const std::vector<score_record>& records, const QString& name,
                           int level_code, bool is_time_trial_game) {
    std::vector<int> scores;
    for (const score_record& record : records) {
        if (record.level_code == level_code && record.player_full_name == name &&
            record.is_time_trial_game == is_time_trial_game)
            scores.push_back(record.game_score);
    }
    return scores;
}

} // namespace corvanta
