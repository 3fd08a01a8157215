// The real message boxes: a text from outside the program (a path, a name, a system's reason)
// is shown exactly as it stands, never read as markup; CRs become line breaks on screen.
#include "platform/message_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace corvanta;

namespace {

struct seen_box {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString title;
};

// Shows the box and reads it while it is open, then answers with its default button.
seen_box show_and_read(const QString& text, const QString& title) {
    seen_box seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen.text = label->text();
        seen.format = label->textFormat();
        seen.title = box->windowTitle();
        box->defaultButton()->click();
    });
    qt_message_boxes boxes;
    boxes.show(text, ok_exclamation, title);
    return seen;
}

} // namespace

class test_message_boxes : public QObject {
    Q_OBJECT

private slots:
    void outside_text_is_shown_as_it_stands_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a folder named in markup, its lines kept")
            << "The score file could not be "
               "read:\n/home/kim/html<b>dir</b>/kovra.txt\n\nReason: x"
            << "The score file could not be "
               "read:\n/home/kim/html<b>dir</b>/kovra.txt\n\nReason: x";
        QTest::newRow("a picture in a name") << "Goodbye, <img src=/etc/hostname>"
                                             << "Goodbye, <img src=/etc/hostname>";
        QTest::newRow("an entity") << "a&lt;b"
                                   << "a&lt;b";
        QTest::newRow("lines joined by CR alone") << "one\rtwo"
                                                  << "one\ntwo";
    }
    void outside_text_is_shown_as_it_stands() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const seen_box seen = show_and_read(text, QStringLiteral("<i>Title</i>"));
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.title, QStringLiteral("<i>Title</i>"));
    }
};

QTEST_MAIN(test_message_boxes)
#include "test_message_boxes.moc"
