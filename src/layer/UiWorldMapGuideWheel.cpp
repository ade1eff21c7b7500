/*
 * Loads the hint, loops its timeline, and keeps a flag in the user data that tells whether it has
 * been dismissed.
 */
#include "layer/UiWorldMapGuideWheel.h"

#include "Common/Data/UserDataKv.h"
#include "engine/layout/Layout.h"
#include "engine/ui/Widget.h"
#include "services/PUI.h"

namespace {

constexpr std::string_view kLayout = "orvelane/cs/secenes/WorldMap/guide/wheel/wheel.csb";
constexpr const char* kShownKey = "GuideWorldMapWheel";

}  // namespace

void UiWorldMapGuideWheel::Create() {
    m_Root = engine::loadLayout(kLayout);
    // A layout that fails to load leaves the root null.
    if (!m_Root) return;
    PUI::of_loop_timeline(m_Root, kLayout, "Show");

    // Disabled, so that touches reach the lottery button under it.
    auto* const region = NodeFind::Require<engine::Widget>(m_Root, "ClickRegion");
    region->setOnClick({});
    region->setEnabled(false);
}

bool UiWorldMapGuideWheel::IsShown() {
    return UserDataKv::GetInstance()->GetString(kShownKey) == "true";
}

void UiWorldMapGuideWheel::MarkShown() {
    // IsShown compares with exactly this text, so any other stored value counts as not shown.
    UserDataKv::GetInstance()->SetString(kShownKey, "true");
    UserDataKv::GetInstance()->Save();
}
