// The sign-in window: the design it opens with, the name rules for a new player, the list of
// known players as it shows them, a known player's level, game kind and game count from the
// score file, and the quit question.
#include "core/files/score_file.h"
#include "core/frame/sign_in_rules.h"
#include "frame/Good_bye_form.h"
#include "frame/name_form.h"
#include "frame/window_registry.h"
#include "harness/test_app.h"
#include "platform/image_control.h"
#include "platform/pointers.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace corvanta;

namespace {

// Works the real sign-in window with simulated keys, clicks and closes, then looks at what it
// leaves behind: the shared state, the messages shown, the sounds played, the windows loaded and
// the bytes of the score file. Each test builds its own sign_in_fixture, writes a score file where
// it needs one and opens the window through the registry. The helpers below turn a text or a row
// into the events a player would cause, and read back what the list holds and draws. An answer to
// the quit question is queued before the act that asks it.
const QString click_cue = QStringLiteral("Musica.wav");
// The tests hand this name to the fixture's files, which turn it into a full path with file_path.
// The test of the unreadable file spells the name out once more, so a change has to be made in
// both places.
const QString score_file_name = QStringLiteral("kovra.txt");

// Stands in for the game screen: it only counts its Loads and leaves without a question.
class game_stand_in : public form {
public:
    // The count goes up on construction, so it tells how often the registry built the game window,
    // not whether it is on show. The counter belongs to the fixture and is held by reference only
    // here.
    game_stand_in(app_context& app, int& loads) : form(app, window_names::game) { ++loads; }
};

// Holds one test's whole application. The registered lambda keeps a pointer to the fixture in
// order to reach app and game_loads, so a fixture must stay where it was built and not be copied
// or moved.
struct sign_in_fixture {
    test_app app;
    int game_loads = 0;

    sign_in_fixture() {
        register_all_windows(app);
        app.registry.register_window(window_names::game,
                                     [this] { return new game_stand_in(app.context, game_loads); });
        // These start values are what the tests expect wherever no record is taken over: level
        // code -1, a Ten Problem Game and no games played.
        set_start_values(app.state);
    }

    // The sign-in window as the splash leaves it: the known players read at start-up.
    name_form* open(const QStringList& known_players = {}) {
        // The names and their count are separate fields of the state, so both are set before the
        // window is shown and kept in step. The names go in unsorted, as given; putting them in
        // order is left to the code under test.
        app.state.player_names = known_players;
        app.state.player_name_count = static_cast<int>(known_players.size());
        return qobject_cast<name_form*>(app.registry.show(window_names::sign_in));
    }

    // All three must hold: the game was built exactly once, the sign-in window is unloaded and not
    // merely hidden, and the game is visible. The count is tested first, so that find is followed
    // only when a game window has been built.
    bool signed_in() const {
        return game_loads == 1 && !app.registry.is_loaded(window_names::sign_in) &&
               app.registry.find(window_names::game)->isVisible();
    }
};

// Types text as the keyboard would, letters of any script included, a character of two UTF-16
// units as one key. What no key gives (a control character) is pasted.
void type_text(QLineEdit* box, const QString& text) {
    // Walks the text by UTF-16 units but sends whole characters: an emoji is a high and a low
    // surrogate and must reach the box as one key.
    for (qsizetype at = 0; at < text.size(); ++at) {
        // The bound on the next index lets a high surrogate at the very end go by itself instead
        // of reading past the text.
        const qsizetype units = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString key = text.sliced(at, units);
        // Half of a surrogate pair does not count as printable, hence the separate test for two
        // units. A right-to-left override or an escape character is not printable either and goes
        // in through insert.
        if (key.front().isPrint() || units == 2)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, key, Qt::NoModifier);
        else
            box->insert(key);
        // The loop adds 1 itself, so a pair needs just one more step and a single unit none.
        at += units - 1;
    }
}

QStringList list_entries(const QListWidget* list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries.append(list->item(row)->text());
    return entries;
}

// Sends a single click and then the double click, as a hand does. Both go to the viewport, because
// a list takes its mouse events there and visualItemRect counts from its corner. The row must
// exist.
void double_click_entry(QListWidget* list, int row) {
    const QPoint where = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where);
}

// The rows of the list whose entries read `shown`.
QList<int> rows_reading(const QListWidget* list, const QString& shown) {
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        // Compares the text as shown, not the player's name behind it. Two names can show alike,
        // so the result may hold several rows, and callers check how many they got.
        if (list->item(row)->text() == shown)
            rows.append(row);
    }
    return rows;
}

