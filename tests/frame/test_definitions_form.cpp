// The glossary window: its design, the topic each Help item shows, reopening at the designed
// place, OK's click cue, and printing what the window shows, on the fake printer and into a PDF.
#include "core/frame/help_topics.h"
#include "core/frame/print_layout.h"
#include "fakes/pdf_text.h"
#include "frame/definitions_form.h"
#include "frame/help_texts.h"
#include "frame/window_registry.h"
#include "harness/test_app.h"
#include "platform/controls.h"
#include "platform/image_control.h"
#include "platform/pointers.h"
#include "platform/qt_printer.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace corvanta;

namespace {

// Where the window must open and how large its central widget must be. The size leaves out the
// window frame and title bar, so the checks do not depend on the desktop's decorations. Tests that
// move or resize the window compare it with these same two values afterwards.
const QPoint designed_place(188, 113);
const QSize designed_size(395, 343);

// Each test makes its own fixture, so sounds, messages and printed documents start out empty and a
// test may compare the whole record instead of a difference.
struct glossary_fixture {
    test_app app;

    // Windows are opened by name through the registry, so they are registered before a test can
    // ask for one.
    glossary_fixture() {
        register_all_windows(app);
        set_start_values(app.state);
    }
    // Returns what the registry finds after the call, not something the call hands back. The
    // result is null when no glossary window is loaded, which is why the tests verify it before
    // using it.
    definitions_form* show(int topic) {
        app.registry.show_help_topic(topic);
        return glossary();
    }
    definitions_form* glossary() const {
        return app.registry.find_as<definitions_form>(window_names::glossary);
    }
    // Signs a player in, so that the game screen is open.
    form* open_game_screen() {
        app.state.player_full_name = QStringLiteral("Player One");
        app.state.player_first_name = QStringLiteral("Player");
        // The bank is written before the game screen is asked for, so the file is there when the
        // window is made. Record n has the answer n % 100: record 1020, the last one, has the
        // answer 20.
        app.files.write(QStringLiteral("numbp2.dat"), bank_of(1020));
        return app.registry.show(window_names::game);
    }
};

// The numbers of the boxes that can be seen, in rising order. Topics count from 1, so entry 0 of
// the array is not looked at. isVisible() also needs the window itself to be shown: a hidden
// window gives an empty list, whatever its boxes are set to.
QList<int> visible_boxes(const definitions_form& window) {
    QList<int> shown;
    for (int n = 1; n <= help_topic_count; ++n) {
        if (window.explanation[static_cast<std::size_t>(n)]->isVisible())
            shown.append(n);
    }
    return shown;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the slot of the same name without that ending. The tests work the window's own buttons and
// the game screen's actions, then read the outcome from the window, the registry and the fakes. No
// state passes from one test to the next. Only the last test prints through the real printer
// class.
class test_definitions_form : public QObject {
    Q_OBJECT

private slots:
    void the_design() {
        glossary_fixture fixture;
        definitions_form* window = fixture.show(1);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Glossary"));
        QCOMPARE(window->pos(), designed_place);
        QCOMPARE(window->centralWidget()->size(), designed_size);
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

        QCOMPARE(window->Command2->text(), QStringLiteral("Print"));
        QCOMPARE(window->Command2->geometry(), QRect(96, 312, 45, 25));
        QCOMPARE(window->ok_button->text(), QStringLiteral("OK"));
        QCOMPARE(window->ok_button->geometry(), QRect(240, 312, 51, 26));
        // Only OK gets the hand; Print keeps the ordinary pointer.
        QVERIFY(has_hand_pointer(*window->ok_button));
        QVERIFY(!has_hand_pointer(*window->Command2));
        // The image control exists on the window but must stay out of sight.
        QVERIFY(!window->hand_icon_image->isVisible());

        QCOMPARE(window->definition_label->pos(), QPoint(28, 15));
        // family() gives the family that was asked for, not the one the system found for it, so
        // this line checks the design and not which fonts are installed.
        QCOMPARE(window->definition_label->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(window->definition_label->font().pointSizeF(), 18.0);
        QVERIFY(window->definition_label->font().bold());
        for (int n = 1; n <= help_topic_count; ++n)
            QVERIFY(window->explanation[static_cast<std::size_t>(n)]->isReadOnly());
    }

    // One row for each entry of the topic table, so a topic added there is tested without a change
    // here. The number in the row name keeps rows apart even if two topics had the same title.
    void each_topic_in_its_box_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        for (const help_topic& topic : help_topics()) {
            QTest::addRow("%d %s", topic.number, topic.title)
                << topic.number << help_topic_caption(topic.number)
                << QString::fromUtf8(topic.title);
        }
    }
    // The caption belongs to the window and the title to the label inside it, and they can differ:
    // topic 4 has the caption "Glossary" over the title "Cubes", while topic 17 has "Scoring" for
    // both.
    void each_topic_in_its_box() {
        QFETCH(int, topic);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        glossary_fixture fixture;
        definitions_form* window = fixture.show(topic);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->definition_label->text(), title);
        // The label grows with its title.
        QVERIFY(window->definition_label->width() >=
                window->definition_label->fontMetrics().horizontalAdvance(title));
        // Comparing the whole list checks two things at once: the box of this topic is shown, and
        // no other box is.
        QCOMPARE(visible_boxes(*window), QList<int>{topic});

        QPlainTextEdit* box = window->explanation[static_cast<std::size_t>(topic)];
        // Every topic expects the same rectangle, so the boxes lie on top of each other. A second
        // visible box would cover the right one or be hidden behind it.
        QCOMPARE(box->geometry(), QRect(32, 47, 337, 251));
        // focusWidget() tells which child holds the focus within this window, also when the
        // desktop has not made the window active; hasFocus() would depend on that.
        QCOMPARE(window->focusWidget(), box);
        QCOMPARE(box->font().pointSizeF(), 12.0);
        QCOMPARE(window->explanation_text(topic), help_topic_text(topic));
        // The scroll bar follows a flag in the topic table, not the length of the text. A text
        // that is edited across the height of the box therefore needs its flag changed too, or the
        // last check of this test fails.
        const bool scrolls = help_topic_of(topic).scrolls;
        QCOMPARE(box->verticalScrollBarPolicy(),
                 scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // A box without a scroll bar shows its whole text; one with a bar needs it.
        QCOMPARE(box->verticalScrollBar()->maximum() > 0, scrolls);
    }

    void reopening_shows_the_new_topic_at_the_designed_place() {
        glossary_fixture fixture;
        // A guarded pointer, because opening another topic may delete this window; it then turns
        // null instead of dangling.
        QPointer<definitions_form> scoring = fixture.show(17);
        QVERIFY(scoring);
        QCOMPARE(scoring->windowTitle(), QStringLiteral("Scoring"));
        // Moved and resized away from the design, so that a place or size carried over to the next
        // topic would show.
        scoring->move(400, 300);
        scoring->resize(600, 500);

        definitions_form* cubes = fixture.show(4);
        QVERIFY(cubes && cubes != scoring);
        // Both outcomes are accepted: the old window is already deleted, or it still exists but is
        // hidden.
        QVERIFY(!scoring || scoring->isHidden());
        QCOMPARE(cubes->windowTitle(), QStringLiteral("Glossary"));
        QCOMPARE(cubes->definition_label->text(), QStringLiteral("Cubes"));
        QCOMPARE(visible_boxes(*cubes), QList<int>{4});
        QCOMPARE(cubes->pos(), designed_place);
        QCOMPARE(cubes->centralWidget()->size(), designed_size);

        // The same topic again comes back to the design too.
        cubes->move(10, 10);
        cubes->resize(700, 600);
        definitions_form* again = fixture.show(4);
        QVERIFY(again && again != cubes);
        QCOMPARE(again->pos(), designed_place);
        QCOMPARE(again->centralWidget()->size(), designed_size);
        // None of the three openings may play a cue.
        QCOMPARE(fixture.app.sound.played, QStringList());
    }

    // The item column holds the object name of the action, not its menu text. The expected title
    // is spelled as the label shows it, which can differ from the wording in the row name:
    // "One-digit Counting Numbers" there, "One-digit Counting Number" on the label.
    void the_game_screens_help_items_open_their_topic_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::newRow("Scoring") << "scoring_menu"
                                 << "Scoring"
                                 << "Scoring";
        QTest::newRow("Game Tips and Strategies") << "suggestions_menu"
                                                  << "Hints and Strategies"
                                                  << "Hints and Strategies";
        QTest::newRow("Glossary, Cubes") << "def_menu_4"
                                         << "Glossary"
                                         << "Cubes";
        QTest::newRow("Glossary, Non-Prime Numbers") << "def_menu_9"
                                                     << "Glossary"
                                                     << "Non-prime Numbers";
        QTest::newRow("Glossary, One-digit Counting Numbers") << "def_menu_11"
                                                              << "Glossary"
                                                              << "One-digit Counting Number";
    }
    void the_game_screens_help_items_open_their_topic() {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        glossary_fixture fixture;
        form* game = fixture.open_game_screen();
        QVERIFY(game);
        // Looked up by object name among all descendants of the game screen. Renaming the action
        // makes this null, and the message then names the item that was not found.
        auto* action = game->findChild<QAction*>(item);
        QVERIFY2(action, qPrintable(item));
        action->trigger();
        definitions_form* window = fixture.glossary();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->definition_label->text(), title);
        // The glossary opens beside the game screen: the registry must still hold the very same
        // game window.
        QCOMPARE(fixture.app.registry.find(window_names::game), game);

        // It stays open when the game screen gives way to a new one.
        fixture.app.registry.open_game_screen(game);
        // The same pointer is required, so a glossary that was closed and opened again would not
        // pass.
        QCOMPARE(fixture.glossary(), window);
        QVERIFY(window->isVisible());
    }

