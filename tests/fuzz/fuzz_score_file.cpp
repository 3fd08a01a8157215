// Fuzzes the score file: the start-up's, the sign-in's, the scores screen's and the whole-file
// readers' passes over any bytes, the write-then-read round trip of every record they find and of
// typed names (from UTF-8, and from raw UTF-16 units, halves of pairs among them) as they are and
// as the sign-in takes them, the append after whatever the file ends with, and the fields of the
// file's start read one by one. All in memory: the readers read a device.
#include "core/files/fields.h"
#include "core/files/line_reader.h"
#include "core/files/score_file.h"
#include "core/frame/shown_name.h"
#include "core/frame/sign_in_rules.h"
#include "core/scores/score_summary.h"
#include "fuzz_check.h"

#include <QBuffer>
#include <QStringDecoder>

#include <cstdlib>
#include <cstring>

using namespace corvanta;
using corvanta::fuzz::check;

namespace {

std::vector<score_record> all_records(const QByteArray& bytes, score_pass& pass) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    std::vector<score_record> records;
    pass = read_score_records(device, [&](const score_record& r) { records.push_back(r); });
    return records;
}

void check_round_trip(const score_record& record) {
    if (!unwritable_reason(record).isEmpty())
        return;
    QByteArray line = format_score_record(record);
    check(line.endsWith("\r\n"), "a record's line ends in CR LF");
    line.chop(2);
    check(line.size() <= score_line_limit, "a writable record fits a line");
    const auto again = parse_score_line(line);
    check(again && *again == record, "a written record reads back unchanged");
}

// A name the sign-in lets a new player take: the name box's cut, then the name rules. Every game
// of that player is recorded, under the very name.
void check_typed_name(const QString& typed) {
    const QString name = fit_name_edit(QString(), typed, typed.size()).text;
    check(typed.startsWith(name) && character_count(name) <= max_name_length,
          "the name box keeps a start of the text within its length");
    check(name.isEmpty() || name.size() == typed.size() || !name.back().isHighSurrogate() ||
              !typed.at(name.size()).isLowSurrogate(),
          "the name box never cuts between the halves of a pair");
    check(!holds_hidden_character(shown_name(typed)), "a shown name holds no hidden character");
    const score_record record{name, QStringLiteral("12-31-1999"), 7, true, 32767};
    check_round_trip(record);
    if (!refuse_new_name(name, {}))
        check(unwritable_reason(record).isEmpty(), "an accepted name can be recorded");
}

// The first units of the bytes, two bytes each, in the machine's order: any 16-bit values.
QString utf16_units(QByteArrayView bytes, qsizetype most) {
    QString units(std::min(bytes.size() / 2, most), Qt::Uninitialized);
    std::memcpy(units.data(), bytes.data(), static_cast<std::size_t>(units.size()) * 2);
    return units;
}

// The two forms of a number agree on every field that both read.
void check_numbers(QByteArrayView field) {
    const auto whole = whole_number(field);
    if (!whole || std::abs(*whole) == whole_number_bound)
        return;
    const auto decimal = decimal_number(field);
    check(decimal && *decimal == *whole, "a whole number reads as the same decimal");
}

// Each field of the bytes in turn: a quoted text where one stands, else a plain field.
void check_fields(QByteArrayView bytes) {
    field_reader fields(bytes);
    do {
        if (const auto text = fields.quoted())
            check(!text->contains('"'), "a quoted text holds no quote");
        else
            check_numbers(fields.plain());
    } while (fields.comma());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    check_fields(QByteArrayView(bytes).first(std::min(bytes.size(), score_line_limit)));
    score_pass pass;
    const std::vector<score_record> records = all_records(bytes, pass);
    // Text in an encoding the game does not read gives no lines, and nothing is appended to it.
    const bool foreign = !foreign_encoding(bytes).isEmpty();
    if (foreign)
        check(!pass.ok() && records.empty() && pass.skipped_lines == 0,
              "text in another encoding is refused as a whole");
    else
        check(pass.ok(), "a buffer reads to its end");

    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    const player_names_read names = read_player_names(device);
    check(names.pass.skipped_lines == pass.skipped_lines, "every pass skips the same lines");
    check(names.names.size() <= qsizetype(records.size()), "no more names than records");
    for (const QString& name : names.names)
        check(name.size() <= score_line_limit, "a name is bounded");

    if (!records.empty()) {
        const QString& first = records.front().player_full_name;
        device.seek(0);
        const player_history_read history = read_player_history(device, first);
        check(history.history.games_played == history_of(records, first).games_played,
              "the sign-in's pass counts the player's records");
        check(history.history.games_played > 0, "the first record's player has a game");

        // The scores screen's pass parses only the lines that may be the player's.
        const score_series series{first, records.front().level_code,
                                  records.front().is_time_trial_game};
        device.seek(0);
        const series_read tally = read_series(device, series);
        const auto matching =
            std::count_if(records.begin(), records.end(),
                          [&](const score_record& r) { return series.matches(r); });
        check(tally.ok() && tally.tally.game_count() == matching,
              "the scores screen's pass finds the series' every record");
    }

    for (const score_record& record : records)
        check_round_trip(record);
    // A name as a player might type it: any characters, a leading U+FEFF included; and as a
    // paste might bring it, any units, beyond the name box's length too.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString typed = utf8.decode(bytes.first(std::min<qsizetype>(bytes.size(), 64)));
    check_round_trip({typed, QStringLiteral("12-31-1999"), -1, false, 0});
    check_typed_name(typed);
    check_typed_name(utf16_units(bytes, 2 * max_name_length + 8));

    // A record appended after whatever the file ends with is read back as the last one, and
    // every record before it stays as it was; the append refuses what would then start like
    // another encoding.
    const score_record appended{QStringLiteral("Fuzz Player"), QStringLiteral("01-02-2003"), 3,
                                true, 1234};
    const QByteArray after_bytes = bytes + appended_bytes(appended, bytes.right(1));
    if (foreign || !foreign_encoding(after_bytes).isEmpty())
        return 0;
    score_pass after_pass;
    const std::vector<score_record> after = all_records(after_bytes, after_pass);
    check(after.size() == records.size() + 1 && after.back() == appended,
          "the appended record is the last one read");
    check(std::equal(records.begin(), records.end(), after.begin()),
          "the append leaves the records before it");
    return 0;
}
