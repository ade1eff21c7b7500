#include "Common/LanguageSwitcher.h"

#include <unordered_set>
#include <vector>

#include "Common/Multilanguage.h"
#include "Common/Node/NodeTraversal.h"
#include "Common/Node/NodeUserDataHelper.h"
#include "engine/ui/Button.h"

class LanguageSwitcher::Impl {
public:
    Impl() { m_AllInstances.insert(this); }
    ~Impl() { m_AllInstances.erase(this); }

    void AddByRoot(engine::Node* root) {
        NodeTraversal::TraverseAll(root, [this](engine::Node* node) {
            Register(node, m_Texts);
            Register(node, m_Buttons);
        });
    }

    void Refresh() const {
        const Multilanguage& texts = *Multilanguage::GetInstance();
        const std::string& font = m_FontNameMapping[texts.GetLanguage()];
        for (const auto& [label, item] : m_Texts) {
            if (!item.m_LangKey.empty()) label->setText(texts.GetString(item.m_LangKey, ""));
            label->setFontName(font);
        }
        for (const auto& [button, item] : m_Buttons) {
            if (!item.m_LangKey.empty()) button->setTitleText(texts.GetString(item.m_LangKey, ""));
            button->setTitleFontName(font);
        }
    }

    void Clear() {
        m_Texts.clear();
        m_Buttons.clear();
        m_Nodes.clear();
    }

    static inline std::unordered_set<Impl*> m_AllInstances;
    static inline FontMapping m_FontNameMapping;

private:
    struct Item {
        std::string m_LangKey;  ///< Empty when only the font follows the language.
    };

    /// Reads the node's marks into `item`; false when it has none.
    static bool GetLangKey(const engine::Node* node, Item& item) {
        auto marks = NodeUserDataHelper::GetKvg(node).m_Values;
        if (!marks.contains("LangKey")) return marks["FontName"] == "{Auto}";
        item.m_LangKey = marks["LangKey"];
        return true;
    }

    template <typename Widget>
    void Register(engine::Node* node, std::unordered_map<Widget*, Item>& widgets) {
        auto* widget = dynamic_cast<Widget*>(node);
        Item item;
        if (!widget || !GetLangKey(node, item)) return;
        widgets[widget] = item;
        m_Nodes.emplace_back(node);
    }

    std::unordered_map<engine::TrueTypeLabel*, Item> m_Texts;
    std::unordered_map<engine::Button*, Item> m_Buttons;
    std::vector<engine::Ref<engine::Node>> m_Nodes;
};

LanguageSwitcher::LanguageSwitcher() : m_Impl(std::make_unique<Impl>()) {}

LanguageSwitcher::~LanguageSwitcher() = default;

void LanguageSwitcher::Init(engine::Node* root) {
    Clear();
    AddByRoot(root);
}

void LanguageSwitcher::AddByRoot(engine::Node* root) {
    m_Impl->AddByRoot(root);
}

void LanguageSwitcher::Refresh() {
    m_Impl->Refresh();
}

void LanguageSwitcher::Clear() {
    m_Impl->Clear();
}

void LanguageSwitcher::RefreshAll() {
    for (const Impl* instance : Impl::m_AllInstances) instance->Refresh();
}

void LanguageSwitcher::SetLanguageFontMapping(const FontMapping& mapping) {
    Impl::m_FontNameMapping = mapping;
}

LanguageSwitcher::FontMapping& LanguageSwitcher::GetLanguageFontMapping() {
    return Impl::m_FontNameMapping;
}