    void ok_plays_the_click_also_with_sound_off_data() {
        QTest::addColumn<bool>("sound_on");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }
    void ok_plays_the_click_also_with_sound_off() {
        QFETCH(bool, sound_on);
        glossary_fixture fixture;
        fixture.app.state.sound_on = sound_on;
        definitions_form* window = fixture.show(12);
        QVERIFY(window);
        QTest::mouseClick(window->ok_button, Qt::LeftButton);
        // The list must hold exactly this one cue, so a cue played twice fails as well as a
        // missing one.
        QCOMPARE(fixture.app.sound.played, QStringList{"Musica.wav"});
        // Asked of the registry and not of the window pointer, since the click may have ended the
        // window's life.
        QVERIFY(!fixture.app.registry.is_loaded(window_names::glossary));
    }

    // close() takes the same way as the box in the title bar. Together with the test before it,
    // this ties the cue to the OK button and not to the closing of the window.
    void the_close_box_closes_without_a_cue() {
        glossary_fixture fixture;
        definitions_form* window = fixture.show(3);
        QVERIFY(window);
        window->close();
        QVERIFY(!fixture.app.registry.is_loaded(window_names::glossary));
        QCOMPARE(fixture.app.sound.played, QStringList());
    }

    void print_sends_the_title_an_empty_line_and_the_broken_text_data() {
        QTest::addColumn<int>("topic");
        QTest::newRow("Scoring, long paragraphs") << 17;
        QTest::newRow("Hints and Strategies, by the Game Tips item") << 20;
        QTest::newRow("Non-prime Numbers, a long list of numbers") << 9;
        QTest::newRow("Product, a short text") << 13;
    }
    void print_sends_the_title_an_empty_line_and_the_broken_text() {
        QFETCH(int, topic);
        glossary_fixture fixture;
        definitions_form* window = fixture.show(topic);
        QVERIFY(window);
        QTest::mouseClick(window->Command2, Qt::LeftButton);

        // documents_ended counts failed documents too, while printed holds only those that came
        // out. One of each means a single attempt that succeeded.
        QCOMPARE(fixture.app.printer.documents_ended, 1);
        QCOMPARE(fixture.app.printer.printed.size(), 1);
        const QStringList& lines = fixture.app.printer.printed.first();
        const QString title = QString::fromUtf8(help_topic_of(topic).title);
        // The heading is checked literally as well, because the next check takes its expected
        // lines from topic_print_lines and would follow a change made in that function.
        QCOMPARE(lines.mid(0, 2), (QStringList{title, ""}));
        QCOMPARE(lines, topic_print_lines(title, help_topic_text(topic)));
        // Printing is silent and leaves the window as it is.
        QCOMPARE(fixture.app.sound.played, QStringList());
        QCOMPARE(fixture.glossary(), window);
        QCOMPARE(fixture.app.messages.shown.size(), 0);
    }

