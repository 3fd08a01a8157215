// The goodbye window: its greeting, and its Exit button and close box ending the program with
// every window still open, without a further question.
#include "frame/Good_bye_form.h"
#include "frame/name_form.h"
#include "frame/window_registry.h"
#include "harness/test_app.h"
#include "platform/image_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace corvanta;

namespace {

// Stands in for the game screen with the quit path every screen has: the close box asks.
class game_stand_in : public form {
public:
    // Closing this window asks the player whether to quit, so a test has to queue its answer
    // before it calls close().
    explicit game_stand_in(app_context& app)
        : form(app, window_names::game, on_close::ask_to_quit) {}
};

// A window that may stay open beside the goodbye window; it counts the times it is asked.
class glossary_stand_in : public form {
public:
    // The counter is held by reference and belongs to the fixture, so a test can still read it
    // once the window itself has been deleted.
    glossary_stand_in(app_context& app, int& asked)
        : form(app, window_names::glossary), asked_(asked) {}

protected:
    // Leaving through the goodbye window must close this one without coming through here, so
    // leaving_ends_the_program expects the count still to be 0 at the end.
    bool form_query_unload() override {
        ++asked_;
        return false;
    }

private:
    int& asked_;
};

struct goodbye_fixture {
    test_app app;
    int glossary_asked = 0;

    goodbye_fixture() {
        // The full set goes in first. The game and the glossary are then registered again under
        // the same names, and the tests rely on the registry using the later registration.
        register_all_windows(app);
        app.registry.register_window(window_names::game,
                                     [this] { return new game_stand_in(app.context); });
        // Both factories capture the fixture's own address, so a fixture must stay where it was
        // built while the registry can still make windows; copying or moving it would leave them
        // pointing at the old one.
        app.registry.register_window(window_names::glossary, [this] {
            return new glossary_stand_in(app.context, glossary_asked);
        });
        set_start_values(app.state);
    }

    Good_bye_form* goodbye() const {
        return app.registry.find_as<Good_bye_form>(window_names::goodbye);
    }
};

} // namespace

