#include "core/files/score_file.h"

#include "core/files/line_reader.h"
#include "core/files/regular_file.h"
#include "core/numbers/number_text.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <unistd.h>

namespace corvanta {

namespace {

constexpr QByteArrayView true_field = "#TRUE#";
constexpr QByteArrayView false_field = "#FALSE#";

// Reads a quoted field at `pos`; moves `pos` past the closing quote.
std::optional<QByteArrayView> take_quoted(QByteArrayView line, qsizetype& pos) {
    if (pos >= line.size() || line.at(pos) != '"')
        return std::nullopt;
    const qsizetype close = line.indexOf('"', pos + 1);
    if (close < 0)
        return std::nullopt;
    const QByteArrayView text = line.sliced(pos + 1, close - pos - 1);
    pos = close + 1;
    return text;
}

bool take_comma(QByteArrayView line, qsizetype& pos) {
    if (pos >= line.size() || line.at(pos) != ',')
        return false;
    ++pos;
    return true;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A sign, digits with at most one decimal point (at least one digit), and an optional exponent.
bool is_decimal_number(QByteArrayView field) {
    qsizetype at = 0;
    const auto digits_from = [&] {
        const qsizetype first = at;
        while (at < field.size() && is_digit(field[at]))
            ++at;
        return at - first;
    };
    if (at < field.size() && (field[at] == '+' || field[at] == '-'))
        ++at;
    qsizetype digits = digits_from();
    if (at < field.size() && field[at] == '.') {
        ++at;
        digits += digits_from();
    }
    if (digits == 0)
        return false;
    if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
        ++at;
        if (at < field.size() && (field[at] == '+' || field[at] == '-'))
            ++at;
        if (digits_from() == 0)
            return false;
    }
    return at == field.size();
}

// Whole numbers, as the game writes them, are read at once; any other number goes through the
// full form (a fraction, an exponent), taken to the nearest integer.
std::optional<long long> parse_rounded(QByteArrayView field) {
    constexpr long long lowest = std::numeric_limits<short>::min();
    constexpr long long highest = std::numeric_limits<short>::max();
    const qsizetype digits_from = !field.isEmpty() && (field[0] == '-' || field[0] == '+') ? 1 : 0;
    const QByteArrayView digits = field.sliced(digits_from);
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

    if (!is_decimal_number(field))
        return std::nullopt;
    // Read whatever the locale; a number beyond a double's range is no level or score.
    bool in_range = false;
    const double value = field.toByteArray().toDouble(&in_range);
    if (!in_range || value < lowest - 0.5 || value > highest + 0.5)
        return std::nullopt;
    return round_half_even(value);
}

void add_to_history(player_history& history, const QString& name, const score_record& record) {
    if (record.player_full_name != name)
        return;
    ++history.games_played;
    if (record.is_time_trial_game)
        history.has_played_time_trial = true;
    history.newest = record;
}

} // namespace

QString unwritable_reason(const score_record& record) {
    for (const QString* text : {&record.player_full_name, &record.game_date}) {
        if (text->contains(QLatin1Char('"')))
            return QStringLiteral("a name or date holding a double quote cannot be stored");
        if (text->contains(QLatin1Char('\r')) || text->contains(QLatin1Char('\n')))
            return QStringLiteral("a name or date holding a line break cannot be stored");
    }
    if (format_score_record(record).size() - 2 > score_line_limit)
        return QStringLiteral("a name this long cannot be stored");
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

QByteArray appended_bytes(const score_record& record, QByteArrayView file_end) {
    QByteArray bytes = format_score_record(record);
    if (file_end.isEmpty() || file_end.back() == '\n')
        return bytes;
    // A last line cut short must not swallow the new record.
    return (file_end.back() == '\r' ? QByteArray("\n") : QByteArray("\r\n")) + bytes;
}

std::optional<score_record> parse_score_line(QByteArrayView line) {
    if (line.size() > score_line_limit)
        return std::nullopt;
    qsizetype pos = 0;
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
    if (second_comma < 0 || rest.indexOf(',', second_comma + 1) >= 0)
        return std::nullopt;
    const QByteArrayView mark = rest.sliced(first_comma + 1, second_comma - first_comma - 1);
    const auto level = parse_rounded(rest.first(first_comma));
    const auto score = parse_rounded(rest.sliced(second_comma + 1));
    const bool is_true = mark == true_field;
    if (!level || !score || (!is_true && mark != false_field))
        return std::nullopt;

    score_record record;
    record.player_full_name = decode_line(*name);
    record.game_date = decode_line(*date);
    record.level_code = static_cast<int>(*level);
    record.is_time_trial_game = is_true;
    record.game_score = static_cast<int>(*score);
    return record;
}

QString read_score_lines(QIODevice& device, const std::function<void(QByteArrayView)>& take,
                         int* too_long_lines) {
    line_reader lines(device, score_line_limit);
    line_reader::line line;
    while (lines.next(line)) {
        if (!line.too_long)
            take(line.bytes);
        else if (too_long_lines != nullptr)
            ++*too_long_lines;
    }
    return lines.error();
}

score_pass read_score_records(QIODevice& device,
                              const std::function<void(const score_record&)>& take) {
    score_pass pass;
    pass.error = read_score_lines(
        device,
        [&](QByteArrayView line) {
            if (auto record = parse_score_line(line))
                take(*record);
            else if (!line.trimmed().isEmpty())
                ++pass.skipped_lines;
        },
        &pass.skipped_lines);
    return pass;
}

score_file::score_file(QString path) : path_(std::move(path)) {}

QString score_file::file_name() const {
    return QFileInfo(path_).fileName();
}

QString score_file::folder() const {
    return QFileInfo(path_).absolutePath();
}

score_file_check score_file::create() const {
    const file_kind kind = kind_of_file(path_);
    if (kind == file_kind::folder || kind == file_kind::other)
        return {score_file_fault::not_a_file, not_a_file_reason(kind)};
    QFile file(path_);
    if (const QString reason = open_regular_file(file, QIODevice::WriteOnly | QIODevice::Append);
        !reason.isEmpty())
        return {kind == file_kind::missing ? score_file_fault::cannot_create
                                           : score_file_fault::not_writable,
                reason};
    return {};
}

QString score_file::open_for_reading(QFile& file) const {
    file.setFileName(path_);
    return open_regular_file(file, QIODevice::ReadOnly);
}

score_pass score_file::read_each(const std::function<void(const score_record&)>& take) const {
    QFile file;
    if (const QString reason = open_for_reading(file); !reason.isEmpty())
        return score_pass{0, reason};
    return read_score_records(file, take);
}

QString score_file::read_each_line(const std::function<void(QByteArrayView)>& take) const {
    QFile file;
    if (const QString reason = open_for_reading(file); !reason.isEmpty())
        return reason;
    return read_score_lines(file, take);
}

score_file_read score_file::read() const {
    score_file_read result;
    const score_pass pass =
        read_each([&result](const score_record& record) { result.records.push_back(record); });
    result.skipped_lines = pass.skipped_lines;
    result.error = pass.error;
    return result;
}

QString score_file::append(const score_record& record) const {
    if (const QString why = unwritable_reason(record); !why.isEmpty())
        return why;

    QByteArray file_end;
    {
        QFile existing;
        if (kind_of_file(path_) != file_kind::missing) {
            if (const QString reason = open_for_reading(existing); !reason.isEmpty())
                return reason;
            if (existing.size() > 0 && existing.seek(existing.size() - 1))
                file_end = existing.read(1);
        }
    }
    const QByteArray bytes = appended_bytes(record, file_end);

    QFile file(path_);
    if (const QString reason = open_regular_file(file, QIODevice::WriteOnly | QIODevice::Append);
        !reason.isEmpty())
        return reason;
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

namespace {

score_pass pass_over(const score_file& file, const std::function<void(const score_record&)>& take) {
    return file.read_each(take);
}
score_pass pass_over(QIODevice& device, const std::function<void(const score_record&)>& take) {
    return read_score_records(device, take);
}

template <class source> player_names_read names_in(source& from) {
    player_names_read read;
    QSet<QString> seen;
    read.pass = pass_over(from, [&](const score_record& record) {
        if (!seen.contains(record.player_full_name)) {
            seen.insert(record.player_full_name);
            read.names.append(record.player_full_name);
        }
    });
    return read;
}

template <class source> player_history_read history_in(source& from, const QString& name) {
    player_history_read read;
    read.pass = pass_over(
        from, [&](const score_record& record) { add_to_history(read.history, name, record); });
    return read;
}

} // namespace

player_names_read read_player_names(const score_file& file) {
    return names_in(file);
}
player_names_read read_player_names(QIODevice& device) {
    return names_in(device);
}

player_history history_of(const std::vector<score_record>& records, const QString& name) {
    player_history history;
    for (const score_record& record : records)
        add_to_history(history, name, record);
    return history;
}

player_history_read read_player_history(const score_file& file, const QString& name) {
    return history_in(file, name);
}
player_history_read read_player_history(QIODevice& device, const QString& name) {
    return history_in(device, name);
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
