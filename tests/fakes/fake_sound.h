// Records the cues in the order they were played; a beep is recorded as "beep".
#pragma once

#include "platform/sound.h"

#include <QStringList>

namespace corvanta {

class fake_sound final : public sound_service {
public:
    void play(const QString& wave_file_name) override { played.append(wave_file_name); }
    void beep() override { played.append(QStringLiteral("beep")); }

    QStringList played;
};

} // namespace corvanta
