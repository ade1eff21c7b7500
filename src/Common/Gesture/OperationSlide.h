#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Node.h"

/// Lets a node glide on after a drag that was released fast enough.
class OperationSlide {
public:
    OperationSlide() = default;
    OperationSlide(const OperationSlide&) = delete;
    OperationSlide& operator=(const OperationSlide&) = delete;
    ~OperationSlide() { StopSlide(); }

    void SetNode(engine::Node* node) { m_Node = node; }

    /// Notes where the finger is now. Only the last few points count.
    void AddTrack(const engine::Vec2& touch);
    void ClearTrack();

    void StartSlide();
    void StopSlide();
    void OnFinished();

    /// Called with this slide and null when it has run to its end.
    std::function<void(void* sender, void* unused)> m_OnFinished;

private:
    /// In points a second; 0 for a track that took no time.
    double TrackSpeed() const;

    std::deque<engine::Vec2> m_TrackPoints;
    std::deque<double> m_TrackTimes;
    engine::Node* m_Node = nullptr;
    engine::Ref<engine::Action> m_SlideAction;
};
