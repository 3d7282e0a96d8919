/*
 * Plays the engine's voices through OpenAL. Start finds or makes a buffer for the clip, works out
 * gain and direction from the voice settings and the stored listener, then claims a source from a
 * fixed pool; Update recomputes the same values for a voice that still holds one. A source is
 * either in free_ or held by one entry of voices_, and Release moves it back. If no device opens,
 * context_ stays null, Start does nothing and voices_ stays empty, so the other voice calls find
 * nothing to act on.
 */
#include "host/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "host/audio/wav_file.h"

namespace Host {

using Engine::Log;
using Engine::Vector3;

namespace {

/// Holds back what the sound library and the system's sound layers print
/// while looking for a device: a machine with no sound card gets one line.
class QuietStandardError {
public:
    QuietStandardError() {
        // Flushing before the switch sends text already buffered to the real stderr. The
        // destructor flushes before switching back, so text buffered meanwhile goes to /dev/null.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

OpenAlOutput::OpenAlOutput(const char* device, int maxVoices) {
    {
        QuietStandardError quiet;
        device_ = alcOpenDevice(device);
        if (device_) context_ = alcCreateContext(device_, nullptr);
    }
    if (!context_ || !alcMakeContextCurrent(context_)) {
        Log::Warning("sound: no audio device could be opened, so the game plays silently");
        if (context_) alcDestroyContext(context_);
        if (device_) alcCloseDevice(device_);
        context_ = nullptr;
        device_ = nullptr;
        return;
    }
    // Distance fades are worked out here, so that a source can be partly placed.
    alDistanceModel(AL_NONE);
    // maxVoices is an upper limit: the pool ends at the first source the driver refuses.
    for (int i = 0; i < maxVoices; ++i) {
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) break;
        // Positions are relative to the listener, so the OpenAL listener itself is never moved.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        sources_.push_back(s);
    }
    // Reversed because TakeSource pops from the back, which hands out the first source created
    // first.
    free_.assign(sources_.rbegin(), sources_.rend());
}

OpenAlOutput::~OpenAlOutput() {
    if (!context_) return;
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source.
    for (ALuint s : sources_) alSourceStop(s);
    alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    for (auto& [file, b] : fileBuffers_)
        if (b) alDeleteBuffers(1, &b);
    for (auto& [clip, b] : madeBuffers_)
        if (b) alDeleteBuffers(1, &b);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Converts float samples to 16-bit PCM and returns 0 when no buffer can be made. Clamping keeps
// loud samples from overflowing: 0.5 becomes 16384, and 1.0 and 2.0 both become 32767.
unsigned OpenAlOutput::MakeBuffer(const std::vector<float>& samples, int frequency, int channels) {
    if (samples.empty() || frequency <= 0 || (channels != 1 && channels != 2)) return 0;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        return 0;
    }
    return b;
}

// Clips with a file share one buffer per file name; clips without one are keyed by the clip
// object. A result of 0 is cached too, so a clip that failed is not tried again on each Start.
unsigned OpenAlOutput::BufferFor(const Engine::AudioClip& clip) {
    if (clip.File().empty()) {
        Engine::Ref<Engine::AudioClip> key(const_cast<Engine::AudioClip*>(&clip));
        auto it = madeBuffers_.find(key);
        if (it == madeBuffers_.end()) {
            DropUnusedBuffers();
            it = madeBuffers_.emplace(key, MakeBuffer(clip.Samples(), clip.Frequency(), clip.Channels())).first;
        }
        return it->second;
    }
    auto it = fileBuffers_.find(clip.File());
    if (it != fileBuffers_.end()) return it->second;
    WavData wav;
    std::string error;
    unsigned b = 0;
    if (!ReadWav(Engine::ContentLibrary::Get().Folder() / clip.File(), wav, error))
        Log::Error("{}: {}", clip.Name(), error);
    else if (!(b = MakeBuffer(wav.samples, wav.frequency, wav.channels)))
        Log::Error("{}: {} channels cannot be played", clip.Name(), wav.channels);
    fileBuffers_.emplace(clip.File(), b);  // a failure is reported once
    return b;
}

// Deletes the buffer of a made clip once its key no longer yields a clip, but keeps it while a
// voice still uses it, because OpenAL cannot delete an attached buffer.
void OpenAlOutput::DropUnusedBuffers() {
    std::erase_if(madeBuffers_, [&](auto& entry) {
        if (entry.first.Get()) return false;
        bool used =
            std::any_of(voices_.begin(), voices_.end(), [&](auto& v) { return v.second.buffer == entry.second; });
        if (used) return false;
        if (entry.second) alDeleteBuffers(1, &entry.second);
        return true;
    });
}

// Returns a free source, or takes one from the quietest voice if that is strictly quieter than
// gain; 0 means none. With voices at 0.2 and 0.5, a new one at 0.3 replaces the first, while one
// at 0.2 is refused.
unsigned OpenAlOutput::TakeSource(float gain) {
    if (free_.empty()) {
        // Sources that ran out before the engine's clock did are free again.
        for (auto it = voices_.begin(); it != voices_.end();) {
            ALint state = 0;
            alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED)
                Release(it++);
            else
                ++it;
        }
    }
    if (free_.empty()) {
        auto quietest = std::min_element(voices_.begin(), voices_.end(),
                                         [](auto& a, auto& b) { return a.second.gain < b.second.gain; });
        if (quietest == voices_.end() || quietest->second.gain >= gain) return 0;
        Release(quietest);
    }
    unsigned s = free_.back();
    free_.pop_back();
    return s;
}

void OpenAlOutput::Release(std::map<uint64_t, Voice>::iterator it) {
    alSourceStop(it->second.source);
    // Detaching the buffer lets it be deleted later.
    alSourcei(it->second.source, AL_BUFFER, 0);
    free_.push_back(it->second.source);
    voices_.erase(it);
}

float OpenAlOutput::GainOf(const Engine::VoiceSettings& s, Vector3* placeOut) const {
    float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
    float gain = s.volume;
    Vector3 place{0};
    if (blend > 0) {
        // Where the source is as the listener hears it (+X right, +Y up, +Z ahead).
        Vector3 local = glm::conjugate(listenerRotation_) * (s.position - listenerPosition_);
        float distance = glm::length(local);
        float near = std::max(s.minDistance, 1e-3f);
        float far = std::max(s.maxDistance, near);
        // Full volume up to near, then near / distance, levelling off at far. With near 2 and far
        // 50, distance 10 gives 0.2 and distance 100 stays at 0.04.
        float fade = distance <= near ? 1.0f : near / std::min(distance, far);
        gain *= 1 - blend + blend * fade;
        if (distance > 1e-4f) {
            Vector3 ahead{0, 0, 1};
            // Blends from straight ahead to the true direction: at blend 0.5, a sound directly to
            // the right ends up 45 degrees right. If the two cancel out, place stays at zero, on
            // the listener.
            Vector3 direction = (1 - blend) * ahead + blend * (local / distance);
            float length = glm::length(direction);
            if (length > 1e-4f) place = direction / length;
        }
    }
    if (placeOut) *placeOut = place;
    return std::max(gain, 0.0f);
}

void OpenAlOutput::Apply(unsigned source, const Engine::VoiceSettings& s, float gain, Vector3 place) const {
    alSourcef(source, AL_GAIN, gain);
    // OpenAL needs a positive pitch, so -1 plays as 1, and 0 as 1/64.
    alSourcef(source, AL_PITCH, std::clamp(std::fabs(s.pitch), 1.0f / 64, 8.0f));
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    alSource3f(source, AL_POSITION, place.x, place.y, -place.z);  // OpenAL looks down -Z
}

void OpenAlOutput::Start(uint64_t voice, const Engine::AudioClip& clip, float time,
                         const Engine::VoiceSettings& settings) {
    if (!context_) return;
    if (auto it = voices_.find(voice); it != voices_.end()) Release(it);
    // The buffer comes before the source, so a clip that cannot play takes no source from another
    // voice.
    unsigned buffer = BufferFor(clip);
    if (!buffer) return;
    Vector3 place;
    float gain = GainOf(settings, &place);
    unsigned source = TakeSource(gain);
    if (!source) return;  // every source is busy with a louder voice: this one goes unheard
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(source, settings, gain, place);
    if (time > 0) alSourcef(source, AL_SEC_OFFSET, time);
    alSourcePlay(source);
    voices_[voice] = {source, buffer, gain};
}

// Does nothing for a voice that has lost its source; only another Start makes it heard again.
void OpenAlOutput::Update(uint64_t voice, const Engine::VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Vector3 place;
    it->second.gain = GainOf(settings, &place);
    Apply(it->second.source, settings, it->second.gain, place);
}

void OpenAlOutput::SetPaused(uint64_t voice, bool paused) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (paused) {
        alSourcePause(it->second.source);
        return;
    }
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    // Only a paused source is resumed, because playing one that is running or stopped would
    // restart it from the beginning.
    if (state == AL_PAUSED) alSourcePlay(it->second.source);
}

void OpenAlOutput::Stop(uint64_t voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) Release(it);
}

// Only stores the values: voices already playing keep their gain and direction until their next
// Update.
void OpenAlOutput::SetListener(const Vector3& position, const Engine::Quaternion& rotation) {
    listenerPosition_ = position;
    listenerRotation_ = rotation;
}

}  // namespace Host
