// The sound service: plays a wave file of the game folder and returns at once.
#pragma once

#include <QString>

namespace corvanta {

class sound_service {
public:
    virtual ~sound_service() = default;
    // Plays the named wave file of the game folder asynchronously; a cue that is still
    // sounding stops. A file that cannot be played gives the default sound instead.
    virtual void play(const QString& wave_file_name) = 0;
    // The system beep; it sounds beside the cue that is playing.
    virtual void beep() = 0;
};

} // namespace corvanta
