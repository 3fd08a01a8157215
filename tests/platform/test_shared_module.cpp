// The cue procedures: each plays its own wave file by its exact name, and the beep is its own cue.
#include "fakes/fake_sound.h"
#include "platform/shared_module.h"

#include <QTest>

using namespace corvanta;

using cue_procedure = void (shared_module::*)();
// Lets Qt Test hold a pointer to a member function in a data column, so that one test body can
// call every procedure in the table. It fits only members that take nothing and return nothing.
Q_DECLARE_METATYPE(cue_procedure)

class test_shared_module : public QObject {
    Q_OBJECT

private slots:
    void each_cue_plays_its_file_data() {
        QTest::addColumn<cue_procedure>("cue");
        QTest::addColumn<QString>("wave_file");
        QTest::newRow("pop: a square leaves the flask")
            << &shared_module::play_pop_sound << "pop.wav";
        QTest::newRow("tada: praise 1, a right property box")
            << &shared_module::play_tada_sound << "tada.wav";
        QTest::newRow("cheer: after the Game Over panel")
            << &shared_module::play_cheer_sound << "cheer.wav";
        QTest::newRow("good: praise 2") << &shared_module::play_good_sound << "good.wav";
        // The expected names are written out in full because several differ from their procedure's
        // name, as here and in the click row. A name built from the procedure's would miss that.
        QTest::newRow("yes: praise 4, a file named yes2")
            << &shared_module::play_yes_sound << "yes2.wav";
        QTest::newRow("click: a capital M") << &shared_module::play_click_sound << "Musica.wav";
        QTest::newRow("correct: the last property found")
            << &shared_module::play_correct_sound << "correct.wav";
        QTest::newRow("error: a file named m_error")
            << &shared_module::play_error_sound << "m_error.wav";
        QTest::newRow("promotion: the sting")
            << &shared_module::play_promotion_sound << "ds9sting.wav";
        QTest::newRow("applause: a name starting with a digit")
            << &shared_module::play_applause_sound << "5applaus.wav";
        QTest::newRow("great job: praise 5, no underscore")
            << &shared_module::play_great_job_sound << "greatjob.wav";
        QTest::newRow("excellent: praise 3")
            << &shared_module::play_excellent_sound << "excellent.wav";
        // The beep goes through the same test: the fake is expected to list it as "beep" beside
        // the file names.
        QTest::newRow("the beep, which has no file") << &shared_module::beep << "beep";
    }
    void each_cue_plays_its_file() {
        QFETCH(cue_procedure, cue);
        QFETCH(QString, wave_file);
        fake_sound sound;
        // The module plays through the sound object it is given, so the fake sees its calls and no
        // audio is needed.
        shared_module module(sound);
        (module.*cue)();
        // The whole list is compared, so a cue that played twice, or played a second sound as
        // well, fails too.
        QCOMPARE(sound.played, QStringList{wave_file});
    }
};

QTEST_GUILESS_MAIN(test_shared_module)
#include "test_shared_module.moc"
