/*
 * Keeps the playing state of sounds in the engine and mirrors it to the host's output when there
 * is one. Sources and listeners join the AudioSystem when enabled and leave when disabled. In the
 * Input phase the system advances each source's time, which is what ends a sound; in the Draw
 * phase it passes the listener and the current settings of each voice to the output. Starting,
 * pausing and stopping reach the output at once, and each start takes a new voice id.
 */
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// ---- clip ---------------------------------------------------------------------

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Name("Engine.AudioClip").Base<Asset>();
    type.Field("length", &AudioClip::length_)
        .Field("frequency", &AudioClip::frequency_)
        .Field("channels", &AudioClip::channels_)
        .Field("file", &AudioClip::file_);
}

void AudioClip::SetSamples(std::vector<float> samples, int frequency, int channels) {
    samples_ = std::move(samples);
    frequency_ = frequency > 0 ? frequency : 44100;
    channels_ = channels > 0 ? channels : 1;
    // Needs the channel count and frequency set above, both forced positive so neither division is
    // by zero. 88200 samples at 44100 with 2 channels last 1 second; the integer division drops an
    // incomplete last frame.
    length_ = static_cast<float>(samples_.size() / channels_) / static_cast<float>(frequency_);
}

void AudioClip::OnLoaded() {
    if (file_.empty()) return;
    // The overload taking an error code does not throw for a file system failure; a failed check
    // is logged like an absent file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(ContentLibrary::Get().Folder() / file_, error))
        Log::Error("{}: the sound {} is not in the content folder", Name(), file_);
}

// ---- listener -------------------------------------------------------------------

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Name("Engine.AudioListener").Base<Component>();
}
void AudioListener::OnEnabled() {
    AudioSystem::Get().Add(*this);
}
void AudioListener::OnDisabled() {
    // Find rather than Get, since there may be no current runtime or audio system by now, and then
    // there is no list to leave.
    if (AudioSystem* s = AudioSystem::Find()) s->Remove(*this);
}

// ---- source -----------------------------------------------------------------------

namespace {
AudioOutput* OutputOf() {
    AudioSystem* s = AudioSystem::Find();
    return s ? s->Output() : nullptr;
}
float MasterVolume() {
    AudioSystem* s = AudioSystem::Find();
    return s ? s->MasterVolume() : 1.0f;
}
}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Name("Engine.AudioSource").Base<Component>();
    type.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("loop", &AudioSource::loop_)
        .Field("mute", &AudioSource::mute_)
        .Field("spatialBlend", &AudioSource::spatialBlend_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Field("minDistance", &AudioSource::minDistance_)
        .Field("maxDistance", &AudioSource::maxDistance_);
}

void AudioSource::OnEnabled() {
    AudioSystem::Get().Add(*this);
    // Checked at each enabling, so a source switched off and on again starts its clip from the
    // beginning.
    if (playOnAwake_) Play();
}

void AudioSource::OnDisabled() {
    // Voices are stopped before the source leaves the system, because after that neither Advance
    // nor Refresh reaches it from there.
    Stop();
    if (AudioSystem* s = AudioSystem::Find()) s->Remove(*this);
}

VoiceSettings AudioSource::Settings(float volumeScale, bool loop) const {
    VoiceSettings v;
    // Mute sends a volume of zero instead of stopping the voice, so time keeps moving and unmuting
    // resumes in place. Otherwise the factors multiply: 0.5 * 0.5 * 0.8 gives 0.2.
    v.volume = mute_ ? 0.0f : volume_ * volumeScale * MasterVolume();
    v.pitch = pitch_;
    v.loop = loop;
    v.spatialBlend = spatialBlend_;
    v.position = GetTransform().Position();
    v.minDistance = minDistance_;
    v.maxDistance = maxDistance_;
    return v;
}

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the clip already held is a no-op, so it neither restarts nor stops the sound.
    if (clip_ == Ref<AudioClip>(clip)) return;
    if (playing_) {
        playing_ = paused_ = false;
        if (AudioOutput* out = OutputOf()) out->Stop(voice_);
    }
    clip_ = clip;
    time_ = 0;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("{}: a disabled sound source cannot play", GetObject().Name());
        return;
    }
    AudioClip* clip = clip_.Get();
    AudioOutput* out = OutputOf();
    // Must come before voice_ is overwritten below, or the old voice could no longer be stopped.
    // It also runs when there is no clip, so Play then silences what was playing.
    if (playing_ && out) out->Stop(voice_);
    playing_ = paused_ = false;
    time_ = 0;
    if (!clip) return;
    playing_ = true;
    voice_ = AudioSystem::Get().NextVoice();
    if (out) out->Start(voice_, *clip, 0, Settings(1, loop_));
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("{}: a disabled sound source cannot play", GetObject().Name());
        return;
    }
    OneShot shot{AudioSystem::Get().NextVoice(), clip, 0, volumeScale};
    if (AudioOutput* out = OutputOf()) out->Start(shot.voice, *clip, 0, Settings(volumeScale, false));
    // Recorded even without an output, so that IsPlaying and the timing do not depend on one.
    oneShots_.push_back(shot);
}

