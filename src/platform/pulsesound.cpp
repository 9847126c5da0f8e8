#include "pulsesound.h"

#include "diskfiles.h"
#include "programfolder.h"
#include "waits.h"

#include <QScopeGuard>

#include <pulse/error.h>
#include <pulse/sample.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace vz {

namespace {

constexpr std::int64_t kMaxSeconds = 60;
constexpr std::int64_t kMaxSamples = 8 * 1024 * 1024;
constexpr int kToneRate = 22050;
constexpr auto kConnectTimeout = std::chrono::seconds(3);
// Beyond the sound's own length, for the server's buffer to drain.
constexpr auto kDrainMargin = std::chrono::seconds(3);
constexpr auto kRetryPause = std::chrono::seconds(10);

DecodedSound decodeNamed(const QString& bareName)
{
    if (bareName.isEmpty())
        return {};
    return decodeSoundFile(ProgramFolder::resolve(bareName));
}

// Errors that say the server is missing or unwell, as opposed to a stream it refused.
bool isServerFailure(int error)
{
    return error != PA_ERR_INVALID && error != PA_ERR_NOTSUPPORTED && error != PA_ERR_TOOLARGE;
}

} // namespace

DecodedSound decodeSoundFile(const QString& path)
{
    DecodedSound result;
    // Only a regular file: opening a pipe or a device by name could block for good.
    const int fd = openRegularFile(path, O_RDONLY);
    if (fd < 0)
        return result;
    // The descriptor stays ours, so that it is closed once whatever libsndfile does.
    const auto closeFd = qScopeGuard([fd] { ::close(fd); });
    SF_INFO info{};
    SNDFILE* file = sf_open_fd(fd, SFM_READ, &info, SF_FALSE);
    if (!file)
        return result;

    const int maxChannels = PA_CHANNELS_MAX;
    bool playable = info.samplerate > 0 && info.channels > 0 && info.channels <= maxChannels;
    if (playable) {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(info.samplerate),
                                  static_cast<std::uint8_t>(info.channels)};
        playable = pa_sample_spec_valid(&spec) != 0;
    }
    if (!playable) {
        sf_close(file);
        return result;
    }

    const std::int64_t channels = info.channels;
    const std::int64_t maxFrames =
        std::min<std::int64_t>(kMaxSeconds * info.samplerate, kMaxSamples / channels);
    // The header's frame count is not trusted: read in chunks up to the cap or the end.
    constexpr std::int64_t kChunkFrames = 4096;
    std::vector<std::int16_t> samples;
    std::int64_t frames = 0;
    bool failed = false;
    while (frames < maxFrames) {
        const std::int64_t want = std::min(kChunkFrames, maxFrames - frames);
        samples.resize(static_cast<std::size_t>((frames + want) * channels));
        const sf_count_t got = sf_readf_short(file, samples.data() + frames * channels, want);
        if (got <= 0) {
            failed = sf_error(file) != SF_ERR_NO_ERROR;
            break;
        }
        frames += got;
        if (got < want)
            break;
    }
    sf_close(file);
    samples.resize(static_cast<std::size_t>(frames * channels));

    if (failed && frames == 0) {
        result.status = DecodedSound::Status::ReadError;
        return result;
    }
    result.status = DecodedSound::Status::Ok;
    result.pcm.rate = info.samplerate;
    result.pcm.channels = info.channels;
    result.pcm.samples = std::move(samples);
    return result;
}

PcmSound generatedTone(int frequencyHz, int durationMs)
{
    PcmSound pcm;
    pcm.rate = kToneRate;
    pcm.channels = 1;
    const int count = std::max(0, durationMs) * kToneRate / 1000;
    const int edge = std::max(1, std::min(count / 4, kToneRate / 100)); // 10 ms ramps
    pcm.samples.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double ramp = std::min({1.0, double(i) / edge, double(count - 1 - i) / edge});
        const double phase = 2.0 * std::numbers::pi * frequencyHz * i / kToneRate;
        const double value = 0.5 * (std::sin(phase) + 0.15 * std::sin(2.0 * phase));
        pcm.samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(value * ramp * 20000.0));
    }
    return pcm;
}