    void a_failed_print_says_so_and_changes_nothing() {
        glossary_fixture fixture;
        // Set before the click: the fake printer looks at it when the document is ended, and fails
        // each document for as long as it is not empty.
        fixture.app.printer.fail_with =
            QStringLiteral("There is no printer to print on: no printer is set up.");
        definitions_form* window = fixture.show(19);
        QVERIFY(window);
        QTest::mouseClick(window->Command2, Qt::LeftButton);

        QCOMPARE(fixture.app.messages.shown.size(), 1);
        const shown_message& message = fixture.app.messages.shown.first();
        QCOMPARE(message.title, QStringLiteral("Print"));
        // The fake stores the buttons as an int, and QCOMPARE wants both sides to have the same
        // type.
        QCOMPARE(message.buttons, int(ok_exclamation));
        QVERIFY2(message.text.contains(QStringLiteral("\"Benchmark Numbers\" could not be "
                                                      "printed.")),
                 qPrintable(message.text));
        QVERIFY(message.text.contains(fixture.app.printer.fail_with));
        QVERIFY(fixture.app.printer.printed.isEmpty());
        // Ending a document empties the pending lines even when it fails. Lines left here would
        // mean that the window gave up without ending its document, and they would turn up at the
        // head of the next one.
        QVERIFY(fixture.app.printer.pending.isEmpty());
        QCOMPARE(fixture.glossary(), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Benchmark Numbers"));
        QCOMPARE(visible_boxes(*window), QList<int>{19});

        // With the printer back, the next click prints the whole page.
        fixture.app.printer.fail_with.clear();
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        QCOMPARE(fixture.app.printer.printed.size(), 1);
        QCOMPARE(fixture.app.printer.printed.first().first(), QStringLiteral("Benchmark Numbers"));
    }

    void the_printed_page_matches_the_window() {
        // A missing tool fails the test instead of skipping it, so the printed page cannot go
        // unchecked unnoticed.
        if (!has_pdftotext())
            QFAIL("pdftotext is missing: install poppler-utils");
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("glossary.pdf"));
        // The fixture is not used here, because it registers windows that print on the fake
        // printer. This test registers only the glossary, built on a context that has the real
        // printer and the app's fakes for the rest.
        test_app app;
        qt_printer printer(pdf);
        platform_services platform{app.sound,  app.messages, app.clock,
                                   app.random, app.pictures, printer};
        // The factory below keeps only a reference to this context, so it may make windows only
        // while the context lives.
        app_context context{app.state, app.files.folder(), platform, app.module, app.registry};
        app.registry.register_window(window_names::glossary,
                                     [&context] { return new definitions_form(context); });
        set_start_values(app.state);

        app.registry.show_help_topic(17);
        auto* window = app.registry.find_as<definitions_form>(window_names::glossary);
        QVERIFY(window);
        QTest::mouseClick(window->Command2, Qt::LeftButton);
        // Checked before the PDF is read, so that a failed print is reported as such and not as a
        // difference in the text.
        QCOMPARE(app.messages.shown.size(), 0);

        // Trimming also removes the form feed in front of a new page's first line, so the text can
        // be compared as one list across page breaks. The expected lines must be trimmed in the
        // same way, which without_end_blanks does.
        const QStringList read = printed_text_lines(pdf_text(pdf));
        QCOMPARE(read.mid(0, 2), (QStringList{"Scoring", ""}));
        QCOMPARE(read, without_end_blanks(topic_print_lines(QStringLiteral("Scoring"),
                                                            window->explanation_text(17))));
        // The first paragraph goes on in a new line before the blank after "incorrect".
        QCOMPARE(read[2], QStringLiteral("Each problem is worth at most 100 points plus the time "
                                         "bonus. Each incorrect"));
        QVERIFY(read[3].startsWith(QStringLiteral("solution sets the time bonus")));
    }
};

// The test shows real widgets, so it needs the main function that makes a QApplication. The moc
// file is included because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(test_definitions_form)
#include "test_definitions_form.moc"