void AudioSource::Stop() {
    AudioOutput* out = OutputOf();
    if (playing_ && out) out->Stop(voice_);
    for (const OneShot& s : oneShots_)
        if (out) out->Stop(s.voice);
    oneShots_.clear();
    playing_ = paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    // With nothing sounding, paused_ stays false, so a pause cannot be set ahead of a sound.
    if (paused_ || (!playing_ && oneShots_.empty())) return;
    paused_ = true;
    if (AudioOutput* out = OutputOf()) {
        if (playing_) out->SetPaused(voice_, true);
        for (const OneShot& s : oneShots_) out->SetPaused(s.voice, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioOutput* out = OutputOf()) {
        if (playing_) out->SetPaused(voice_, false);
        for (const OneShot& s : oneShots_) out->SetPaused(s.voice, false);
    }
}

bool AudioSource::IsPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    AudioClip* clip = clip_.Get();
    time_ = Maths::Clamp(seconds, 0, clip ? clip->Length() : 0.0f);
}

// Moves time on and tells whether the sound is still going. With length 2, time 1.9 and step 0.3,
// a loop wraps from 2.2 to 0.2; fmod also copes with a step spanning several lengths. A zero
// length ends even a looping sound, which avoids fmod by zero.
bool AudioSource::Run(float& time, float length, float step, bool loop) {
    time += step;
    if (time < length) return true;
    if (loop && length > 0) {
        time = std::fmod(time, length);
        return true;
    }
    return false;
}

void AudioSource::Advance(float deltaTime) {
    if (paused_) return;
    AudioOutput* out = OutputOf();
    // A negative pitch uses up time at the same rate as a positive one: pitch -2 over 0.016 s
    // counts 0.032 s. At pitch 0 time stands still, so a clip that has time left does not end by
    // itself.
    float step = deltaTime * std::fabs(pitch_);
    if (playing_) {
        AudioClip* clip = clip_.Get();
        if (!clip || !Run(time_, clip->Length(), step, loop_)) {
            playing_ = false;
            time_ = 0;
            if (out) out->Stop(voice_);
        }
    }
    // The predicate also does the advancing: it moves each one-shot's time on, and returns true to
    // drop those that ran out or whose clip is gone.
    std::erase_if(oneShots_, [&](OneShot& s) {
        AudioClip* clip = s.clip.Get();
        if (clip && Run(s.time, clip->Length(), step, false)) return false;
        if (out) out->Stop(s.voice);
        return true;
    });
}

void AudioSource::Refresh(AudioOutput& output) const {
    // Settings changed during a pause reach the output at the first Refresh after it.
    if (paused_) return;
    if (playing_) output.Update(voice_, Settings(1, loop_));
    for (const OneShot& s : oneShots_) output.Update(s.voice, Settings(s.volumeScale, false));
}

// ---- system --------------------------------------------------------------------------

AudioSystem* AudioSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetStorage().Find<AudioSystem>() : nullptr;
}

void AudioSystem::Attach(Runtime& runtime) {
    // Registered for two phases; RunPhase tells them apart by its argument.
    runtime.AddSystem(Phase::Input, *this);
    runtime.AddSystem(Phase::Draw, *this);
}

void AudioSystem::RunPhase(Phase phase) {
    // A copy, so a source joining or leaving during the loop cannot invalidate the iteration. The
    // null checks below skip sources whose Ref no longer resolves.
    std::vector<Ref<AudioSource>> list(sources_.begin(), sources_.end());
    if (phase == Phase::Input) {
        float dt = Time::UnscaledDelta();
        for (auto& ref : list)
            if (AudioSource* s = ref.Get()) s->Advance(dt);
        return;
    }
    if (!output_) return;
    if (AudioListener* l = Listener()) output_->SetListener(l->GetTransform().Position(), l->GetTransform().Rotation());
    for (auto& ref : list)
        if (AudioSource* s = ref.Get()) s->Refresh(*output_);
}

}  // namespace Engine
