#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "Common/Node/NodeFind.h"
#include "engine/scene/Node.h"

/// A window made from a layout file, with a close button. It is no node itself: it holds the
/// layout's root and hands it to the running scene.
class UiBaseWindow {
public:
    /// The one way to open a window.
    template <class T>
    static T* CreateAndShow() {
        T* const window = new T;
        static_cast<UiBaseWindow*>(window)->Create();
        static_cast<UiBaseWindow*>(window)->Show();
        m_Instances.insert(window);
        return window;
    }

    UiBaseWindow() = default;
    UiBaseWindow(const UiBaseWindow&) = delete;
    UiBaseWindow& operator=(const UiBaseWindow&) = delete;
    virtual ~UiBaseWindow() = default;

    /// Loads the layout, once, and runs `Init`. Without its layout a window does nothing.
    virtual void Create();
    /// Binds the close button. An override calls this first, then wires its own widgets.
    virtual void Init();
    virtual void Show();
    /// Lets go of the root, which stays wherever it is in the scene.
    virtual void Detach();
    /// Closes at once, and deletes a window that `CreateAndShow` opened.
    virtual void OnClickClose();

    /// Null before `Create` and after `Detach`.
    engine::Node* GetRoot() const { return m_Root; }
    void SetOpacityModifyRGB(bool on);

    /// The highest z order among the running scene's children.
    static int GetCurrentSceneMaxLocalZOrder();
    /// Centres the node and puts it on top of the running scene, adding it there if need be.
    static void SetMaxZOrderInCurrentScene(engine::Node* node);

    /// The windows that `CreateAndShow` opened and that have not been deleted since.
    static std::unordered_set<UiBaseWindow*>& m_Instances;

protected:
    /// A node that the window's layout has to have.
    template <class T = engine::Node>
    T* Require(std::string_view name) const {
        return NodeFind::Require<T>(m_Root, name);
    }

    void PlayCloseSound() const;
    /// Detaches, and deletes a window that `CreateAndShow` opened.
    void Dispose();

    engine::Ref<engine::Node> m_Root;
    std::string m_CsbPath;
    std::string m_CloseButtonName = "btnClose";
    std::string m_CloseSound = "ClosePage";
};
