// The help topics' texts as the glossary window shows and prints them.
#pragma once

#include <QString>

namespace corvanta {

// Topic n's text from the program's resources, its lines separated by CR LF; empty when the
// resource is missing.
QString help_topic_text(int number);

} // namespace corvanta