// Whether a row is drawn picked: any pixel of the selection's colour in it.
bool drawn_picked(QListWidget* list, int row) {
    // Paints the list into an image and looks at the pixels, since a row can be current without
    // being drawn as picked, which the item's data would not show.
    const QImage picture = list->viewport()->grab().toImage();
    // Cut to the picture, so that pixel is not asked for a point outside it. A row wholly out of
    // view leaves an empty rectangle, the loops do not run and the answer is false.
    const QRect rect = list->visualItemRect(list->item(row)) & picture.rect();
    const QPalette& palette = list->palette();
    // The highlight has one colour for an active window and another for an inactive one; either
    // counts as picked.
    const QList<QRgb> picked{palette.color(QPalette::Active, QPalette::Highlight).rgb(),
                             palette.color(QPalette::Inactive, QPalette::Highlight).rgb()};
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (picked.contains(picture.pixel(x, y)))
                return true;
        }
    }
    return false;
}

const QString empty_name_message = QStringLiteral("You must enter your name to play!");
// The two blanks after a full stop are part of the message, as the tests compare whole texts.
const QString begins_with_blank_message =
    QStringLiteral("Sorry, a name cannot begin with a space.  Please type your name again, "
                   "starting with its first letter.");
const QString hidden_character_message =
    QStringLiteral("Sorry, a name cannot have hidden characters in it.  Please type your name "
                   "again.");
const QString name_in_use_message =
    QStringLiteral("Sorry, your first name is already being used by another player.  Please "
                   "enter your first and last name.");

} // namespace

// Each slot without the _data ending builds its own fixture, so no test relies on another having
// run. A slot with that ending only fills the table for its partner.
class test_name_form : public QObject {
    Q_OBJECT

private slots:
    void opens_ready_for_a_name() {
        sign_in_fixture fixture;
        name_form* window = fixture.open({QStringLiteral("Ann")});
        QVERIFY(window && window->isVisible());

        QCOMPARE(window->windowTitle(), QStringLiteral("Corvanta"));
        QCOMPARE(window->centralWidget()->size(), QSize(632, 444));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(window->Label1[1]->text(), QStringLiteral("Welcome to Corvanta"));
        QCOMPARE(window->Label1[0]->text(), QStringLiteral("Please Sign In"));
        QCOMPARE(window->Label2->text(), QStringLiteral("First time players, please type your "
                                                        "name.  When you're done, click OK."));
        QCOMPARE(window->Label3->text(),
                 QStringLiteral("Otherwise, please select your name from the list."));
        QVERIFY(window->player_name_textbox->text().isEmpty());
        QVERIFY(!window->hand_icon_image->isVisible());

        // focusWidget tells which control has the focus within the window, even while the window
        // is not the active one. hasFocus would depend on the desktop.
        QCOMPARE(window->focusWidget(), window->player_name_textbox);
        // OK starts disabled because nothing has been typed yet; any_change_enables_ok follows
        // what turns it on and off.
        QVERIFY(!window->ok_button->isEnabled());
        QVERIFY(window->exit_command->isEnabled());
        QVERIFY(has_hand_pointer(*window->ok_button));
        QVERIFY(has_hand_pointer(*window->exit_command));
        QVERIFY(!window->skip_quit_prompt);

        // The Tab key goes from the text box to OK, the list and Exit, and round again.
        QList<QWidget*> order;
        QWidget* control = window->player_name_textbox;
        // The focus chain is a ring through all the window's widgets, labels included, so those
        // that Tab does not stop at are left out. The loop tests at its end because it starts on
        // the control it has to come back to. OK is counted although it is disabled here, since
        // the focus policy does not depend on that.
        do {
            if (control->focusPolicy() & Qt::TabFocus)
                order.append(control);
            control = control->nextInFocusChain();
        } while (control != window->player_name_textbox);
        const QList<QWidget*> expected{window->player_name_textbox, window->ok_button,
                                       window->player_name_list, window->exit_command};
        QCOMPARE(order, expected);
    }

    // The order itself is the core's (test_sign_in_rules); here, the list shows it.
    void the_list_is_in_alphabetical_order() {
        sign_in_fixture fixture;
        // The names are chosen so that a comparison by character code would fail: it would give
        // Bob, Zoe, amy, Émile. The expected order ignores letter case and files É with E.
        name_form* window = fixture.open({"Zoe", "Émile", "amy", "Bob"});
        QCOMPARE(list_entries(window->player_name_list),
                 (QStringList{"amy", "Bob", "Émile", "Zoe"}));
        // The first name is current, ready for Enter.
        QCOMPARE(window->player_name_list->currentRow(), 0);
    }

