// The design table's builder: each row becomes its kind of control in its container, named or
// not, placed in pixels from its twips, stacked in table order and bound to its member; a control
// array comes from one row and what differs between its elements.
#include "platform/controls.h"
#include "platform/design_table.h"
#include "platform/image_control.h"
#include "platform/picture_cache.h"

#include <QLabel>
#include <QTest>

#include <array>

using namespace corvanta;

// Test rows carry their values as QVariants, so control_kind has to be a metatype before addColumn
// and QFETCH can use it. The macro must stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(corvanta::control_kind)

class test_design_table : public QObject {
    Q_OBJECT

private slots:
    // The pointers start null and are filled through the rows' bind entries, so each check below
    // reads a widget that the table really made. Fifteen twips make one pixel: left 150 becomes 10
    // and width 1500 becomes 100.
    void rows_become_placed_and_bound_controls() {
        QWidget client;
        picture_cache pictures;
        picture_box* panel = nullptr;
        label_control* caption = nullptr;
        // The elements are numbered 1 to 3, so four slots let an element's number be its index,
        // and slot 0 has to stay null.
        std::array<image_control*, 4> faces{};
        design_table table;
        table
            .add({
                {.name = "panel",
                 .type = control_kind::picture_box,
                 .left = 150,
                 .top = 300,
                 .width = 1500,
                 .height = 750,
                 .back = design_colors::cyan,
                 .visible = true,
                 .bind = into(panel)},
                {.name = "caption",
                 .container = "panel",
                 .left = 15,
                 .top = 30,
                 .text = "Hello",
                 .fore = design_colors::red,
                 .auto_size = true,
                 .visible = true,
                 .bind = into(caption)},
            })
            .add_array({.name = "face",
                        .type = control_kind::image,
                        .top = 1200,
                        .width = 480,
                        .height = 480,
                        .text = "happy_face.svg"},
                       faces, 1, 3, [](control_design& row, int i) { row.left = 600 * i; });
        table.build(&client, pictures);

        QVERIFY(panel && caption);
        QCOMPARE(panel->parentWidget(), &client);
        QCOMPARE(panel->geometry(), QRect(10, 20, 100, 50));
        QCOMPARE(back_color(*panel), QColor(0, 255, 255));
        // A row that names a container becomes a child of that control, so its 15 and 30 twips are
        // the point (1, 2) within the panel, not within the client.
        QCOMPARE(caption->parentWidget(), panel);
        QCOMPARE(caption->pos(), QPoint(1, 2));
        QCOMPARE(caption->text(), QStringLiteral("Hello"));
        // The row gives no width or height: with auto_size the label takes the size its text asks
        // for.
        QCOMPARE(caption->size(), caption->sizeHint());
        QCOMPARE(fore_color(*caption), QColor(255, 0, 0));

        QCOMPARE(faces[0], nullptr);
        for (int i = 1; i <= 3; ++i) {
            image_control* face = faces[static_cast<std::size_t>(i)];
            QVERIFY(face);
            QCOMPARE(face->objectName(), QStringLiteral("face_%1").arg(i));
            // The callback changes left alone, 600 * i twips or 40 * i pixels, so element 2 stands
            // at 80. The top of 80 and the size of 32 come from the shared row.
            QCOMPARE(face->geometry(), QRect(40 * i, 80, 32, 32));
            QCOMPARE(face->picture(), QStringLiteral(":/pictures/happy_face.svg"));
            // Hidden unless the row says otherwise.
            QVERIFY(face->isHidden());
        }
        // Table order is the stacking order, back to front.
        const QObjectList children = client.children();
        QVERIFY(children.indexOf(panel) < children.indexOf(faces[1]));
        QVERIFY(children.indexOf(faces[1]) < children.indexOf(faces[3]));
    }

    // Qt Test pairs this with the test of the same name without _data, which runs once for each
    // row. The class name is compared whole, namespace included, so a base or derived class in
    // place of the expected one fails.
    void each_kind_makes_its_control_data() {
        QTest::addColumn<control_kind>("kind");
        QTest::addColumn<QString>("control");
        QTest::newRow("a label that reports its mouse")
            << control_kind::label << "corvanta::label_control";
        QTest::newRow("a plain label") << control_kind::plain_label << "QLabel";
        QTest::newRow("an image") << control_kind::image << "corvanta::image_control";
        QTest::newRow("a picture box") << control_kind::picture_box << "corvanta::picture_box";
        QTest::newRow("a text box") << control_kind::text_box << "QLineEdit";
        QTest::newRow("a button") << control_kind::button << "QPushButton";
        QTest::newRow("a list box") << control_kind::list_box << "QListWidget";
    }
    void each_kind_makes_its_control() {
        QFETCH(control_kind, kind);
        QFETCH(QString, control);
        QWidget client;
        picture_cache pictures;
        QWidget* made = nullptr;
        design_table table;
        // The same kind is made twice, once with a name and a bound pointer and once with neither,
        // to show that both are optional.
        table.add({{.name = "named", .type = kind, .width = 300, .height = 150, .bind = into(made)},
                   {.type = kind, .width = 300, .height = 150}});
        table.build(&client, pictures);

        // Direct children only: a compound control such as QListWidget has widgets of its own
        // inside it, which would upset the count.
        const QList<QWidget*> controls = client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), 2);
        QCOMPARE(controls.at(0), made);
        for (const QWidget* widget : controls)
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), control);
        QCOMPARE(made->objectName(), QStringLiteral("named"));
        // A row without a name leaves its control unnamed.
        QCOMPARE(controls.at(1)->objectName(), QString());
        // No left or top in the row means the container's corner, and 300 by 150 twips come to 20
        // by 10 pixels.
        QCOMPARE(controls.at(1)->geometry(), QRect(0, 0, 20, 10));
    }

    void a_plain_label_takes_its_caption_and_size() {
        QWidget client;
        picture_cache pictures;
        QLabel* sized = nullptr;
        QLabel* boxed = nullptr;
        design_table table;
        // Neither row has a name or a container, so both labels land directly on the client and
        // are reached through their bound pointers.
        table.add({
            {.type = control_kind::plain_label,
             .left = 150,
             .text = "Please Sign In",
             .auto_size = true,
             .bind = into(sized)},
            {.type = control_kind::plain_label,
             .width = 450,
             .height = 600,
             .text = "Two words",
             .align = label_alignment,
             .bind = into(boxed)},
        });
        table.build(&client, pictures);

        QCOMPARE(sized->text(), QStringLiteral("Please Sign In"));
        QCOMPARE(sized->size(), sized->sizeHint());
        // An auto-sized label must stay on one line, while the boxed one below has a fixed width
        // of 450 / 15 = 30 pixels and wraps its text inside it.
        QVERIFY(!sized->wordWrap());
        QCOMPARE(boxed->size(), QSize(30, 40));
        QVERIFY(boxed->wordWrap());
        QCOMPARE(boxed->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }
};

// The controls are widgets, which need the QApplication that QTEST_MAIN creates.
QTEST_MAIN(test_design_table)
#include "test_design_table.moc"
