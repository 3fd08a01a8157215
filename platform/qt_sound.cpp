#include "platform/qt_sound.h"

#include "core/files/regular_file.h"

#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <mutex>
#include <vector>

namespace corvanta {

namespace {

const QString default_sound_source = QStringLiteral("qrc:/sounds/builtin/default.wav");
const QString beep_source = QStringLiteral("qrc:/sounds/builtin/beep.wav");

// Reads without a bounds check: callers first make sure the bytes are there, as with offset 14 in
// a format block of exactly 16.
quint16 le16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 le32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

std::unique_ptr<QSoundEffect> built_in_effect(const QString& source, const QAudioDevice& device) {
    auto effect = std::make_unique<QSoundEffect>(device);
    effect->setSource(QUrl(source));
    return effect;
}

// What Qt says while it looks for the sound device: held back until the answer is known.
struct held_message {
    QtMsgType type;
    const char* category; // a logging category's name lasts as long as the program
    QString text;
};
// Other threads of Qt's may speak meanwhile.
std::mutex held_messages_lock;
std::vector<held_message> held_messages;
QtMessageHandler passed_on_to = nullptr;

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> hold(held_messages_lock);
    held_messages.push_back({type, context.category, text});
}

// The machine's default sound output; a null device without one. Without a sound server, Qt
// says it could not connect to one: the service's own line, in its place, says what that means
// for the player. With a device found, whatever Qt said goes on as usual.
QAudioDevice default_output_quietly() {
    passed_on_to = qInstallMessageHandler(hold_message);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(passed_on_to);
    std::vector<held_message> said;
    {
        const std::lock_guard<std::mutex> hold(held_messages_lock);
        said.swap(held_messages);
    }
    if (!device.isNull()) {
        for (const held_message& message : said)
            passed_on_to(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                         message.text);
    }
    return device;
}

} // namespace

bool is_playable_wave_file(const QString& path) {
    QFile file(path);
    if (!open_regular_file(file, QIODevice::ReadOnly).isEmpty())
        return false;
    const qint64 file_size = file.size();
    if (file_size > max_wave_file_bytes)
        return false;
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;

    // block_align stays 0 until a format chunk is accepted, so the data test asks have_format
    // first and never divides by zero.
    bool have_format = false;
    int block_align = 0;
    qint64 at = 12;
    // In a plain file the format header is at 12 and its 16-byte body at 20, so the next chunk
    // starts at 36.
    for (int chunks = 0; chunks < max_wave_chunks && at + 8 <= file_size; ++chunks) {
        if (!file.seek(at))
            return false;
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return false;
        const QByteArray id = header.left(4);
        const qint64 size = le32(header, 4);
        const qint64 body = at + 8;
        if (body + size > file_size)
            return false;
        // Only whole sample frames pass: 16-bit stereo has an align of 4, so 1000 bytes are
        // accepted and 1002 are not.
        if (id == "data")
            return have_format && size > 0 && size % block_align == 0;
        // Qt's reader does not step over the pad byte of an odd-sized chunk.
        if (size % 2 != 0)
            return false;
        if (id == "fmt ") {
            if (size < 16)
                return false;
            const QByteArray format = file.read(16);
            if (format.size() != 16)
                return false;
            const quint16 encoding = le16(format, 0);
            const quint16 channels = le16(format, 2);
            const quint32 rate = le32(format, 4);
            const quint16 align = le16(format, 12);
            const quint16 bits = le16(format, 14);
            const bool integer_pcm = encoding == 1;
            if (!integer_pcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
                rate < 1000 || rate > 192000 || align != channels * bits / 8)
                return false;
            have_format = true;
            block_align = align;
        }
        at = body + size;
    }
    return false;
}

qt_sound_service::qt_sound_service(const game_folder& folder, const QStringList& cue_files,
                                   sound_output output)
    : folder_(folder), output_(output) {
    if (output == sound_output::follow_default) {
        device_ = default_output_quietly();
        // Each effect made without a device would have Qt complain about it again.
        if (device_.isNull()) {
            tell_no_device();
            return;
        }
    }
    make_effects(device_);
    if (cue_files.isEmpty())
        return;
    QTimer::singleShot(0, &lifetime_, [this, cue_files] {
        if (!has_output())
            return;
        for (const QString& name : cue_files) {
            const QString path = folder_.file_path(name);
            if (QFileInfo(path).isFile())
                file_effect(path);
        }
    });
}

int qt_sound_service::loaded_file_count() const {
    return static_cast<int>(std::count_if(files_.begin(), files_.end(),
                                          [](const auto& file) { return file.second != nullptr; }));
}

qt_sound_service::~qt_sound_service() {
    drop_effects();
}

// An effect keeps the output it was made for, and in Qt 6.4 a cue started on an output that has
// gone waits for it for ever: the effects go with their output, and new ones are made for the
// output that takes its place.
void qt_sound_service::follow_default_output() {
    if (output_ != sound_output::follow_default)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.id() == device_.id())
        return;
    drop_effects();
    device_ = device;
    if (device_.isNull())
        tell_no_device();
    else
        make_effects(device_);
}

void qt_sound_service::make_effects(const QAudioDevice& device) {
    default_sound_ = built_in_effect(default_sound_source, device);
    beep_ = built_in_effect(beep_source, device);
}

void qt_sound_service::drop_effects() {
    cue_ = nullptr;
    files_.clear();
    default_sound_.reset();
    beep_.reset();
}

void qt_sound_service::tell_no_device() {
    if (told_no_device_)
        return;
    told_no_device_ = true;
    qWarning("%s", qUtf8Printable(no_sound_device_line));
}

void qt_sound_service::play(const QString& wave_file_name) {
    follow_default_output();
    if (!has_output())
        return;
    const QString path = folder_.file_path(wave_file_name);
    // Looked for at every cue: a file taken away since it was loaded no longer plays.
    QSoundEffect* effect = QFileInfo(path).isFile() ? file_effect(path) : nullptr;
    if (effect == nullptr || effect->status() == QSoundEffect::Error)
        effect = default_sound_.get();
    start_cue(effect);
}

void qt_sound_service::beep() {
    follow_default_output();
    if (!has_output())
        return;
    beep_->stop();
    beep_->play();
}

QSoundEffect* qt_sound_service::file_effect(const QString& path) {
    if (const auto found = files_.find(path); found != files_.end())
        return found->second.get();
    if (!is_playable_wave_file(path)) {
        files_.emplace(path, nullptr);
        return nullptr;
    }

    auto effect = std::make_unique<QSoundEffect>(device_);
    QSoundEffect* loaded = effect.get();
    // Loading happens in the background; should Qt still refuse the file, the cue waiting for it
    // gets the default sound.
    QObject::connect(loaded, &QSoundEffect::statusChanged, loaded, [this, loaded] {
        if (loaded->status() == QSoundEffect::Error && cue_ == loaded)
            start_cue(default_sound_.get());
    });
    loaded->setSource(QUrl::fromLocalFile(path));
    files_.emplace(path, std::move(effect));
    return loaded;
}

void qt_sound_service::start_cue(QSoundEffect* effect) {
    if (cue_ != nullptr)
        cue_->stop();
    cue_ = effect;
    // Never waits: the effect starts when it is loaded, and without an audio device it stays
    // silent.
    effect->stop();
    effect->play();
}

} // namespace corvanta