    void any_change_enables_ok() {
        sign_in_fixture fixture;
        name_form* window = fixture.open();
        QTest::keyClick(window->player_name_textbox, 'A');
        QCOMPARE(window->player_name_textbox->text(), QStringLiteral("A"));
        QVERIFY(window->ok_button->isEnabled());
        QTest::keyClick(window->player_name_textbox, Qt::Key_Backspace);
        QVERIFY(window->player_name_textbox->text().isEmpty());
        // The box is empty again, yet OK stays enabled: what counts is that the text changed, not
        // what it holds. That is how the message about an empty name can be reached by a click.
        QVERIFY(window->ok_button->isEnabled());

        QTest::mouseClick(window->ok_button, Qt::LeftButton);
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        QCOMPARE(fixture.app.messages.shown.first().text, empty_name_message);
        QVERIFY(!window->ok_button->isEnabled());
        // A disabled OK does nothing; the next change enables it again.
        QTest::mouseClick(window->ok_button, Qt::LeftButton);
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        type_text(window->player_name_textbox, QStringLiteral("B"));
        QVERIFY(window->ok_button->isEnabled());
    }

    // The name rules themselves are the core's (test_sign_in_rules); here, each way in once.
    void new_player_data() {
        // An empty message column stands for a successful sign-in. In that case first_name holds
        // what the state must have; in the other rows it is unused.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("by_enter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first_name");
        QTest::newRow("a new name, by OK")
            << "Mary Jo Smith" << false << QString() << QString() << "Mary";
        QTest::newRow("a new name, by Enter")
            << "Ирина" << true << QString() << QString() << "Ирина";
        // The known player is "Sam Lee", so a name that differs only in letter case is taken as
        // the same one. This refusal alone has the title "Name Error".
        QTest::newRow("a known name in other letter case, by OK")
            << "sAM lEE" << false << name_in_use_message << "Name Error" << QString();
        QTest::newRow("an empty box, by Enter")
            << QString() << true << empty_name_message << "Name" << QString();
        // Two blanks are not an empty name: the rule on a leading blank answers them.
        QTest::newRow("blanks alone, by OK")
            << "  " << false << begins_with_blank_message << "Name" << QString();
        QTest::newRow("a leading blank, by Enter")
            << " Mary" << true << begins_with_blank_message << "Name" << QString();
        QTest::newRow("a pasted right-to-left override, by OK")
            << "Dan\u202Eexe Kay" << false << hidden_character_message << "Name" << QString();
        // The hex escape ends after 1b because the next character is no hex digit, so the text is
        // one escape character followed by "[31mRed".
        QTest::newRow("a pasted escape sequence, by Enter")
            << "\x1b[31mRed" << true << hidden_character_message << "Name" << QString();
        // The full name keeps its last blank, "Mary ", while the first name ends before it,
        // "Mary".
        QTest::newRow("a trailing blank is kept, by OK")
            << "Mary " << false << QString() << QString() << "Mary";
    }
    void new_player() {
        QFETCH(QString, typed);
        QFETCH(bool, by_enter);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, first_name);
        sign_in_fixture fixture;
        // Both known players have a game on file, at levels other than the start value. Had a new
        // or refused player picked up one of those records, the checks at the end would show it.
        const QByteArray file = score_line("Sam Lee", 3, true) + score_line("Ann", 2, false);
        fixture.app.files.write(score_file_name, file);
        name_form* window = fixture.open({QStringLiteral("Sam Lee"), QStringLiteral("Ann")});
        QLineEdit* textbox = window->player_name_textbox;

        // An empty box after a change, so that OK is enabled.
        type_text(textbox, typed.isEmpty() ? QStringLiteral("x") : typed);
        // Typing a letter and deleting it leaves the box empty but changed. Without the change OK
        // would be disabled and the click would do nothing.
        if (typed.isEmpty())
            QTest::keyClick(textbox, Qt::Key_Backspace);
        // The box accepts the text as it is, hidden characters included, so any refusal comes from
        // the sign-in and not from the typing.
        QCOMPARE(textbox->text(), typed);
        if (by_enter)
            QTest::keyClick(textbox, Qt::Key_Return);
        else
            QTest::mouseClick(window->ok_button, Qt::LeftButton);

