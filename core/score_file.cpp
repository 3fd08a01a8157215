/*
 * Stores game results as text lines of five comma-separated fields and reads them back in one
 * streaming pass. Reading always runs through read_score_lines, which cuts the bytes into lines;
 * read_score_records parses each of them, and callbacks gather names, one player's history or the
 * full list. Writing goes through append, which checks and formats the record, completes an
 * unfinished last line and forces the bytes to disk. The file is opened anew for each call and
 * closed before it returns. Errors travel back as text, with empty meaning success.
 */
#include "core/score_file.h"

#include "core/number_text.h"
#include "core/text_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <unistd.h>

namespace corvanta {

namespace {

// The marks are written and compared byte for byte, so a line with #true#, or with a blank beside
// the mark, is not a record.
constexpr QByteArrayView true_field = "#TRUE#";
constexpr QByteArrayView false_field = "#FALSE#";

// The bytes of a read; a line longer than this is read across several.
constexpr qint64 read_chunk = 64 * 1024;

// Reads a quoted field at `pos`; moves `pos` past the closing quote.
std::optional<QByteArrayView> take_quoted(QByteArrayView line, qsizetype& pos) {
    if (pos >= line.size() || line.at(pos) != '"')
        return std::nullopt;
    // A quoted field has no escape: the next quote ends it, while commas inside it are plain text.
    // The returned view points into the line and lives no longer than its bytes.
    const qsizetype close = line.indexOf('"', pos + 1);
    if (close < 0)
        return std::nullopt;
    const QByteArrayView text = line.sliced(pos + 1, close - pos - 1);
    pos = close + 1;
    return text;
}

bool take_comma(QByteArrayView line, qsizetype& pos) {
    // Blanks are not skipped, so one between a closing quote and the comma makes the line invalid.
    if (pos >= line.size() || line.at(pos) != ',')
        return false;
    ++pos;
    return true;
}

// Whole numbers, as the game writes them, are read at once; any other number goes through the
// full form (a fraction, an exponent), taken to the nearest integer.
std::optional<long long> parse_rounded(QByteArrayView field) {
    // A whole number outside the range of short makes the field invalid; it is not clipped to the
    // nearest limit.
    constexpr long long lowest = std::numeric_limits<short>::min();
    constexpr long long highest = std::numeric_limits<short>::max();
    const qsizetype digits_from = !field.isEmpty() && (field[0] == '-' || field[0] == '+') ? 1 : 0;
    const QByteArrayView digits = field.sliced(digits_from);
    // Nine digits stay far inside long long, so the loop needs no overflow check. A longer run
    // such as 0000000012 takes the pattern below and still gives 12.
    if (!digits.isEmpty() && digits.size() <= 9 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        long long value = 0;
        for (const char c : digits)
            value = value * 10 + (c - '0');
        if (field[0] == '-')
            value = -value;
        if (value < lowest || value > highest)
            return std::nullopt;
        return value;
    }

    // Static, so the pattern is built once and not for each field. It accepts 5., .5 and 1E2, but
    // neither a lone point nor blanks around the number.
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$)"));
    const QString text = QString::fromLatin1(field);
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const double value = text.toDouble();
    // The range is tested before rounding, because converting a double as large as 1E30 to an
    // integer is undefined.
    if (value < lowest - 0.5 || value > highest + 0.5)
        return std::nullopt;
    return round_half_even(value);
}

void add_to_history(player_history& history, const QString& name, const score_record& record) {
    if (record.player_full_name != name)
        return;
    ++history.games_played;
    if (record.is_time_trial_game)
        history.has_played_time_trial = true;
    // Each match replaces the one before, so the last record in the file wins, whatever its date
    // says.
    history.newest = record;
}

} // namespace

