// The real sound service on a machine without audio, playing as though it had a device: which
// sound each cue gets (its file, or the default sound for a file that cannot be played), one cue
// at a time, the beep beside it, and every file loaded once. The sound server is pointed at
// nothing, so the tests are silent.
#include "fakes/game_files.h"
#include "fakes/no_sound_server.h"
#include "platform/qt_sound.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

using namespace corvanta;

namespace {

// Loading happens on Qt's loader thread; this bounds how long a test waits for it.
constexpr int load_timeout_ms = 10000;

// Numbers in a RIFF file are little-endian whatever the machine. The array is sized first because
// qToLittleEndian writes straight into its buffer: 22050 (0x5622) becomes the bytes 22 56.
QByteArray le16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
QByteArray le32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The id must have four characters, blanks included, as in "fmt ". The size field counts the body
// without its pad byte: a body of 9 bytes declares 9 but takes 4 + 4 + 9 + 1 = 18 bytes, so that
// the next chunk starts on an even offset.
QByteArray chunk(const char* id, const QByteArray& body, bool pad = true) {
    QByteArray bytes = QByteArray(id, 4) + le32(body.size()) + body;
    if (pad && body.size() % 2 != 0)
        bytes += '\0';
    return bytes;
}

// Makes the 16-byte format body; encoding 1 is integer PCM and 3 is floating point. The derived
// fields follow from the arguments: 16-bit stereo has an align of 4 bytes a frame and 22050 * 4 =
// 88200 bytes a second.
QByteArray format_chunk(quint16 channels, quint16 bits, quint16 encoding = 1,
                        quint32 rate = 22050) {
    const quint16 align = channels * bits / 8;
    return chunk("fmt ", le16(encoding) + le16(channels) + le32(rate) + le32(rate * align) +
                             le16(align) + le16(bits));
}

// A tenth of a second of a loud square wave.
QByteArray samples(quint16 channels, quint16 bits, int frames = 2205) {
    QByteArray bytes;
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel) {
            // Twenty-five frames high, then twenty-five low. 8-bit samples are unsigned around
            // 0x80, so 0xe0 and 0x20 lie equally far from silence; wider ones are signed with the
            // top byte last, so the zero bytes come first and 0x60 or 0xa0 sets the level.
            const bool high = (frame / 25) % 2 == 0;
            if (bits == 8)
                bytes += char(high ? 0xe0 : 0x20);
            else
                bytes += QByteArray(bits / 8 - 1, '\0') + char(high ? 0x60 : 0xa0);
        }
    return bytes;
}

// The size field counts everything after itself, "WAVE" included. A negative declared_size means
// the true size; another value is written as given, to make a header that disagrees with its file.
QByteArray riff(const QByteArrayList& chunks, qint64 declared_size = -1) {
    const QByteArray body = "WAVE" + chunks.join();
    return "RIFF" + le32(declared_size < 0 ? body.size() : declared_size) + body;
}

// The plain good file that other cases cut or enlarge. Its header takes 44 bytes, with the RIFF
// size at offset 4 and the data size at 40; 2205 frames of 2 bytes follow, 4454 bytes in all.
QByteArray mono16() {
    return riff({format_chunk(1, 16), chunk("data", samples(1, 16))});
}

QString source_folder() {
    return qEnvironmentVariable("CORVANTA_SOURCE_DIR") + QStringLiteral("/resources/sounds");
}

// QVERIFY2 returns without a value when it fails, so this helper has to be void.
void copy_sound(const temporary_game_folder& folder, const QString& name) {
    QVERIFY2(folder.copy_from_sources(QStringLiteral("resources/sounds/") + name),
             qPrintable(name));
}

// The null test comes first because the effect is dereferenced last. The default effect is ruled
// out by identity, then the source must be the very file asked for.
bool plays_file(const qt_sound_service& sound, const QString& path) {
    return sound.cue_effect() != nullptr && sound.cue_effect() != sound.default_effect() &&
           sound.cue_effect()->source() == QUrl::fromLocalFile(path);
}

} // namespace

// The tests share no_server_ alone, which is built before the first of them runs. Each builds its
// own folder and service, so the counts of checked and loaded files start from zero.
class test_qt_sound : public QObject {
    Q_OBJECT

    const no_sound_server no_server_;

private slots:
    // Runs before the other tests, and a failure here stops them all, so a wrong source folder is
    // reported once and by its cause.
    void initTestCase() {
        QVERIFY2(QDir(source_folder()).exists(), "CORVANTA_SOURCE_DIR must name the sources");
    }

