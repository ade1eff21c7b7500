#pragma once

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"
#include "layer/UiWorldMapGuideWheel.h"

/// Points a new player to the lottery. The first touch, wherever it lands, ends the hint for good
/// and still does what it was aimed at.
class UiWorldMapGuide : public engine::Node {
public:
    static UiWorldMapGuide* create() { return engine::make<UiWorldMapGuide>(); }

    void Init(engine::Node* topBar);

protected:
    ~UiWorldMapGuide() override;
    void onEnter() override;
    void onExit() override;

private:
    void Dismiss();
    void StopListening();

    engine::Node* m_NodeTiger = nullptr;
    UiWorldMapGuideWheel m_Wheel;
    /// It has a fixed priority, so it does not end with a node by itself.
    engine::Ref<engine::TouchListener> m_TouchListener;
};
