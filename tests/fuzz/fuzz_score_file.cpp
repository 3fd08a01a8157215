// Fuzzes the score file: the start-up's, the sign-in's and the whole-file readers' passes over
// any bytes, the write-then-read round trip of every record they find, and the append after a
// torn end.
#include "core/score_file.h"
#include "fuzz_check.h"

#include <QFile>
#include <QStringDecoder>

using namespace corvanta;
using corvanta::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes_of(data, size);
    const score_file file(fuzz::scratch_path(QStringLiteral("kovra.txt")));
    {
        QFile out(file.path());
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                  out.write(bytes) == bytes.size(),
              "the input is written");
    }

    const score_file_read whole = file.read();
    check(whole.ok(), "a regular file reads to its end");
    const player_names_read names = read_player_names(file);
    check(names.pass.skipped_lines == whole.skipped_lines, "every pass skips the same lines");
    check(names.names.size() <= qsizetype(whole.records.size()), "no more names than records");

    if (!whole.records.empty()) {
        const QString& first = whole.records.front().player_full_name;
        const player_history_read history = read_player_history(file, first);
        check(history.history.games_played == history_of(whole.records, first).games_played,
              "the sign-in's pass counts the player's records");
        check(history.history.games_played > 0, "the first record's player has a game");
    }

    // Every record that can be written reads back as it was: those the readers found, and one
    // whose name is the start of the input, as a player might type it.
    std::vector<score_record> written = whole.records;
    QStringDecoder typed(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    written.push_back({typed.decode(bytes.first(std::min<qsizetype>(bytes.size(), 64))),
                       QStringLiteral("12-31-1999"), -1, false, 0});
    for (const score_record& record : written) {
        if (!unwritable_reason(record).isEmpty())
            continue;
        QByteArray line = format_score_record(record);
        check(line.endsWith("\r\n"), "a record's line ends in CR LF");
        line.chop(2);
        const auto again = parse_score_line(line);
        check(again && *again == record, "a written record reads back unchanged");
    }

    // A record appended after whatever the file ends with is read back as the last one.
    const score_record appended{QStringLiteral("Fuzz Player"), QStringLiteral("01-02-2003"), 3,
                                true, 1234};
    check(file.append(appended).isEmpty(), "the append succeeds");
    const score_file_read after = file.read();
    check(after.ok() && !after.records.empty() && after.records.back() == appended,
          "the appended record is the last one read");
    check(after.records.size() == whole.records.size() + 1, "the append adds one record");
    return 0;
}
