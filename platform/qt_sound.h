// Real playback of the cues through Qt Multimedia.
#pragma once

#include "platform/sound.h"

namespace corvanta {

class qt_sound_service final : public sound_service {
public:
    void play(const QString& wave_file_name) override;
    void beep() override;
};

} // namespace corvanta
