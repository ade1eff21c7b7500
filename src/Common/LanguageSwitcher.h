#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class Node;
}

/// Keeps a screen's labels and buttons in the current language. A layout marks them in their
/// custom-property text: "LangKey" names the text, and "FontName" = "{Auto}" asks for the font
/// alone.
class LanguageSwitcher {
public:
    /// Language name to font name.
    using FontMapping = std::unordered_map<std::string, std::string>;

    LanguageSwitcher();
    ~LanguageSwitcher();

    /// Forgets the earlier widgets, then registers those under `root`.
    void Init(engine::Node* root);

    /// Registers the marked widgets under `root` and keeps them alive until they are forgotten.
    void AddByRoot(engine::Node* root);

    /// Gives the widgets the current language's texts and font; a text that it lacks is empty.
    void Refresh();

    void Clear();

    /// Refreshes every switcher there is.
    static void RefreshAll();

    static void SetLanguageFontMapping(const FontMapping& mapping);
    static FontMapping& GetLanguageFontMapping();

private:
    class Impl;
    std::unique_ptr<Impl> m_Impl;
};