// One play on a worker thread, so that a server that stops answering cannot hold the
// program: the caller waits with a time limit, and a stuck worker is left to finish alone.
struct PulseSound::Job {
    enum class Stage { Connecting, Playing, Done };

    std::mutex mutex;
    Stage stage = Stage::Connecting;
    bool connected = false;
    bool ok = true;
    int error = 0;
    PcmSound pcm;
    // Tells the waiting user-interface thread to look again.
    std::shared_ptr<WaitWaker> waker = std::make_shared<WaitWaker>();

    void run()
    {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(pcm.rate),
                                  static_cast<std::uint8_t>(pcm.channels)};
        int err = 0;
        pa_simple* stream = pa_simple_new(nullptr, "Velor Zozuroduzo", PA_STREAM_PLAYBACK, nullptr,
                                          "sound", &spec, nullptr, nullptr, &err);
        {
            std::lock_guard lock(mutex);
            connected = stream != nullptr;
            error = err;
            stage = stream ? Stage::Playing : Stage::Done;
        }
        waker->wake();
        if (!stream)
            return;

        const std::size_t bytes = pcm.samples.size() * sizeof(std::int16_t);
        const bool played = pa_simple_write(stream, pcm.samples.data(), bytes, &err) >= 0
                            && pa_simple_drain(stream, &err) >= 0;
        pa_simple_free(stream);
        {
            std::lock_guard lock(mutex);
            ok = played;
            error = err;
            stage = Stage::Done;
        }
        waker->wake();
    }

    bool finished()
    {
        std::lock_guard lock(mutex);
        return stage == Stage::Done;
    }
};

PulseSound::PulseSound() = default;
PulseSound::~PulseSound() = default;

bool PulseSound::playFile(const QString& bareName)
{
    DecodedSound sound = decodeNamed(bareName);
    if (sound.status == DecodedSound::Status::ReadError)
        return false;
    if (sound.status == DecodedSound::Status::Unreadable) {
        sound = decodeNamed(kDefaultSound);
        if (sound.status != DecodedSound::Status::Ok)
            sound.pcm = generatedTone(660, 200);
    }
    return play(std::move(sound.pcm));
}

void PulseSound::beep()
{
    play(generatedTone(880, 150));
}

bool PulseSound::play(PcmSound pcm)
{
    if (pcm.samples.empty())
        return true;
    if (m_stuck) {
        if (!m_stuck->finished())
            return true;
        m_stuck.reset();
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < m_retryAfter)
        return true;

    auto job = std::make_shared<Job>();
    const auto length = std::chrono::milliseconds(pcm.durationMs());
    job->pcm = std::move(pcm);
    try {
        std::thread([job] { job->run(); }).detach();
    } catch (const std::system_error&) {
        return true; // no thread to spare: stay silent
    }

    // The windows keep painting while the sound plays; the user's input is dropped.
    const auto stageIs = [&job](auto test) {
        return [&job, test] {
            std::lock_guard lock(job->mutex);
            return test(job->stage);
        };
    };
    const auto connectedOrFailed = stageIs([](Job::Stage stage) { return stage != Job::Stage::Connecting; });
    if (!waitUntil(connectedOrFailed, int(std::chrono::milliseconds(kConnectTimeout).count()), job->waker)) {
        m_stuck = job;
        m_retryAfter = std::chrono::steady_clock::now() + kRetryPause;
        return true;
    }
    {
        std::lock_guard lock(job->mutex);
        if (!job->connected) {
            if (isServerFailure(job->error))
                m_retryAfter = std::chrono::steady_clock::now() + kRetryPause;
            return true;
        }
    }
    const auto done = stageIs([](Job::Stage stage) { return stage == Job::Stage::Done; });
    if (!waitUntil(done, int(std::chrono::milliseconds(length + kDrainMargin).count()), job->waker)) {
        m_stuck = job;
        m_retryAfter = std::chrono::steady_clock::now() + kRetryPause;
        return false;
    }
    std::lock_guard lock(job->mutex);
    if (!job->ok && isServerFailure(job->error))
        m_retryAfter = std::chrono::steady_clock::now() + kRetryPause;
    return job->ok;
}

} // namespace vz