QString unwritable_reason(const score_record& record) {
    // These two are the record's only free text. A quote would end its field early on reading, and
    // a line feed would split the record in two.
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

std::optional<score_record> parse_score_line(QByteArrayView line) {
    qsizetype pos = 0;
    // pos runs on through these calls, each taking up where the one before stopped.
    const auto name = take_quoted(line, pos);
    if (!name || !take_comma(line, pos))
        return std::nullopt;
    const auto date = take_quoted(line, pos);
    if (!date || !take_comma(line, pos))
        return std::nullopt;

    // Exactly three more fields: level, time-trial mark and score.
    const QByteArrayView rest = line.sliced(pos);
    const qsizetype first_comma = rest.indexOf(',');
    const qsizetype second_comma = first_comma < 0 ? -1 : rest.indexOf(',', first_comma + 1);
    // For example 2,#TRUE#,85 passes, while 2,#TRUE# has a comma too few and 2,#TRUE#,85,1 one too
    // many.
    if (second_comma < 0 || rest.indexOf(',', second_comma + 1) >= 0)
        return std::nullopt;
    const QByteArrayView mark = rest.sliced(first_comma + 1, second_comma - first_comma - 1);
    const auto level = parse_rounded(rest.first(first_comma));
    const auto score = parse_rounded(rest.sliced(second_comma + 1));
    const bool is_true = mark == true_field;
    if (!level || !score || (!is_true && mark != false_field))
        return std::nullopt;

    score_record record;
    record.player_full_name = decode_line(name->toByteArray());
    record.game_date = decode_line(date->toByteArray());
    // parse_rounded has already bounded both numbers, so narrowing them to int loses nothing.
    record.level_code = static_cast<int>(*level);
    record.is_time_trial_game = is_true;
    record.game_score = static_cast<int>(*score);
    return record;
}

QString read_score_lines(QIODevice& device, const std::function<void(QByteArrayView)>& take) {
    const auto take_line = [&take](QByteArrayView line) {
        if (line.endsWith('\r'))
            line.chop(1);
        // The view points into pending, which the next read resizes and shifts, so take must copy
        // whatever it wants to keep.
        take(line);
    };
    // After an error the leftover bytes are held back, as they may be only part of a line; lines
    // handed out earlier are not recalled.
    QString error;
    QByteArray pending; // the bytes after the last line end read so far
    while (true) {
        const qsizetype kept = pending.size();
        pending.resize(kept + read_chunk);
        const qint64 got = device.read(pending.data() + kept, read_chunk);
        // Cuts the buffer back to what really arrived. A failed read returns a negative count,
        // which must not eat into the kept bytes.
        pending.resize(kept + std::max<qint64>(got, 0));
        if (got < 0)
            error = device.errorString();
        if (got <= 0)
            break;
        // The kept bytes hold no line end: a long line is looked through once, not per read.
        qsizetype start = 0;
        for (qsizetype end = pending.indexOf('\n', kept); end >= 0;
             start = end + 1, end = pending.indexOf('\n', start))
            take_line(QByteArrayView(pending).sliced(start, end - start));
        // With "ab" kept and "c", a line feed and "de" just read, "abc" has been handed out and
        // start is 4, so "de" stays for the next round. Without a line feed start is 0 and the
        // line goes on growing.
        pending.remove(0, start);
    }
    // A last line without its end is a line too.
    if (error.isEmpty() && !pending.isEmpty())
        take_line(pending);
    return error;
}

score_pass read_score_records(QIODevice& device,
                              const std::function<void(const score_record&)>& take) {
    score_pass pass;
    // Blank lines are passed over without being counted as skipped.
    pass.error = read_score_lines(device, [&](QByteArrayView line) {
        if (auto record = parse_score_line(line))
            take(*record);
        else if (!line.trimmed().isEmpty())
            ++pass.skipped_lines;
    });
    return pass;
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
    // Append creates a missing file and keeps the contents of an existing one; WriteOnly alone
    // would empty it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    file.close();
    return {};
}

score_pass score_file::read_each(const std::function<void(const score_record&)>& take) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return score_pass{0, file.errorString()};
    return read_score_records(file, take);
}

QString score_file::read_each_line(const std::function<void(QByteArrayView)>& take) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return read_score_lines(file, take);
}

// After a read error the records met so far stay in the result, so ok() tells whether the list is
// complete.
score_file_read score_file::read() const {
    score_file_read result;
    const score_pass pass =
        read_each([&result](const score_record& record) { result.records.push_back(record); });
    result.skipped_lines = pass.skipped_lines;
    result.error = pass.error;
    return result;
}

QString score_file::append(const score_record& record) const {
    // Checked before the file is touched, so a refused record leaves it unchanged.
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
            // The lacking line end goes into the same write as the record: after a CR only the LF
            // is missing, after other text both are.
            if (last == '\r')
                bytes.prepend('\n');
            else if (last != '\n')
                bytes.prepend("\r\n");
        }
    }

    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    // write may leave bytes in QFile's own buffer, and fsync sees only what the system has
    // received, so flush must come between them. From here on a returned reason does not prove
    // that the file is unchanged.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    // A game that the screen announces as recorded must survive a crash right after it.
    if (::fsync(file.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // Closing can fail in its own right, so the error is looked at once more afterwards.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return {};
}

player_names_read read_player_names(const score_file& file) {
    player_names_read read;
    QSet<QString> seen;
    read.pass = file.read_each([&](const score_record& record) {
        // The set makes the lookup quick, while the list keeps the order of first appearance.
        if (!seen.contains(record.player_full_name)) {
            seen.insert(record.player_full_name);
            read.names.append(record.player_full_name);
        }
    });
    return read;
}

player_history history_of(const std::vector<score_record>& records, const QString& name) {
    player_history history;
    for (const score_record& record : records)
        add_to_history(history, name, record);
    return history;
}

player_history_read read_player_history(const score_file& file, const QString& name) {
    player_history_read read;
    // Shares its step with history_of, so both give the same history, but here the records are not
    // collected first.
    read.pass = file.read_each(
        [&](const score_record& record) { add_to_history(read.history, name, record); });
    return read;
}

std::vector<int> scores_of(const std::vector<score_record>& records, const QString& name,
                           int level_code, bool is_time_trial_game) {
    std::vector<int> scores;
    for (const score_record& record : records) {
        // The level is compared first, so names are compared only for records of that level.
        if (record.level_code == level_code && record.player_full_name == name &&
            record.is_time_trial_game == is_time_trial_game)
            scores.push_back(record.game_score);
    }
    return scores;
}

} // namespace corvanta
