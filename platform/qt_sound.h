// Real playback of the cues through Qt Multimedia: one channel for the cues, where a new cue
// stops the one sounding, and one for the beep, which sounds beside them. On a machine with no
// sound device the cues are silent, and one line says so.
#pragma once

#include "core/files/game_folder.h"
#include "platform/sound.h"

#include <QAudioDevice>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class QSoundEffect;

namespace corvanta {

// Whether the file is a wave file that Qt's sound effects load: a regular file of RIFF WAVE,
// integer PCM of 8 or 16 bits, one or two channels, no odd-sized chunk before the samples and all
// the samples present. Qt 6.4 never finishes loading anything else (and then hangs when the
// effect is destroyed), so no other file is handed to it. The check is bounded: the samples must
// come within the first max_wave_chunks chunks of a file of at most max_wave_file_bytes.
constexpr int max_wave_chunks = 64;
constexpr qint64 max_wave_file_bytes = 32 * 1024 * 1024;
bool is_playable_wave_file(const QString& path);

// What a machine without a sound device is told, once a run.
inline const QString no_sound_device_line = QStringLiteral(
    "No sound device was found, so Corvanta plays without sound. To hear it, connect "
    "speakers or headphones and start Corvanta again.");

// Whether the service plays on the machine's sound device or as though it had one.
enum class sound_output {
    // Qt's default audio output, looked for when the service is made and again at every cue.
    follow_default,
    // For checking how cues are loaded and chosen on a machine without audio.
    assume_one,
};

class qt_sound_service final : public sound_service {
public:
    // Plays the wave files of `folder`, which must outlive the service. The `cue_files` of the
    // folder are checked and loaded once, when the event loop first runs. Without a sound device
    // nothing is loaded and every cue returns at once. When Qt's default output changes (the
    // device unplugged, or one found where there was none), the next cue makes the effects
    // anew on the new one. Without a sound server at start, Qt never finds one later: a device
    // connected then is heard from the next start of the program.
    explicit qt_sound_service(const game_folder& folder, const QStringList& cue_files = {},
                              sound_output output = sound_output::follow_default);
    ~qt_sound_service() override;
    qt_sound_service(const qt_sound_service&) = delete;
    qt_sound_service& operator=(const qt_sound_service&) = delete;

    void play(const QString& wave_file_name) override;
    void beep() override;

    // Whether the cues sound: false while there is no sound device.
    bool has_output() const { return default_sound_ != nullptr; }
    // The output the cues play on; a null device when there is none, or when one is assumed.
    const QAudioDevice& output_device() const { return device_; }
    // What the service holds, for whoever needs to look: the effect the last cue started (a
    // file's own or the default sound), the built-in effects, and how many files are loaded;
    // without a sound device, none.
    const QSoundEffect* cue_effect() const { return cue_; }
    const QSoundEffect* default_effect() const { return default_sound_.get(); }
    const QSoundEffect* beep_effect() const { return beep_.get(); }
    int loaded_file_count() const;
    // How many files have been checked; each is checked once for each output.
    int checked_file_count() const { return static_cast<int>(files_.size()); }

private:
    void follow_default_output();
    void make_effects(const QAudioDevice& device);
    void drop_effects();
    void tell_no_device();
    QSoundEffect* file_effect(const QString& path);
    void start_cue(QSoundEffect* effect);

    const game_folder& folder_;
    const sound_output output_;
    QAudioDevice device_;
    bool told_no_device_ = false;
    std::unique_ptr<QSoundEffect> default_sound_;
    std::unique_ptr<QSoundEffect> beep_;
    // Each file is checked once and, when it may be played, loaded and kept, by its full path; a
    // file that failed the check keeps no effect.
    std::map<QString, std::unique_ptr<QSoundEffect>> files_;
    // Ends the first-run check with the service.
    QObject lifetime_;
    QSoundEffect* cue_ = nullptr;
};

} // namespace corvanta
