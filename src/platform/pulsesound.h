#pragma once
// Sound output: files decoded by libsndfile (by content, whatever the extension) and
// played through the PulseAudio simple API, which PipeWire serves too.

#include "services.h"

#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace vz {

// Interleaved signed 16-bit samples.
struct PcmSound {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const { return channels > 0 ? std::int64_t(samples.size()) / channels : 0; }
    std::int64_t durationMs() const { return rate > 0 ? frames() * 1000 / rate : 0; }
};

struct DecodedSound {
    enum class Status {
        Ok,
        Unreadable, // missing, not a sound file, or a shape we will not play
        ReadError,  // opened as a sound, but its data could not be read
    };
    Status status = Status::Unreadable;
    PcmSound pcm;
};

// Reads at most a minute of sound; a longer file is cut there.
DecodedSound decodeSoundFile(const QString& path);
// A sine tone with soft edges, mono at 22050 Hz.
PcmSound generatedTone(int frequencyHz, int durationMs);

class PulseSound : public SoundPlayer {
public:
    // Played for a missing or unreadable file. Its extension keeps it out of the
    // sound settings window's lists.
    static inline const QString kDefaultSound = QStringLiteral("Default.snd");

    PulseSound();
    ~PulseSound() override;

    bool playFile(const QString& bareName) override;
    void beep() override;

private:
    struct Job;
    bool play(PcmSound pcm);

    // After a failed or stuck connection the server is left alone until then.
    std::chrono::steady_clock::time_point m_retryAfter{};
    // A worker that outlived its wait; nothing more plays until it has ended.
    std::shared_ptr<Job> m_stuck;
};

} // namespace vz
