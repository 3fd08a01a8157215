// Every window at any font setting: the design fonts draw at their pixel size of 96 dpi, and each
// caption shown fits its control as designed. Run twice by ctest: at 96 logical dpi, and as
// project.captions_fit_large_fonts at 120 (QT_FONT_DPI=120, Qt's scaling off), where fonts in
// points grow by a quarter unless the windows keep them at the design's pixels.
#include "frame/startup_form.h"
#include "frame/window_registry.h"
#include "game/game_screen_fixture.h"
#include "harness/test_app.h"
#include "scores/scores_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace corvanta;

namespace {

// A window opened on fakes in one of its states; the fixture that holds it lives as long.
struct opened {
    // Holds the fixture with its type erased, so that one struct serves all three kinds of
    // fixture. The shared pointer still destroys the fixture as the type it was made with.
    std::shared_ptr<void> keep;
    // Not owned here, and usable only while `keep` lives. Null means that no window was opened,
    // which the tests check first.
    QWidget* window = nullptr;
};

// State and files are set before the window is shown, because a window may take its captions from
// them as it opens. `topic` matters to the glossary cases; the others leave it at 0.
opened frame_window(const QString& name, int topic = 0) {
    auto app = std::make_shared<test_app>();
    register_all_windows(*app);
    set_start_values(app->state);
    app->state.topic_index = topic;
    app->state.player_full_name = QStringLiteral("Ann Lee");
    app->state.player_first_name = QStringLiteral("Ann");
    app->files.write(QStringLiteral("kovra.txt"), score_line("Ann Lee", 1, false, 1240));
    QWidget* window = app->registry.show(name);
    return {app, window};
}

// A game on `level_code` of `kind`, its first problem on record or number 18, then `play`.
opened game_window(int level_code, int kind,
                   const std::function<void(game_screen_fixture&)>& play = {}) {
    // `level_code` is two less than the level in the case names: -1 is level one, 7 is level nine.
    auto screen = std::make_shared<game_screen_fixture>(level_code, kind);
    number_prop_form* game = screen->open();
    screen->start_problem(18);
    // An empty function tests false, so a case that needs no play stops at the freshly started
    // problem.
    if (play)
        play(*screen);
    return {screen, game};
}

// `series` holds the scores to record. The kind of game is chosen before they are recorded, and
// the window opens last, when the series is complete.
opened scores_window(const QList<int>& series, bool time_trial) {
    auto fixture = std::make_shared<scores_fixture>();
    if (time_trial)
        fixture->play_time_trials();
    fixture->record_series(series);
    return {fixture, fixture->open()};
}

// Turns a case name into an open window. The names are matched as exact text, and they are also
// the data of both tests below, so renaming a case means changing it here, in `all_cases` and in
// the font rows together.
opened open_case(const QString& name) {
    if (name == QLatin1String("splash"))
        return frame_window(window_names::startup);
    if (name == QLatin1String("sign-in"))
        return frame_window(window_names::sign_in);
    if (name == QLatin1String("goodbye"))
        return frame_window(window_names::goodbye);
    if (name == QLatin1String("about"))
        return frame_window(window_names::about);
    // The number after the space is the topic: "glossary 17" opens topic 17.
    if (name.startsWith(QLatin1String("glossary ")))
        return frame_window(window_names::glossary, name.section(QLatin1Char(' '), 1).toInt());
    if (name == QLatin1String("level one, a number to classify"))
        return game_window(-1, ten_problem_game);
    if (name == QLatin1String("level one, a wrong box and the next problem"))
        return game_window(-1, ten_problem_game, [](game_screen_fixture& screen) {
            // `true` asks for a wrong box before the right one; the tick then lets the game move
            // on, so the captions are those of the next problem.
            screen.classify(true);
            screen.tick();
        });
    if (name == QLatin1String("level three, a word problem"))
        return game_window(1, ten_problem_game);
    if (name == QLatin1String("level five, a wrong square"))
        return game_window(3, ten_problem_game, [](game_screen_fixture& screen) {
            screen.click(screen.game->puzzle_square[1]);
        });
    if (name == QLatin1String("level nine, a wrong typed answer"))
        return game_window(7, ten_problem_game, [](game_screen_fixture& screen) {
            // The answer is typed and entered through the text box by key events, so the window
            // reaches its wrong-answer state by its own handling.
            QTest::keyClicks(screen.game->answer_textbox, QStringLiteral("1234"));
            QTest::keyClick(screen.game->answer_textbox, Qt::Key_Return);
        });
    if (name == QLatin1String("a time trial on level two"))
        return game_window(0, time_trial_game);
    if (name == QLatin1String("Combat! on level four, Q has the turn"))
        return game_window(2, combat_game,
                           [](game_screen_fixture& screen) { screen.press(Qt::Key_Q); });
    if (name == QLatin1String("Combat! on level nine, P has the turn"))
        return game_window(7, combat_game,
                           [](game_screen_fixture& screen) { screen.press(Qt::Key_P); });
    if (name == QLatin1String("scores of a ten-problem series"))
        return scores_window({980, 1100, 1240}, false);
    if (name == QLatin1String("scores of a time-trial series"))
        return scores_window({150, 1250}, true);
    // A name that matches no branch gives a null window, so a misspelt case fails its test instead
    // of passing with nothing checked.
    return {};
}

// Each name becomes a row of the caption test, and each needs its branch in `open_case`. A state
// left out of this list does not have its captions measured.
const QStringList all_cases = {
    QStringLiteral("splash"),
    QStringLiteral("sign-in"),
    QStringLiteral("goodbye"),
    QStringLiteral("about"),
    QStringLiteral("glossary 1"),
    QStringLiteral("glossary 17"),
    QStringLiteral("glossary 21"),
    QStringLiteral("level one, a number to classify"),
    QStringLiteral("level one, a wrong box and the next problem"),
    QStringLiteral("level three, a word problem"),
    QStringLiteral("level five, a wrong square"),
    QStringLiteral("level nine, a wrong typed answer"),
    QStringLiteral("a time trial on level two"),
    QStringLiteral("Combat! on level four, Q has the turn"),
    QStringLiteral("Combat! on level nine, P has the turn"),
    QStringLiteral("scores of a ten-problem series"),
    QStringLiteral("scores of a time-trial series"),
};

// Check boxes and push buttons are both QAbstractButton, so the second cast serves them. Other
// controls, text boxes among them, give an empty caption, and the fit test skips them.
QString caption_of(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return QString();
}

// Names a control in a failure message by its object name or, when it has none, by its class,
// followed by its caption.
QString describe(const QWidget& control) {
    return QStringLiteral("%1 \"%2\"")
        .arg(control.objectName().isEmpty() ? QString::fromUtf8(control.metaObject()->className())
                                            : control.objectName(),
             caption_of(control));
}

QString needs(int pixels, int room) {
    return QStringLiteral("needs %1 of %2 pixels").arg(pixels).arg(room);
}

// What of a caption does not fit its control; empty when all of it does. The room is what of
// the control lies within its container, which clips it.
QString misfit(const QWidget& control) {
    const QString caption = caption_of(control);
    // An empty string is the answer for "fits", so a control without a caption never counts as a
    // fault.
    if (caption.isEmpty())
        return QString();
    // These are the metrics of the control's own font at the dpi of this run, so a font that grows
    // at 120 dpi shows up as wider text.
    const QFontMetrics metrics = control.fontMetrics();
    QRect room = control.contentsRect();
    // Moving the container by -pos() puts it in the control's coordinates. A control 100 wide at x
    // = 250 in a container 300 wide keeps only 50 pixels of room.
    if (const QWidget* container = control.parentWidget())
        room &= QRect(-control.pos(), container->size());
    // A check box shares its width between the tick box and the text, and the style decides how.
    // Both rectangles are asked of the style, since the tick box may itself grow with the dpi.
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = caption;
        const QRect tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        if (!room.contains(tick))
            return QStringLiteral("its tick box lies beyond it");
        // Only the part of the text rectangle that the container leaves visible counts as room.
        if (metrics.horizontalAdvance(caption) > (text & room).width())
            return needs(metrics.horizontalAdvance(caption), (text & room).width());
        return QString();
    }
    if (qobject_cast<const QPushButton*>(&control)) {
        // A little room on each side for the button's frame.
        const int width = metrics.horizontalAdvance(caption) + 4;
        return width > room.width() ? needs(width, room.width()) : QString();
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (!label)
        return QString();
    // A wrapped label breaks between words, so it can fail in two ways: a single word wider than
    // the room, or too many lines for the height. The words come first, since a word that is too
    // wide cannot be helped by wrapping.
    if (label->wordWrap()) {
        for (const QString& word :
             caption.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > room.width())
                return QStringLiteral("the word \"%1\" ").arg(word) +
                       needs(metrics.horizontalAdvance(word), room.width());
        }
        // Below the last line's baseline only descenders draw.
        const int height = label->heightForWidth(control.width()) - metrics.descent();
        if (height > room.height())
            return QStringLiteral("%1 of height").arg(needs(height, room.height()));
        return QString();
    }
    // Without wrapping, lines end only at the caption's own line breaks, so each is measured by
    // itself and the first that is too wide is reported.
    for (const QString& line : caption.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(line) > room.width())
            return needs(metrics.horizontalAdvance(line), room.width());
    }
    return QString();
}