        const shared_state& state = fixture.app.state;
        if (message.isEmpty()) {
            QVERIFY(fixture.app.messages.shown.isEmpty());
            QVERIFY(fixture.signed_in());
            QCOMPARE(fixture.app.sound.played, QStringList{click_cue});
            QCOMPARE(state.player_full_name, typed);
            QCOMPARE(state.player_first_name, first_name);
        } else {
            QCOMPARE(fixture.app.messages.shown.size(), 1);
            QCOMPARE(fixture.app.messages.shown.first().text, message);
            // The cast gives both sides the same type, which QCOMPARE asks for.
            QCOMPARE(fixture.app.messages.shown.first().buttons, int(ok_exclamation));
            QCOMPARE(fixture.app.messages.shown.first().title, title);
            QCOMPARE(fixture.game_loads, 0);
            QVERIFY(window->isVisible());
            // After a refusal the typed name stays for the player to correct, with the focus back
            // in the box. OK waits for the next change, no click is heard and nobody is signed in.
            QCOMPARE(textbox->text(), typed);
            QVERIFY(!window->ok_button->isEnabled());
            QCOMPARE(window->focusWidget(), textbox);
            QVERIFY(fixture.app.sound.played.isEmpty());
            QVERIFY(state.player_full_name.isEmpty());
        }
        // A new player starts from the start values, and nothing is written at sign-in.
        QCOMPARE(state.level_code, -1);
        // These checks stand after both branches: a refused name and a new one leave the same
        // start values and the same bytes in the file.
        QCOMPARE(state.game_kind, int(ten_problem_game));
        QVERIFY(state.is_ten_problem_game && !state.is_time_trial_game);
        QCOMPARE(state.games_played, 0);
        QVERIFY(!state.has_played_time_trial);
        QCOMPARE(fixture.app.files.read(score_file_name), file);
    }

    // A name of any length is cut to one whose every game the score file can keep, between
    // whole characters, so that the scores screen finds the games of the player who played them.
    void a_name_keeps_whole_characters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        // One character short of the limit, so that what comes next decides whether it still fits.
        // The row names spell out the limit of 200, and have to change with max_name_length.
        const QString one_short(max_name_length - 1, QLatin1Char('a'));
        const QString full(max_name_length, QLatin1Char('a'));
        // The limit counts characters, not UTF-16 units: the emoji is the 200th character although
        // the text then has 201 units.
        QTest::newRow("199 letters and an emoji")
            << one_short + "😀" << QString() << one_short + "😀";
        QTest::newRow("200 letters, then an emoji: it is left out")
            << full + "😀" << QString() << full;
        // A flag is made of two characters, which would bring the name to 201. Keeping one of them
        // would leave half a flag, so both go, just as the e goes with its accent in the next row.
        QTest::newRow("199 letters, then a flag: left out whole") << one_short << "🇫🇷" << one_short;
        QTest::newRow("199 letters, then an accented e in two characters: both left out")
            << one_short << "e\u0301" << one_short;
        // Each of the 300 characters is a single UTF-16 unit, so this row tests a plain cut in a
        // long paste with no pair to split.
        QTest::newRow("a paste of 300 characters keeps 200")
            << QString() << QString(300, QChar(0x20AC)) << QString(max_name_length, QChar(0x20AC));
    }
    void a_name_keeps_whole_characters() {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        sign_in_fixture fixture;
        name_form* window = fixture.open();
        type_text(window->player_name_textbox, typed);
        // Goes in at the cursor, which stands after the typed text. Rows with nothing to paste add
        // nothing.
        window->player_name_textbox->insert(pasted);
        // The name is already cut in the box, before Enter, so the player sees the name that will
        // be used.
        QCOMPARE(window->player_name_textbox->text(), name);
        QTest::keyClick(window->player_name_textbox, Qt::Key_Return);
        QVERIFY(fixture.signed_in());
        QCOMPARE(fixture.app.state.player_full_name, name);

        // The game is recorded, and found again under the name.
        const score_file file(fixture.app.files.file_path(score_file_name));
        // Recorded under the name from the state, then searched under the expected one, so the two
        // must be equal after going through the file.
        const score_record game{fixture.app.state.player_full_name, "12-31-2000", 7, true, 0};
        QCOMPARE(file.append(game).reason, QString());
        const player_history_read read = read_player_history(file, name);
        QVERIFY(read.pass.ok());
        QCOMPARE(read.history.games_played, 1);
        // Compares the whole record, name included. A name shortened or split on the way to the
        // file would fail here even if a game were counted.
        QCOMPARE(read.history.newest, std::optional(game));
    }

    // What a known player's records give is the core's (test_sign_in_rules); here, the window
    // reads the player's records from the score file, damaged lines and all.
    void a_known_player_by_double_click() {
        sign_in_fixture fixture;
        // Two of Ann's three lines can be read, so she has 2 games. The line with x in place of a
        // level is not counted, and the last line sets level 3 and the time trial game. Bob's line
        // and the garbage between them must not disturb this.
        const QByteArray file =
            score_line("Ann", 1, false) + "garbage\r\n" + score_line("Bob", 0, false) +
            "\"Ann\",\"03-05-2000\",x,#FALSE#,1\r\n" + score_line("Ann", 3, true);
        fixture.app.files.write(score_file_name, file);
        name_form* window = fixture.open({QStringLiteral("Bob"), QStringLiteral("Ann")});
        // Row 0 is Ann although Bob was given first, because the list is sorted.
        double_click_entry(window->player_name_list, 0);

        QVERIFY(fixture.signed_in());
        QVERIFY(fixture.app.messages.shown.isEmpty());
        QCOMPARE(fixture.app.sound.played, QStringList{click_cue});
        const shared_state& state = fixture.app.state;
        QCOMPARE(state.player_full_name, QStringLiteral("Ann"));
        QCOMPARE(state.player_first_name, QStringLiteral("Ann"));
        QCOMPARE(state.level_code, 3);
        QVERIFY(state.is_time_trial_game && !state.is_ten_problem_game);
        QCOMPARE(state.game_kind, int(time_trial_game));
        QCOMPARE(state.games_played, 2);
        QVERIFY(state.has_played_time_trial);
        // Signing in leaves the file byte for byte as it was, damaged lines included.
        QCOMPARE(fixture.app.files.read(score_file_name), file);
    }

    void choosing_from_the_list_data() {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("player"); // empty when nobody signs in
        QTest::newRow("double-click on a name") << "double-click"
                                                << "Bob";
        QTest::newRow("double-click beside the names") << "double-click beside" << QString();
        // The list opens with its first name current, and Enter signs in the current name.
        QTest::newRow("Tab, then Enter: the first name") << "Tab, Enter"
                                                         << "Amy";
        QTest::newRow("Tab, Down, Enter: the second name") << "Tab, Down, Enter"
                                                           << "Bob";
        // There are two names, so the second Down has nowhere to go: the list neither wraps round
        // to Amy nor loses its current name.
        QTest::newRow("Down past the last name stays on it") << "Tab, Down, Down, Enter"
                                                             << "Bob";
    }
    void choosing_from_the_list() {
        QFETCH(QString, gesture);
        QFETCH(QString, player);
        sign_in_fixture fixture;
        // Only Bob has a game on file, so the level tells the players apart as well: 3 for Bob and
        // -1 for Amy.
        fixture.app.files.write(score_file_name, score_line("Bob", 3, false));
        name_form* window = fixture.open({QStringLiteral("Bob"), QStringLiteral("Amy")});
        QListWidget* list = window->player_name_list;
        if (gesture == QLatin1String("double-click")) {
            double_click_entry(list, 1);
        } else if (gesture == QLatin1String("double-click beside")) {
            // A point halfway across and 5 pixels above the lower edge, under the two entries,
            // where no item lies.
            const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 5);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, below);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, below);
        } else {
            // OK is disabled while the box is untouched: Tab goes on to the list.
            QTest::keyClick(window->player_name_textbox, Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), list);
            // The number of key presses is read from the gesture's own text: "Tab, Down, Down,
            // Enter" gives two.
            for (qsizetype downs = gesture.count(QStringLiteral("Down")); downs > 0; --downs)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        }

        // One comparison covers both outcomes: a row that names a player must sign in, and a row
        // without one must not.
        QCOMPARE(fixture.signed_in(), !player.isEmpty());
        QVERIFY(fixture.app.messages.shown.isEmpty());
        if (!player.isEmpty()) {
            QCOMPARE(fixture.app.state.player_full_name, player);
            QCOMPARE(fixture.app.state.level_code, player == QStringLiteral("Bob") ? 3 : -1);
        } else {
            QVERIFY(window->isVisible());
            QVERIFY(fixture.app.state.player_full_name.isEmpty());
            QVERIFY(fixture.app.sound.played.isEmpty());
        }
    }

    // A name of the score file may hold what a new name may not: its row shows it marked, and
    // the player signs in under the name of the file, with the games recorded under it.
    void known_names_as_listed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("first_name");
        // The override is shown as the replacement character U+FFFD, but both names in the state
        // keep it. The first name ends at the blank, so it takes in the override and "exe".
        QTest::newRow("a right-to-left override") << "Dan\u202Eexe Kay"
                                                  << "Dan\uFFFDexe Kay"
                                                  << "Dan\u202Eexe";
        // Put together from pieces because a NUL inside a plain literal would end the string
        // there. The NUL does not separate words either, so the first name is the whole name.
        QTest::newRow("a NUL, which would show as a blank")
            << QStringLiteral("Ann") + QChar(0) + QStringLiteral("Lee") << "Ann\uFFFDLee"
            << QStringLiteral("Ann") + QChar(0) + QStringLiteral("Lee");
        // A row of blanks could not be told from an empty one, so the list shows their number
        // instead. With no word to take, the first name stays the three blanks.
        QTest::newRow("blanks alone: never an empty row") << "   "
                                                          << "(3 spaces)"
                                                          << "   ";
        QTest::newRow("leading blanks: the first name is the first word") << "  Mary Jo"
                                                                          << "  Mary Jo"
                                                                          << "Mary";
        const QString long_name = QString(max_name_length - 1, QLatin1Char('a')) + "😀";
        QTest::newRow("199 letters and an emoji") << long_name << long_name << long_name;
    }
    void known_names_as_listed() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, first_name);
        sign_in_fixture fixture;
        // The line is built from UTF-8 bytes. The tested player has the level and Bob a different
        // one, so signing in the wrong player would be noticed.
        fixture.app.files.write(score_file_name,
                                score_line("Bob", 0, false) + score_line(name.toUtf8(), 3, true));
        name_form* window = fixture.open({QStringLiteral("Bob"), name});
        // Found by its shown text, since its place in the sorted list differs from one name to the
        // next. Exactly one row may match, or the double click could land on another player.
        const QList<int> rows = rows_reading(window->player_name_list, shown);
        QCOMPARE(rows.size(), 1);
        double_click_entry(window->player_name_list, rows.first());

        QVERIFY(fixture.signed_in());
        QVERIFY(fixture.app.messages.shown.isEmpty());
        const shared_state& state = fixture.app.state;
        // The state holds the name as the file has it, not the marked text of the row. Under the
        // marked text the player's game would not be found, and the count below would be 0.
        QCOMPARE(state.player_full_name, name);
        QCOMPARE(state.player_first_name, first_name);
        QCOMPARE(state.games_played, 1);
        QCOMPARE(state.level_code, 3);
    }

    void names_that_show_alike_stay_two_players() {
        sign_in_fixture fixture;
        const QString nul_name = QStringLiteral("Ann") + QChar(0) + QStringLiteral("Lee");
        // \a is the bell, a control character like the NUL, so both names show as "Ann", a
        // replacement character and "Lee".
        const QString bell_name = QStringLiteral("Ann\aLee");
        // The differing levels, 2 and 5, show whose records were read after a sign-in.
        fixture.app.files.write(score_file_name, score_line(nul_name.toUtf8(), 2, false) +
                                                     score_line(bell_name.toUtf8(), 5, true));
        QStringList signed_in;
        for (int row = 0; row < 2; ++row) {
            // A sign-in unloads the window, so each row needs an application of its own. The outer
            // fixture only holds the file that is copied into each.
            sign_in_fixture once;
            once.app.files.write(score_file_name, fixture.app.files.read(score_file_name));
            name_form* window = once.open({nul_name, bell_name});
            QCOMPARE(rows_reading(window->player_name_list, QStringLiteral("Ann\uFFFDLee")),
                     (QList<int>{0, 1}));
            double_click_entry(window->player_name_list, row);
            QVERIFY(once.signed_in());
            signed_in.append(once.app.state.player_full_name);
            // The level must belong to the name that was signed in. Which of the two stands in
            // which row is left open; the checks after the loop only ask that both were reached.
            QCOMPARE(once.app.state.level_code,
                     once.app.state.player_full_name == nul_name ? 2 : 5);
        }
        QCOMPARE(signed_in.size(), 2);
        QVERIFY(signed_in.contains(nul_name) && signed_in.contains(bell_name));
    }

    // The first name is current for the keyboard, but a child who is typing a new name sees no
    // other name picked: the list shows a pick only once it has the focus.
    void the_list_shows_a_pick_only_with_the_focus_data() {
        QTest::addColumn<QString>("gesture");
        // The row expected to be picked, counted in the sorted list; -1 never equals a row, so
        // then no row may be drawn as picked.
        QTest::addColumn<int>("picked"); // -1: none
        QTest::newRow("as the window opens") << "" << -1;
        QTest::newRow("a letter typed in the name box") << "type" << -1;
        QTest::newRow("Tab into the list: the first name") << "Tab" << 0;
        QTest::newRow("Tab into the list, then Down") << "Tab, Down" << 1;
        QTest::newRow("Tab into the list and back: it stays picked") << "Tab, Backtab" << 0;
        QTest::newRow("a click on the second name") << "click" << 1;
        QTest::newRow("a click beside the names") << "click beside" << -1;
    }
    void the_list_shows_a_pick_only_with_the_focus() {
        QFETCH(QString, gesture);
        QFETCH(int, picked);
        sign_in_fixture fixture;
        // Sorted, the list reads Amy, Bob, Cy, so row 0 is Amy and row 1 is Bob.
        name_form* window = fixture.open({"Cy", "Amy", "Bob"});
        // The focus moves as on a desktop, where the window the child works in is the active one.
        window->activateWindow();
        // Focus events reach the controls only in the active window, and the pick depends on them,
        // so the test waits before it sends a key.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QListWidget* list = window->player_name_list;
        QLineEdit* textbox = window->player_name_textbox;
        if (gesture == QLatin1String("type")) {
            QTest::keyClick(textbox, 'Z');
        } else if (gesture.startsWith(QLatin1String("Tab"))) {
            QTest::keyClick(textbox, Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), list);
            if (gesture.contains(QLatin1String("Down")))
                QTest::keyClick(list, Qt::Key_Down);
            if (gesture.contains(QLatin1String("Backtab"))) {
                QTest::keyClick(list, Qt::Key_Backtab);
                // The focus has gone back out of the list, yet the checks below still expect Amy
                // picked: leaving does not undo a pick.
                QVERIFY(window->focusWidget() != list);
            }
        } else if (gesture == QLatin1String("click")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(1)).center());
        } else if (gesture == QLatin1String("click beside")) {
            QTest::mouseClick(
                list->viewport(), Qt::LeftButton, Qt::NoModifier,
                QPoint(list->viewport()->width() / 2, list->viewport()->height() - 5));
        }

        QList<int> selected;
        for (const QListWidgetItem* item : list->selectedItems())
            selected.append(list->row(item));
        // Checks the selection the list holds; the loop below checks what it draws. Each could be
        // right while the other is wrong.
        QCOMPARE(selected, picked < 0 ? QList<int>() : QList<int>{picked});
        // Looks at every row, so a second row drawn as picked fails as much as a missing one.
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(drawn_picked(list, row), row == picked);
        // Being current and being selected are separate in a Qt list: here row 0 is current with
        // nothing selected.
        if (gesture.isEmpty() || gesture == QLatin1String("type")) {
            // Enter in the list would still sign in the first name.
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(window->focusWidget(), textbox);
        }
    }

    void an_unreadable_score_file_still_signs_in() {
        sign_in_fixture fixture;
        // A folder where the file should be cannot be read as one.
        QVERIFY(fixture.app.files.put_folder_in_place_of(score_file_name));
        name_form* window = fixture.open({QStringLiteral("Ann Lee")});
        double_click_entry(window->player_name_list, 0);

        // The trouble with the file is told once and does not stop the sign-in: the player goes on
        // with the start values, as if no game were recorded.
        QCOMPARE(fixture.app.messages.shown.size(), 1);
        const shown_message& message = fixture.app.messages.shown.first();
        QCOMPARE(message.buttons, int(ok_exclamation));
        // The path is expected on a line of its own, between two line breaks and with the
        // separators of the platform.
        QVERIFY(message.text.contains(
            '\n' + QDir::toNativeSeparators(fixture.app.files.file_path("kovra.txt")) + '\n'));
        QVERIFY(fixture.signed_in());
        const shared_state& state = fixture.app.state;
        QCOMPARE(state.player_first_name, QStringLiteral("Ann"));
        QCOMPARE(state.level_code, -1);
        QCOMPARE(state.game_kind, int(ten_problem_game));
        QCOMPARE(state.games_played, 0);
    }

    void the_click_cue_follows_the_sound_switch_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("sound_on");
        for (const char* action : {"new player", "known player", "Exit, then No"}) {
            // Three actions with the sound on and off make six rows, each named after both.
            for (const bool on : {true, false}) {
                const QByteArray label = QByteArray(action) + (on ? ", sound on" : ", sound off");
                QTest::newRow(label.constData()) << QString::fromLatin1(action) << on;
            }
        }
    }
    void the_click_cue_follows_the_sound_switch() {
        QFETCH(QString, action);
        QFETCH(bool, sound_on);
        sign_in_fixture fixture;
        fixture.app.files.write(score_file_name, score_line("Ann", 1, false));
        // Set before the window opens, so the switch is in place for whatever the window plays.
        fixture.app.state.sound_on = sound_on;
        name_form* window = fixture.open({QStringLiteral("Ann")});
        if (action == QLatin1String("new player")) {
            type_text(window->player_name_textbox, QStringLiteral("Zoe"));
            QTest::keyClick(window->player_name_textbox, Qt::Key_Return);
        } else if (action == QLatin1String("known player")) {
            double_click_entry(window->player_name_list, 0);
        } else {
            // The question is put and answered within the click that follows, so the answer has to
            // be waiting already.
            fixture.app.messages.answers.enqueue(answer_no);
            QTest::mouseClick(window->exit_command, Qt::LeftButton);
        }
        // Exactly one cue with the sound on. It sounds for Exit even when the answer is No,
        // because it goes with the click and not with leaving.
        QCOMPARE(fixture.app.sound.played, sound_on ? QStringList{click_cue} : QStringList());
    }

    void quitting_data() {
        QTest::addColumn<bool>("by_close_box");
        QTest::addColumn<int>("answer");
        QTest::newRow("Exit, then Yes") << false << int(answer_yes);
        QTest::newRow("Exit, then No") << false << int(answer_no);
        QTest::newRow("close box, then Yes") << true << int(answer_yes);
        QTest::newRow("close box, then No") << true << int(answer_no);
    }
    void quitting() {
        QFETCH(bool, by_close_box);
        QFETCH(int, answer);
        sign_in_fixture fixture;
        name_form* window = fixture.open({QStringLiteral("Ann")});
        // Text left in the box lets the No case show that the window keeps what was typed.
        type_text(window->player_name_textbox, QStringLiteral("Half typed"));
        fixture.app.messages.answers.enqueue(answer);
        if (by_close_box)
            window->close();
        else
            QTest::mouseClick(window->exit_command, Qt::LeftButton);

        QCOMPARE(fixture.app.messages.shown.size(), 1);
        const shown_message& question = fixture.app.messages.shown.first();
        QCOMPARE(question.text, QStringLiteral("Are You Sure You Want To Quit?"));
        QCOMPARE(question.buttons, int(yes_no_question_default_no));
        QCOMPARE(question.title, QStringLiteral("Quit?"));
        // Only Exit is a button to click, so the close box asks the same question without the cue.
        QCOMPARE(fixture.app.sound.played, by_close_box ? QStringList() : QStringList{click_cue});
        QCOMPARE(fixture.game_loads, 0);
        // Even Yes does not end the program here: it leads to the goodbye window, which is still
        // open.
        QVERIFY(!fixture.app.registry.program_ended());

        // Looked up only after the answer. After No the result must be null, because the goodbye
        // window was never loaded.
        auto* goodbye = fixture.app.registry.find_as<Good_bye_form>(window_names::goodbye);
        if (answer == answer_yes) {
            QVERIFY(!fixture.app.registry.is_loaded(window_names::sign_in));
            QVERIFY(!window->isVisible());
            QVERIFY(goodbye && goodbye->isVisible());
            // Nobody signed in: the first name is still empty.
            QCOMPARE(goodbye->goodbye_label->text(), QStringLiteral("Goodbye, !!!"));
        } else {
            QVERIFY(!goodbye);
            QVERIFY(fixture.app.registry.is_loaded(window_names::sign_in));
            QVERIFY(window->isVisible());
            // Still false after No, so that the next close asks again instead of leaving at once.
            QVERIFY(!window->skip_quit_prompt);
            QCOMPARE(window->player_name_textbox->text(), QStringLiteral("Half typed"));
            // Asked again at the next try.
            fixture.app.messages.answers.enqueue(answer_no);
            window->close();
            // Two messages in all: the second close put the question again, and the second No kept
            // the window open.
            QCOMPARE(fixture.app.messages.shown.size(), 2);
            QVERIFY(window->isVisible());
        }
    }
};

// Starts a full QApplication, which the widgets, the focus and the painting need.
QTEST_MAIN(test_name_form)
#include "test_name_form.moc"
