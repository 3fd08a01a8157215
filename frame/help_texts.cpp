/*
 * Reads a topic's resource whole and leaves turning its bytes into text to help_topic_text_from().
 */
#include "frame/help_texts.h"

#include "core/frame/help_topics.h"

#include <QFile>

namespace corvanta {

QString help_topic_text(int number) {
    QFile file(help_topic_resource(number));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return help_topic_text_from(file.readAll());
}

} // namespace corvanta