class test_goodbye_form : public QObject {
    Q_OBJECT

private slots:
    void the_design() {
        goodbye_fixture fixture;
        // A window of another class comes out of the cast as null, so the next line fails before a
        // member is read through the wrong type.
        auto* window =
            qobject_cast<Good_bye_form*>(fixture.app.registry.show(window_names::goodbye));
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("  Corvanta"));
        QCOMPARE(window->centralWidget()->size(), QSize(640, 339));
        // Equal smallest and largest sizes mean that the player cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(window->background_picture->picture(),
                 QStringLiteral(":/pictures/good_bye_background.svg"));
        QCOMPARE(window->background_picture->geometry(), window->centralWidget()->rect());
        QCOMPARE(window->enjoy_label->text(), QStringLiteral("Hope you enjoyed playing!"));
        QCOMPARE(window->CONTINUE_COMMAND->text(), QStringLiteral("Exit"));

        // The button is the one control that takes the focus.
        QCOMPARE(window->focusWidget(), window->CONTINUE_COMMAND);
        // The search goes through the children at every depth, so a control nested inside another
        // one is held to the same focus rule.
        const QList<QWidget*> controls = window->centralWidget()->findChildren<QWidget*>();
        for (const QWidget* control : controls) {
            if (control != window->CONTINUE_COMMAND)
                QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        }
    }

    void the_greeting_data() {
        QTest::addColumn<QString>("full_name");
        QTest::addColumn<bool>("from_the_file"); // a known player's, else typed as a new one
        QTest::addColumn<QString>("greeting");
        QTest::newRow("a three-word name greets its first word")
            << "Mary Jo Smith" << false << "Goodbye, Mary!!!";
        QTest::newRow("a name of one word") << "Ирина" << false << "Goodbye, Ирина!!!";
        // Shown as typed, never as markup.
        QTest::newRow("a heading in markup")
            << "<h1>Big</h1> Smith" << false << "Goodbye, <h1>Big</h1>!!!";
        QTest::newRow("an entity") << "a&lt;b" << false << "Goodbye, a&lt;b!!!";
        // The no-break spaces keep the whole tag one word. With ordinary blanks the greeting would
        // stop at "<img", and the row would not show that a complete tag stays plain text.
        QTest::newRow("a picture, no-break spaces for blanks")
            << "<img\u00A0src=:/pictures/happy_face.svg\u00A0width=300\u00A0height=300>" << false
            << "Goodbye, "
               "<img\u00A0src=:/pictures/happy_face.svg\u00A0width=300\u00A0height=300>!!!";
        // A name of the score file may hold what a new name may not.
        QTest::newRow("a known name that begins with blanks greets its first word")
            << "  Mary Jo" << true << "Goodbye, Mary!!!";
        // The override character is replaced by U+FFFD in the greeting only; the stored full name
        // keeps it, as the_greeting checks before it closes the game.
        QTest::newRow("a known name with a right-to-left override")
            << "Dan\u202Eexe Kay" << true << "Goodbye, Dan\uFFFDexe!!!";
        // There is no first word to greet here, so the greeting states how many blanks the name
        // has: three of them give "(3 spaces)".
        QTest::newRow("a known name of blanks alone") << "   " << true << "Goodbye, (3 spaces)!!!";
    }
    void the_greeting() {
        QFETCH(QString, full_name);
        QFETCH(bool, from_the_file);
        QFETCH(QString, greeting);
        goodbye_fixture fixture;
        if (from_the_file) {
            // The known player is put both in the score file and in the state's list of names, so
            // the two agree when the sign-in window opens.
            fixture.app.files.write(QStringLiteral("kovra.txt"),
                                    score_line(full_name.toUtf8(), 1, false));
            fixture.app.state.player_names = {full_name};
            fixture.app.state.player_name_count = 1;
        }
        // Signed in, then out by the game screen's close box.
        auto* sign_in = qobject_cast<name_form*>(fixture.app.registry.show(window_names::sign_in));
        if (from_the_file) {
            // Tab moves from the text box to the list of known players, where Return picks the
            // only name. The name is never typed, so the rules for new names do not apply to it.
            QTest::keyClick(sign_in->player_name_textbox, Qt::Key_Tab);
            QTest::keyClick(sign_in->player_name_list, Qt::Key_Return);
        } else {
            sign_in->player_name_textbox->setText(full_name);
            QTest::keyClick(sign_in->player_name_textbox, Qt::Key_Return);
        }
        // The full name arrives unchanged, leading blanks and all, so whatever differs in the
        // greeting was done after sign-in.
        QCOMPARE(fixture.app.state.player_full_name, full_name);
        form* game = fixture.app.registry.find(window_names::game);
        QVERIFY(game);
        // The question comes up during close(), so its answer has to be waiting beforehand.
        fixture.app.messages.answers.enqueue(answer_yes);
        game->close();

        // One message is the quit question alone: nothing was asked or reported during sign-in,
        // nor on the way to the goodbye window.
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        QVERIFY(!fixture.app.registry.is_loaded(window_names::game));
        Good_bye_form* window = fixture.goodbye();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->goodbye_label->text(), greeting);
        // Sized to its text, as one line of it: nothing is cut off, nothing drawn as markup.
        const QFontMetrics metrics = window->goodbye_label->fontMetrics();
        // The width is measured from the expected plain text, so a label sized for a shorter or a
        // rendered form of it fails.
        QVERIFY(window->goodbye_label->width() >= metrics.horizontalAdvance(greeting));
        // Less than two line heights rules out wrapped text and a picture drawn from the markup,
        // which would be 300 pixels high.
        QVERIFY(window->goodbye_label->height() < 2 * metrics.height());
    }

    // However long the name, the greeting ends inside the window, its marks whole.
    void a_long_name_stays_in_the_window() {
        goodbye_fixture fixture;
        // The name is 10 + 190 = 200 characters long and goes straight into the state, so the
        // rules of the sign-in window play no part.
        fixture.app.state.player_first_name = QStringLiteral("Maximilian") + QString(190, u'X');
        fixture.app.registry.show(window_names::goodbye);
        Good_bye_form* window = fixture.goodbye();
        QVERIFY(window);
        const QString shown = window->goodbye_label->text();
        QVERIFY2(shown.startsWith(QStringLiteral("Goodbye, Max")), qPrintable(shown));
        // An X right before the ellipsis shows that the cut falls inside the name, while the three
        // exclamation marks after it are kept.
        QVERIFY2(shown.endsWith(QStringLiteral("X\u2026!!!")), qPrintable(shown));
        // right() is x + width - 1, the last pixel column the label covers, so it has to be less
        // than the parent's width.
        QVERIFY(window->goodbye_label->geometry().right() <
                window->goodbye_label->parentWidget()->width());
    }

    void leaving_ends_the_program_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Exit button") << "click";
        QTest::newRow("Enter on the Exit button") << "Enter";
        QTest::newRow("close box") << "close";
    }
    void leaving_ends_the_program() {
        QFETCH(QString, way);
        goodbye_fixture fixture;
        // A glossary window left open by the player stays beside the goodbye window.
        QPointer<form> glossary = fixture.app.registry.show(window_names::glossary);
        fixture.app.registry.show(window_names::game);
        fixture.app.messages.answers.enqueue(answer_yes);
        fixture.app.registry.find(window_names::game)->close();
        // A QPointer turns null when its window is deleted, which is what the last two checks of
        // this test look for.
        QPointer<Good_bye_form> window = fixture.goodbye();
        QVERIFY(window && glossary && glossary->isVisible());
        // Answering yes to the game's question only leads to the goodbye window; the program must
        // still be running at this point.
        QVERIFY(!fixture.app.registry.program_ended());

        if (way == QLatin1String("click"))
            QTest::mouseClick(window->CONTINUE_COMMAND, Qt::LeftButton);
        else if (way == QLatin1String("Enter"))
            QTest::keyClick(window->CONTINUE_COMMAND, Qt::Key_Return);
        else
            window->close();

        QVERIFY(fixture.app.registry.program_ended());
        QCOMPARE(fixture.app.quit_requests, 1);
        QVERIFY(!window->isVisible());
        QVERIFY(!glossary->isVisible());
        QCOMPARE(fixture.glossary_asked, 0);
        // The one message is the question the game asked earlier, so leaving the goodbye window
        // added none.
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        for (const QString& name : {window_names::goodbye, window_names::glossary})
            QVERIFY(!fixture.app.registry.is_loaded(name));
        // The checks above still reach through both pointers, so the windows have to outlive the
        // act of leaving; they are expected to be deleted by the time the waiting events have been
        // handled.
        QCoreApplication::processEvents();
        QVERIFY(!window);
        QVERIFY(!glossary);
    }
};

QTEST_MAIN(test_goodbye_form)
#include "test_goodbye_form.moc"
