// The 21 help topics: their titles, their texts and the Help menus that choose them.
#include "core/frame/help_topics.h"

#include <QTest>

using namespace corvanta;

// The topics are checked from three sides: the table of topics, the conversion and naming of their
// text files, and the menu items that point at topics by number. The numbers tie these together,
// so renumbering a topic means changing the menus and the resource names as well.
class test_help_topics : public QObject {
    Q_OBJECT

private slots:
    void titles_captions_and_scroll_bars_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        // The caption is kept apart from the title because the glossary topics listed here,
        // numbers 1 to 16, share the caption "Glossary", while 17 to 21 use their own title.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1") << 1 << "Composite Numbers"
                           << "Glossary" << false;
        QTest::newRow("8") << 8 << "Non-consecutive Numbers"
                           << "Glossary" << false;
        QTest::newRow("9") << 9 << "Non-prime Numbers"
                           << "Glossary" << false;
        QTest::newRow("11") << 11 << "One-digit Counting Number"
                            << "Glossary" << false;
        QTest::newRow("14") << 14 << "Remainder After Division"
                            << "Glossary" << false;
        QTest::newRow("16") << 16 << "Two-digit Numbers"
                            << "Glossary" << false;
        QTest::newRow("17") << 17 << "Scoring"
                            << "Scoring" << true;
        QTest::newRow("18") << 18 << "Why Play?"
                            << "Why Play?" << false;
        QTest::newRow("19") << 19 << "Benchmark Numbers"
                            << "Benchmark Numbers" << true;
        QTest::newRow("20") << 20 << "Hints and Strategies"
                            << "Hints and Strategies" << true;
        QTest::newRow("21") << 21 << "Combat! Game Instructions"
                            << "Combat! Game Instructions" << true;
    }
    void titles_captions_and_scroll_bars() {
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(bool, scrolls);
        // Held by reference, so the topic must outlive the call.
        const help_topic& topic = help_topic_of(number);
        QCOMPARE(topic.number, number);
        QCOMPARE(QString::fromUtf8(topic.title), title);
        QCOMPARE(help_topic_caption(number), caption);
        QCOMPARE(topic.scrolls, scrolls);
    }

    // Numbers run from 1 without gaps in table order, so a topic's place in the table is its
    // number less one.
    void topics_are_numbered_in_order() {
        int expected = 1;
        for (const help_topic& topic : help_topics())
            QCOMPARE(topic.number, expected++);
        // 0 and 22 lie just outside the valid range of 1 to 21.
        QVERIFY(!is_help_topic(0));
        QVERIFY(!is_help_topic(22));
        // A number that is no topic falls back to the first topic, so a caller that must tell the
        // two apart has to ask is_help_topic first.
        QCOMPARE(help_topic_of(0).number, 1);
    }

    void file_lines_become_CR_LF_lines_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("LF lines") << QByteArray("one\ntwo\n") << "one\r\ntwo";
        // An existing CR LF must come out as one line end; replacing each LF alone would leave a
        // doubled CR.
        QTest::newRow("CR LF lines") << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo";
        // Only line ends at the end of the file are dropped. The empty line between two others
        // stays, as it separates paragraphs on the screen and in print.
        QTest::newRow("empty lines stay") << QByteArray("one\n\ntwo") << "one\r\n\r\ntwo";
        // All three line ends go, not just the last one, so the text does not end in empty lines.
        QTest::newRow("no line end after the last line") << QByteArray("last\n\n\n") << "last";
        // The two bytes C3 A9 must become one character; read as Latin-1 they would give two.
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9\n") << QStringLiteral("caf\u00e9");
    }
    void file_lines_become_CR_LF_lines() {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QCOMPARE(help_topic_text_from(file), text);
    }

    void resources_are_numbered_files() {
        // The number is padded to two digits, so 7 becomes 07. The file names depend on it.
        QCOMPARE(help_topic_resource(7), QStringLiteral(":/texts/help_topic_07.txt"));
        QCOMPARE(help_topic_resource(21), QStringLiteral(":/texts/help_topic_21.txt"));
    }

    void help_menus_in_menu_order_data() {
        QTest::addColumn<bool>("scores_screen");
        QTest::addColumn<QStringList>("names");
        // The two screens share captions, topics and order, but three of the five item names
        // differ, some by a capital letter only. The names are therefore compared exactly, and one
        // list cannot stand in for the other.
        QTest::newRow("game screen")
            << false
            << QStringList{"scoring_menu", "combat_game_instructions_menu", "why_play_menu",
                           "Benchmark_menu", "suggestions_menu"};
        QTest::newRow("scores screen")
            << true
            << QStringList{"Scoring_menu", "combat_game_instructions_menu", "why_play_menu",
                           "Bench_menu", "Suggestions_menu"};
    }
    void help_menus_in_menu_order() {
        QFETCH(bool, scores_screen);
        QFETCH(QStringList, names);
        const auto& items = scores_screen ? scores_help_menu_items() : game_help_menu_items();
        QStringList item_names;
        QStringList captions;
        QList<int> topics;
        // The items are split into three lists so that a failure shows whether a name, a caption
        // or a topic is wrong.
        for (const help_menu_item& item : items) {
            item_names.append(QString::fromUtf8(item.name));
            captions.append(QString::fromUtf8(item.caption));
            topics.append(item.topic);
        }
        QCOMPARE(item_names, names);
        // The extra parentheses keep the commas inside the braces from being taken by the macro as
        // separate arguments.
        QCOMPARE(captions, (QStringList{"Scoring", "Combat! Game Instructions", "Why Play?",
                                        "Benchmark Numbers", "Game Tips and Strategies"}));
        // Menu order is not topic order: 21 comes second, between 17 and 18.
        QCOMPARE(topics, (QList<int>{17, 21, 18, 19, 20}));
    }

    // The nth item opens topic n and is named after it without padding, such as def_menu_7, unlike
    // the resource files.
    void glossary_items_show_their_own_topic() {
        int n = 1;
        for (const help_menu_item& item : glossary_menu_items()) {
            QCOMPARE(item.topic, n);
            QCOMPARE(QString::fromUtf8(item.name), QStringLiteral("def_menu_%1").arg(n));
            const QString caption = QString::fromUtf8(item.caption);
            // Two captions differ from their topic's title on purpose of this check: topic 9 has a
            // capital P in the menu, and topic 11 is plural there but singular as a title.
            if (n == 9)
                QCOMPARE(caption, QStringLiteral("Non-Prime Numbers"));
            else if (n == 11)
                QCOMPARE(caption, QStringLiteral("One-digit Counting Numbers"));
            else
                QCOMPARE(caption, QString::fromUtf8(help_topic_of(n).title));
            ++n;
        }
    }
};

QTEST_GUILESS_MAIN(test_help_topics)
#include "test_help_topics.moc"