// The first match in child order wins, so a row of the font test has to give a name or caption
// that singles out its control. Null when nothing matches.
QWidget* find_control(QWidget& window, const QString& name_or_caption) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName() == name_or_caption || caption_of(*control) == name_or_caption)
            return control;
    }
    return nullptr;
}

} // namespace

class test_captions_fit : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the attribute is already off when the
    // first window is built.
    void initTestCase() {
        // The program runs without Qt Test's assumption of 96 dpi, which keeps the style from
        // growing its tick boxes with the font setting.
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    }

    void every_caption_shown_fits_its_control_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : all_cases)
            QTest::newRow(qPrintable(name)) << name;
    }
    void every_caption_shown_fits_its_control() {
        QFETCH(QString, window);
        // Held to the end of the test: `keep` owns the fixture behind the window, and the controls
        // walked below must not outlive it.
        const opened shown = open_case(window);
        QVERIFY(shown.window);
        // Faults are collected rather than failed one by one, so a single run names every caption
        // of the window that does not fit.
        QStringList faults;
        int checked = 0;
        for (QWidget* control : shown.window->findChildren<QWidget*>()) {
            // isVisibleTo() asks whether the control would show if the window did, so the result
            // does not depend on the window being on the screen. Controls that this state hides
            // are left out.
            if (!control->isVisibleTo(shown.window) || caption_of(*control).isEmpty())
                continue;
            ++checked;
            const QString fault = misfit(*control);
            if (!fault.isEmpty())
                faults.append(describe(*control) + QStringLiteral(": ") + fault);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Guards against an empty pass: with no caption found there would be no fault either.
        QVERIFY(checked > 0);
    }

    // A control found by its name or, for the unnamed, its caption; its font's pixel size is the
    // designed point size at 96 dpi (8.25 points are 11 pixels).
    void design_fonts_draw_at_their_designed_pixel_size_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixels");
        // The row's tag joins window and control, since a window name alone repeats across rows.
        const auto row = [](const char* window, const char* control, int pixels) {
            QTest::addRow("%s: %s", window, control)
                << QString::fromUtf8(window) << QString::fromUtf8(control) << pixels;
        };
        // At 96 dpi a point is 96 / 72 pixels, so 27.75 points are 37. The same font left in
        // points at 120 dpi would ask for 46.25 and fail this row.
        row("splash", "Corvanta", 37);                                     // Comic Sans MS 27.75
        row("splash", "Brevander Software's", 21);                         // 15.75
        row("sign-in", "Welcome to Corvanta", 24);                         // Arial 18
        row("sign-in", "Exit", 10);                                        // the window's 7.5
        row("goodbye", "Hope you enjoyed playing!", 19);                   // Comic Sans MS 14.25
        // This label is found by the literal name or caption "Label1".
        row("about", "Label1", 37);                                        // 27.75
        row("glossary 17", "definition_label", 24);                        // Times New Roman 18
        row("glossary 17", "explanation_17", 16);                          // 12
        row("glossary 17", "ok_button", 11);                               // the window's 8.25
        // `start_label` changes its font with the state of the game: 35 pixels here while a number
        // is to be classified, 16 in the row below taken after a wrong box. Both need their own
        // row.
        row("level one, a number to classify", "start_label", 35);         // Arial 26.25
        row("level one, a number to classify", "puzzle_square_0", 40);     // Arial 30
        row("level one, a number to classify", "odd_checkbox", 16);        // Arial 12
        row("level one, a number to classify", "definitions_textbox", 11); // the window's 8.25
        row("level one, a number to classify", "game_level_label", 13);    // Arial 9.75
        row("level one, a wrong box and the next problem", "start_label", 16); // Arial 12
        row("level three, a word problem", "puzzle_square_3", 40);
        row("level three, a word problem", "question_label", 16);
        row("level three, a word problem", "show_explanation_textbox_0", 13); // MS Sans Serif 9.75
        row("level nine, a wrong typed answer", "wrong_answer_label", 24);    // 18
        row("level nine, a wrong typed answer", "answer_textbox", 16);        // 12
        row("Combat! on level four, Q has the turn", "q_player_label", 32);   // Arial 24
        row("Combat! on level four, Q has the turn", "p_player_score_label", 24);
        // 36 points times 96 / 72 are 48 pixels.
        row("Combat! on level four, Q has the turn", "advanced_well_done_label", 48); // 36
        row("Combat! on level four, Q has the turn", "solutions_label", 35);
        row("scores of a ten-problem series", "score_summary_header", 27); // Arial 20.25
        row("scores of a ten-problem series", "rank_name_label_0", 15);    // 11.25
        row("scores of a ten-problem series", "rank_permanance", 19);      // 14.25
        row("scores of a ten-problem series", "high_scores_label", 16);    // Times 12
    }
    void design_fonts_draw_at_their_designed_pixel_size() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(int, pixels);
        const opened shown = open_case(window);
        QVERIFY(shown.window);
        QWidget* found = find_control(*shown.window, control);
        QVERIFY2(found, qPrintable(control));
        // fontInfo() describes the font actually in use and gives its size in pixels even when it
        // was set in points, where font().pixelSize() would give -1.
        QCOMPARE(found->fontInfo().pixelSize(), pixels);
    }
};

QTEST_MAIN(test_captions_fit)
#include "test_captions_fit.moc"
