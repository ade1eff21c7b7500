#pragma once

#include "Common/Window/UiBaseWindow.h"
#include "engine/layout/Timeline.h"

/// A window that opens and closes with its layout's own animations. The object outlives its
/// closing, so the handlers of its widgets stay safe while the last frames play.
class UiBaseAnimatedShow : public UiBaseWindow {
public:
    void Show() override;
    void Detach() override;
    void OnClickClose() override;

protected:
    /// Null before `Show` and after `Detach`.
    engine::Ref<engine::Timeline> m_Timeline;
    std::string m_ShowAnimName = "Show";
    std::string m_CloseAnimName = "Close";
};
