#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "Common/Singleton.h"

/// Plays effects and music by their names in the sound table, each behind a switch of its own.
class Audio : public Singleton<Audio> {
public:
    /// One record of the sound table.
    struct Item {
        std::string m_Name;
        /// The full path once the table is preloaded.
        std::string m_FilePath;
        bool m_IsLoop = false;
        bool m_IsBackground = false;
    };

    using Config = std::unordered_map<std::string, Item>;

    Audio();
    ~Audio();

    void SetConfig(const Config& table);
    void Preload();

    /// Plays an effect; a name that the table lacks is logged.
    void Play(const std::string& name);

    /// Makes `name` the current track. Without `restart` it goes on if it is playing already.
    void PlayBackground(const std::string& name, bool restart);

    /// Effects that are playing go on.
    void SetEffectEnabled(bool on);
    bool GetEffectEnabled() const;

    /// Switching on plays the current track, also one that was chosen while the switch was off.
    void SetBgEnabled(bool on);
    bool GetBgEnabled() const;

    /// Called after each preloaded file; `progress` is a `std::pair<int, int>` of done and total.
    std::function<void(void* sender, void* progress)> m_OnProgress;

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};
