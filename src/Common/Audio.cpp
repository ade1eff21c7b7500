/*
 * Plays effects and background music by the names of a configured table. Audio passes its calls on
 * to Impl, which holds the table, the two switches and the current track, and uses the engine's
 * audio functions. SetConfig() has to come before Preload(), which goes through the table, and
 * before any playing, which looks names up in it.
 */
#include "Common/Audio.h"

#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace audio = engine::audio;

namespace {

constexpr int kSimultaneousSounds = 64;

}  // namespace

class Audio::Impl {
public:
    explicit Impl(Audio* owner) : m_Owner(owner) {}

    void SetConfig(const Config& table) { m_Config = table; }

    void Preload() {
        // Holds how many are done and the total: three entries report (1, 3), (2, 3) and (3, 3),
        // and an empty table reports nothing. The pair lives on the stack, so a listener must not
        // keep the pointer.
        std::pair<int, int> progress(0, static_cast<int>(m_Config.size()));
        for (auto& [name, item] : m_Config) {
            // The full path replaces the configured one in the table, so later playing uses the
            // path that was preloaded.
            item.m_FilePath = engine::files::assetPath(item.m_FilePath);
            audio::preload(item.m_FilePath);
            ++progress.first;
            if (m_Owner->m_OnProgress) m_Owner->m_OnProgress(this, &progress);
        }
    }

    void Play(const std::string& name) const {
        const Item* item = Find(name);
        if (!item) {
            engine::log("music :%s not find", name.c_str());
            return;
        }
        if (m_EffectEnabled) audio::playEffect(item->m_FilePath, item->m_IsLoop);
    }

    void PlayBackground(const std::string& name, bool restart) {
        const Item* item = Find(name);
        if (!item) return;

        // Asking again for the track that is playing lets it run on, unless a restart is wanted.
        const bool goesOn = !restart && name == m_CurrentBg && audio::isPlaying(m_BgAudioId);
        if (m_BgEnabled && !goesOn) {
            audio::stop(m_BgAudioId);
            m_BgAudioId = audio::playMusic(item->m_FilePath, item->m_IsLoop);
        }
        // Remembered even while music is off, so that SetBgEnabled(true) can start the track
        // chosen last. An unknown name has returned above and changes nothing.
        m_CurrentBg = name;
    }

    void SetEffectEnabled(bool on) { m_EffectEnabled = on; }
    bool GetEffectEnabled() const { return m_EffectEnabled; }

    void SetBgEnabled(bool on) {
        m_BgEnabled = on;
        if (on) {
            PlayBackground(m_CurrentBg, false);
        } else {
            audio::stop(m_BgAudioId);
        }
    }

    bool GetBgEnabled() const { return m_BgEnabled; }

private:
    const Item* Find(const std::string& name) const {
        const auto entry = m_Config.find(name);
        return entry == m_Config.end() ? nullptr : &entry->second;
    }

    // Not owned: the owner holds this object and outlives it.
    Audio* m_Owner;
    bool m_EffectEnabled = true;
    bool m_BgEnabled = true;
    Config m_Config;
    audio::SoundId m_BgAudioId = audio::kNoSound;
    std::string m_CurrentBg;
};

Audio::Audio() : m_Impl(std::make_unique<Impl>(this)) {
    audio::setEffectLimit(kSimultaneousSounds);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Audio::~Audio() = default;

void Audio::SetConfig(const Config& table) {
    m_Impl->SetConfig(table);
}

void Audio::Preload() {
    m_Impl->Preload();
}

void Audio::Play(const std::string& name) {
    m_Impl->Play(name);
}

void Audio::PlayBackground(const std::string& name, bool restart) {
    m_Impl->PlayBackground(name, restart);
}

void Audio::SetEffectEnabled(bool on) {
    m_Impl->SetEffectEnabled(on);
}

bool Audio::GetEffectEnabled() const {
    return m_Impl->GetEffectEnabled();
}

void Audio::SetBgEnabled(bool on) {
    m_Impl->SetBgEnabled(on);
}

bool Audio::GetBgEnabled() const {
    return m_Impl->GetBgEnabled();
}