    void the_built_in_sounds_load() {
        temporary_game_folder folder;
        qt_sound_service sound(folder.folder(), {}, sound_output::assume_one);
        // Loading ends on another thread, so the status is polled while events are processed
        // rather than read once.
        QTRY_COMPARE_WITH_TIMEOUT(sound.default_effect()->status(), QSoundEffect::Ready,
                                  load_timeout_ms);
        QTRY_COMPARE_WITH_TIMEOUT(sound.beep_effect()->status(), QSoundEffect::Ready,
                                  load_timeout_ms);
    }

    void every_wave_file_of_the_game_loads_data() {
        QTest::addColumn<QString>("name");
        // The rows come from the folder itself, so a wave file added to the game is tested without
        // a change here.
        const QStringList names = QDir(source_folder()).entryList({"*.wav"}, QDir::Files);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void every_wave_file_of_the_game_loads() {
        QFETCH(QString, name);
        temporary_game_folder folder;
        copy_sound(folder, name);
        qt_sound_service sound(folder.folder(), {}, sound_output::assume_one);
        sound.play(name);
        // The choice of effect can be checked straight after play; whether Qt can decode the file
        // is known only later, hence the wait that follows.
        QVERIFY(plays_file(sound, folder.file_path(name)));
        QTRY_COMPARE_WITH_TIMEOUT(sound.cue_effect()->status(), QSoundEffect::Ready,
                                  load_timeout_ms);
    }

    // The kind says what stands at the cue's path: "file" holds the bytes, "none" leaves the path
    // empty, "folder" and "pipe" put something else there, and "huge" is a file enlarged by the
    // test.
    void playing_a_file_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playable");
        const QByteArray fmt = format_chunk(1, 16);
        const QByteArray data = chunk("data", samples(1, 16));
        QTest::newRow("16-bit mono, like the game's own") << "file" << mono16() << true;
        QTest::newRow("8-bit mono")
            << "file" << riff({format_chunk(1, 8), chunk("data", samples(1, 8))}) << true;
        QTest::newRow("16-bit stereo")
            << "file" << riff({format_chunk(2, 16), chunk("data", samples(2, 16))}) << true;
        QTest::newRow("even-sized chunks around the samples")
            << "file"
            << riff({chunk("JUNK", QByteArray(28, 'x')), fmt, chunk("LIST", "INFOabcd"), data,
                     chunk("LIST", "INFOef")})
            << true;
        // The header claims 1048576 bytes where there are 4454, and the file must still play.
        QTest::newRow("RIFF size larger than the file")
            << "file" << riff({fmt, data}, 1 << 20) << true;

        QTest::newRow("no such file") << "none" << QByteArray() << false;
        QTest::newRow("a folder of that name") << "folder" << QByteArray() << false;
        QTest::newRow("empty file") << "file" << QByteArray() << false;
        QTest::newRow("plain text") << "file" << QByteArray("pop goes the weasel\r\n") << false;
        // The length is given because the zero bytes in the size field would otherwise end the
        // string early.
        QTest::newRow("RIFF of another kind")
            << "file" << QByteArray("RIFF\x04\0\0\0AVI ", 12) << false;
        // The 44 bytes kept end with the data size, which still promises 4410 bytes.
        QTest::newRow("the header, but none of its samples")
            << "file" << mono16().left(44) << false;
        QTest::newRow("samples cut short") << "file" << mono16().left(2000) << false;
        QTest::newRow("no samples at all") << "file" << riff({fmt, chunk("data", {})}) << false;
        QTest::newRow("no data chunk") << "file" << riff({fmt}) << false;
        QTest::newRow("samples before their format") << "file" << riff({data, fmt}) << false;
        // The chunk is padded as the format asks, so its odd size of 9 is the one thing that sets
        // this row apart from the playable ones.
        QTest::newRow("an odd-sized chunk before the samples")
            << "file" << riff({fmt, chunk("LIST", "INFOabcde"), data}) << false;
        // A stereo 16-bit frame is 4 bytes, so two extra bytes make 8822, or 2205.5 frames.
        QTest::newRow("samples ending in half a frame")
            << "file" << riff({format_chunk(2, 16), chunk("data", samples(2, 16) + "ab")}) << false;
        QTest::newRow("24-bit samples")
            << "file" << riff({format_chunk(1, 24), chunk("data", samples(1, 24))}) << false;
        QTest::newRow("floating-point samples")
            << "file" << riff({format_chunk(1, 32, 3), chunk("data", samples(1, 32))}) << false;
        QTest::newRow("three channels")
            << "file" << riff({format_chunk(3, 16), chunk("data", samples(3, 16))}) << false;
        // The body has 4 bytes, encoding and channels, where the other rows have 16.
        QTest::newRow("a format chunk too short to read")
            << "file" << riff({chunk("fmt ", le16(1) + le16(1)), data}) << false;
        // The check is bounded: a crafted file must not hold the player up while it is walked.
        QByteArray empty_chunks;
        // These chunks use up the whole allowance of max_wave_chunks, so the format and the
        // samples, both sound in themselves, come too late.
        for (int i = 0; i < max_wave_chunks; ++i)
            empty_chunks += chunk("JUNK", {});
        QTest::newRow("more chunks before the samples than a wave file has")
            << "file" << riff({empty_chunks, fmt, data}) << false;
        QTest::newRow("larger than a cue can be") << "huge" << mono16() << false;
        // A plain open of a pipe for reading waits until someone writes to it, so the check has to
        // tell a pipe from a regular file without waiting on it.
        QTest::newRow("a named pipe") << "pipe" << QByteArray() << false;
    }
    void playing_a_file() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playable);
        temporary_game_folder folder;
        const QString name = QStringLiteral("pop.wav");
        if (kind == "file" || kind == "huge")
            QVERIFY(folder.write(name, bytes));
        else if (kind == "folder")
            QVERIFY(folder.put_folder_in_place_of(name));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(folder.file_path(name)).constData(), 0600), 0);
        if (kind == "huge") {
            // Sparse, with every byte in its samples.
            QFile file(folder.file_path(name));
            // The two bytes over the limit are what must get the file refused. Growing it fills
            // the new part with zeros and leaves the good header in place.
            QVERIFY(file.resize(max_wave_file_bytes + 2));
            // ReadWrite keeps the contents; WriteOnly alone would empty the file.
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(4);
            // Both sizes are made to agree with the new length, so that nothing but the length is
            // wrong: the RIFF size is the length less 8, (max + 2) - 8 = max - 6, and the data
            // size is the length less the 44-byte header.
            file.write(le32(quint32(max_wave_file_bytes - 6)));
            file.seek(40);
            file.write(le32(quint32(max_wave_file_bytes + 2 - 44)));
        }

        // The check is asked directly first, then through the service, which must come to the same
        // answer.
        QCOMPARE(is_playable_wave_file(folder.file_path(name)), playable);
        qt_sound_service sound(folder.folder(), {}, sound_output::assume_one);
        sound.play(name);
        QVERIFY(sound.cue_effect() != nullptr);
        QVERIFY(sound.cue_effect()->isPlaying());
        if (playable) {
            QVERIFY(plays_file(sound, folder.file_path(name)));
            QTRY_COMPARE_WITH_TIMEOUT(sound.cue_effect()->status(), QSoundEffect::Ready,
                                      load_timeout_ms);
        } else {
            // A refused file still gives a sound, the default one, and must not be counted as
            // loaded.
            QCOMPARE(sound.cue_effect(), sound.default_effect());
            QCOMPARE(sound.loaded_file_count(), 0);
        }
    }

    void a_new_cue_stops_the_one_sounding() {
        temporary_game_folder folder;
        copy_sound(folder, "pop.wav");
        copy_sound(folder, "Musica.wav");
        qt_sound_service sound(folder.folder(), {}, sound_output::assume_one);

        sound.play("pop.wav");
        // The pointer is kept to follow this effect after another becomes the cue, and to see
        // below that the same one comes back.
        const QSoundEffect* pop = sound.cue_effect();
        sound.play("Musica.wav");
        const QSoundEffect* click = sound.cue_effect();
        QVERIFY(plays_file(sound, folder.file_path("Musica.wav")));
        QVERIFY(!pop->isPlaying());
        QVERIFY(click->isPlaying());

        sound.play("tada.wav"); // not in the folder
        // The default sound is a cue like the others: it stops the one before and is stopped by
        // the next.
        QCOMPARE(sound.cue_effect(), sound.default_effect());
        QVERIFY(!click->isPlaying());
        QVERIFY(sound.default_effect()->isPlaying());

        sound.play("pop.wav");
        QCOMPARE(sound.cue_effect(), pop);
        QVERIFY(pop->isPlaying());
        QVERIFY(!sound.default_effect()->isPlaying());

        // The same cue again starts over rather than adding a second sound.
        sound.play("pop.wav");
        QCOMPARE(sound.cue_effect(), pop);
        QVERIFY(pop->isPlaying());
        // Pop and Musica count once each, however often they were played; the missing tada.wav and
        // the default sound add nothing.
        QCOMPARE(sound.loaded_file_count(), 2);
    }

    void the_beep_sounds_beside_the_cue() {
        temporary_game_folder folder;
        copy_sound(folder, "m_error.wav");
        copy_sound(folder, "pop.wav");
        qt_sound_service sound(folder.folder(), {}, sound_output::assume_one);

        // A wrong property box: the error cue, then the beep; both are heard.
        sound.play("m_error.wav");
        const QSoundEffect* error = sound.cue_effect();
        sound.beep();
        QVERIFY(error->isPlaying());
        QVERIFY(sound.beep_effect()->isPlaying());
        // The beep has an effect of its own and leaves cue_effect as it was, so the next cue stops
        // the error sound and not the beep.
        QCOMPARE(sound.cue_effect(), error);

        sound.play("pop.wav");
        QVERIFY(!error->isPlaying());
        QVERIFY(sound.beep_effect()->isPlaying());
        QVERIFY(sound.cue_effect() != sound.beep_effect());
    }

    void a_file_taken_away_plays_the_default_sound() {
        temporary_game_folder folder;
        copy_sound(folder, "pop.wav");
        qt_sound_service sound(folder.folder(), {}, sound_output::assume_one);
        sound.play("pop.wav");
        const QSoundEffect* pop = sound.cue_effect();
        QVERIFY(plays_file(sound, folder.file_path("pop.wav")));

        // The effect for pop.wav is already loaded, yet it must not be used while its file is
        // gone.
        QVERIFY(QFile::rename(folder.file_path("pop.wav"), folder.file_path("kept.wav")));
        sound.play("pop.wav");
        QCOMPARE(sound.cue_effect(), sound.default_effect());

        QVERIFY(QFile::rename(folder.file_path("kept.wav"), folder.file_path("pop.wav")));
        sound.play("pop.wav");
        // Once the file is back the earlier effect serves again, so the count of loaded files
        // stays at 1.
        QCOMPARE(sound.cue_effect(), pop);
        QCOMPARE(sound.loaded_file_count(), 1);
    }

    // A file is checked once a run: one that failed is not walked again at the next cue.
    void a_file_that_fails_is_checked_once() {
        temporary_game_folder folder;
        QVERIFY(folder.write("pop.wav", mono16().left(44)));
        qt_sound_service sound(folder.folder(), {}, sound_output::assume_one);
        // Each of the three cues falls back to the default sound, but the first one's verdict on
        // the file is kept.
        for (int cue = 0; cue < 3; ++cue) {
            sound.play("pop.wav");
            QCOMPARE(sound.cue_effect(), sound.default_effect());
        }
        QCOMPARE(sound.checked_file_count(), 1);
    }

    // The cue files are checked when the event loop first runs (the splash is then showing),
    // not when a player waits on a cue.
    void the_cue_files_are_checked_before_any_cue() {
        temporary_game_folder folder;
        copy_sound(folder, "pop.wav");
        QVERIFY(folder.write("Musica.wav", mono16().left(44)));
        // One name of each sort: pop.wav is good, Musica.wav has a header without samples, and
        // cheer.wav is not in the folder.
        qt_sound_service sound(folder.folder(), {"pop.wav", "Musica.wav", "cheer.wav"},
                               sound_output::assume_one);
        // Making the service checks nothing yet; the work waits for the event loop, which
        // processEvents runs next.
        QCOMPARE(sound.checked_file_count(), 0);
        QCoreApplication::processEvents();
        // The absent cheer.wav is not counted, and of the two files checked only pop.wav is fit to
        // load.
        QCOMPARE(sound.checked_file_count(), 2);
        QCOMPARE(sound.loaded_file_count(), 1);

        sound.play("pop.wav");
        QVERIFY(plays_file(sound, folder.file_path("pop.wav")));
        sound.play("Musica.wav");
        QCOMPARE(sound.cue_effect(), sound.default_effect());
        QCOMPARE(sound.checked_file_count(), 2);
    }

    void files_are_found_in_the_folder_the_service_is_given() {
        temporary_game_folder game;
        copy_sound(game, "pop.wav");
        temporary_game_folder empty;
        // Two services live side by side with different folders, so a folder or a result shared
        // between them would show in the checks below.
        qt_sound_service sound(game.folder(), {}, sound_output::assume_one);
        qt_sound_service elsewhere(empty.folder(), {}, sound_output::assume_one);
        sound.play("pop.wav");
        elsewhere.play("pop.wav");
        QVERIFY(plays_file(sound, game.file_path("pop.wav")));
        QCOMPARE(elsewhere.cue_effect(), elsewhere.default_effect());
    }
};

// No widgets are made here, so a QCoreApplication is enough, and the tests need no display.
QTEST_GUILESS_MAIN(test_qt_sound)
#include "test_qt_sound.moc"
