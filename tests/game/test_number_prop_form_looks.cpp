// How the game screen's states look, read from what it paints: a Combat! player's turn border
// around the name, a locked-out player's text on the grey, and the text of a red, disabled
// property box or answer box. Contrasts are the WCAG ratio of relative luminances.
#include "game_screen_fixture.h"

#include "platform/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

using namespace corvanta;

namespace {

const QColor black(0, 0, 0);
const QColor yellow(255, 255, 0);
const QColor green(0, 255, 0);
const QColor red(255, 0, 0);
const QColor locked_out_grey(224, 224, 224);

double relative_luminance(const QColor& color) {
    const auto linear = [](int part) {
        const double c = part / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The painted colour within `area` that stands out most from `back`: the core of the text.
QColor strongest_against(const QImage& image, const QRect& area, const QColor& back) {
    QColor strongest = back;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrast(pixel, back) > contrast(strongest, back))
                strongest = pixel;
        }
    }
    return strongest;
}

QImage painted(QWidget& control) {
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a check box draws its caption, beside the box it ticks.
QRect caption_area(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
}

QColor styles_disabled_text(const QWidget& control, QPalette::ColorRole role) {
    return QApplication::palette(&control).color(QPalette::Disabled, role);
}

} // namespace

class test_number_prop_form_looks : public QObject {
    Q_OBJECT

private slots:
    // The text of the name label that has the turn stays whole inside its border.
    void the_turn_border_frames_the_name_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Q buzzes") << Qt::Key_Q;
        QTest::newRow("P buzzes") << Qt::Key_P;
    }
    void the_turn_border_frames_the_name() {
        QFETCH(Qt::Key, key);
        game_screen_fixture screen(2, combat_game);
        number_prop_form* game = screen.open();
        screen.start_problem(18);
        screen.press(key);
        label_control* name = key == Qt::Key_Q ? game->q_player_label : game->p_player_label;
        QVERIFY((key == Qt::Key_Q ? game->q_player_border_shape : game->p_player_border_shape)
                    ->isVisible());

        const QImage window = painted(*game->client);
        const QImage alone = painted(*name);
        const QRect bounds = name->geometry();
        // The 10-pixel band is centred on the label's edge: 5 outside, 5 inside.
        for (const QPoint& band : {QPoint(bounds.left() - 5, bounds.center().y()),
                                   QPoint(bounds.right() + 5, bounds.center().y()),
                                   QPoint(bounds.center().x(), bounds.top() - 5),
                                   QPoint(bounds.center().x(), bounds.bottom() + 5),
                                   QPoint(bounds.left() + 4, bounds.top() + 4)})
            QCOMPARE(window.pixelColor(band), green);
        QVERIFY(window.pixelColor(bounds.left() - 6, bounds.center().y()) != green);
        int letter_pixels = 0;
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                if (alone.pixelColor(x, y) != yellow)
                    continue;
                ++letter_pixels;
                if (window.pixelColor(bounds.topLeft() + QPoint(x, y)) != yellow)
                    QFAIL(qPrintable(
                        QStringLiteral("the border covers the name at %1, %2").arg(x).arg(y)));
            }
        }
        QVERIFY(letter_pixels > 100);
    }

    // The grey that the buzzer reads stays; the text on it is dark and reads at 3 : 1 or more,
    // and turns yellow on black again for the next problem.
    void a_locked_out_player_reads_clearly_data() {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("wrong_square");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<bool>("q_out");
        QTest::addColumn<bool>("p_out");
        QTest::newRow("Q buzzes: P is out")
            << QList<Qt::Key>{Qt::Key_Q} << 0 << false << false << true;
        QTest::newRow("P answers wrong: P is out, Q may steal")
            << QList<Qt::Key>{Qt::Key_P} << 1 << false << false << true;
        QTest::newRow("Skip: both are out") << QList<Qt::Key>{} << 0 << true << true << true;
    }
    void a_locked_out_player_reads_clearly() {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, wrong_square);
        QFETCH(bool, skip);
        QFETCH(bool, q_out);
        QFETCH(bool, p_out);
        game_screen_fixture screen(2, combat_game);
        number_prop_form* game = screen.open();
        screen.start_problem(18, 3);
        for (Qt::Key key : keys)
            screen.press(key);
        if (wrong_square > 0)
            screen.click(game->puzzle_square[static_cast<std::size_t>(wrong_square)]);
        if (skip)
            screen.click(game->skip_problem_command);

        const auto check = [](label_control* label, bool out) {
            const QColor back = out ? locked_out_grey : black;
            QCOMPARE(back_color(*label), back);
            const QColor text = strongest_against(painted(*label), label->rect(), back);
            if (!out) {
                QCOMPARE(text, yellow);
                return;
            }
            QVERIFY2(contrast(text, back) >= 3.0,
                     qPrintable(QStringLiteral("%1 on the grey: %2 : 1")
                                    .arg(text.name())
                                    .arg(contrast(text, back), 0, 'f', 2)));
            // Out of play: a grey darker than its ground, not a player's yellow.
            QCOMPARE(text.hsvSaturation(), 0);
            QVERIFY(text.lightness() < back.lightness());
        };
        check(game->q_player_label, q_out);
        check(game->q_player_score_label, q_out);
        check(game->p_player_label, p_out);
        check(game->p_player_score_label, p_out);

        if (!skip && wrong_square == 0) {
            screen.click(screen.right_square());
            screen.tick();
        }
        screen.start_problem(19);
        for (label_control* label : {game->q_player_label, game->p_player_score_label})
            check(label, false);
    }

    // White on red reads at 4 : 1; the style's grey for disabled text reads at about 2 : 1.
    void red_and_disabled_shows_white_text_data() {
        QTest::addColumn<int>("level_code");
        QTest::addColumn<int>("kind");
        QTest::newRow("a wrong property box") << -1 << int(ten_problem_game);
        QTest::newRow("a wrong typed answer") << 7 << int(ten_problem_game);
        QTest::newRow("a wrong typed answer in Combat!") << 7 << int(combat_game);
    }
    void red_and_disabled_shows_white_text() {
        QFETCH(int, level_code);
        QFETCH(int, kind);
        game_screen_fixture screen(level_code, kind);
        number_prop_form* game = screen.open();
        screen.start_problem(2);
        QWidget* control = nullptr;
        QRect text_area;
        QPalette::ColorRole role = QPalette::WindowText;
        if (level_code < 0) {
            screen.classify(true);
            control = game->odd_checkbox;
            text_area = caption_area(*game->odd_checkbox);
        } else {
            if (kind == combat_game)
                screen.press(Qt::Key_P);
            QTest::keyClicks(game->answer_textbox, QStringLiteral("1234"));
            QTest::keyClick(game->answer_textbox, Qt::Key_Return);
            control = game->answer_textbox;
            // Inside the box's frame.
            text_area = control->rect().adjusted(3, 3, -3, -3);
            role = QPalette::Text;
        }
        QVERIFY(!control->isEnabled());
        QCOMPARE(back_color(*control), red);

        const QColor in_palette = control->palette().color(QPalette::Disabled, role);
        QVERIFY2(contrast(in_palette, red) >= 3.0, qPrintable(in_palette.name()));
        const QColor text = strongest_against(painted(*control), text_area, red);
        QVERIFY2(contrast(text, red) >= 3.0, qPrintable(QStringLiteral("%1 on red: %2 : 1")
                                                            .arg(text.name())
                                                            .arg(contrast(text, red), 0, 'f', 2)));
    }

    // Boxes closed by the last right tick keep the style's grey, also one that was red before.
    void closed_boxes_stay_greyed() {
        game_screen_fixture screen(-1);
        number_prop_form* game = screen.open();
        screen.start_problem(2);
        screen.classify(true);
        screen.tick();
        // 4 is even, composite and square: odd, prime and cube close when square is ticked last.
        screen.start_problem(4);
        screen.classify(false);
        for (QCheckBox* box : {game->odd_checkbox, game->prime_checkbox, game->cube_checkbox}) {
            QVERIFY(!box->isEnabled());
            QCOMPARE(back_color(*box), QColor(0, 255, 255));
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::WindowText),
                     styles_disabled_text(*box, QPalette::WindowText));
        }
    }
};

QTEST_MAIN(test_number_prop_form_looks)
#include "test_number_prop_form_looks.moc"
