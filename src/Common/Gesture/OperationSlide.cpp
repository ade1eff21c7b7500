#include "Common/Gesture/OperationSlide.h"

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"

using namespace engine;

namespace {

constexpr size_t kTrackLength = 5;
constexpr double kSlowestSlide = 600;
/// A slide goes as far as the finger would have gone in this time.
constexpr double kReachSeconds = 0.5;
constexpr float kMeanSlideSpeed = 500;

}  // namespace

void OperationSlide::AddTrack(const Vec2& touch) {
    m_TrackPoints.push_back(touch);
    m_TrackTimes.push_back(engine::clock::now());
    if (m_TrackPoints.size() > kTrackLength) {
        m_TrackPoints.pop_front();
        m_TrackTimes.pop_front();
    }
}

void OperationSlide::ClearTrack() {
    m_TrackPoints.clear();
    m_TrackTimes.clear();
}

double OperationSlide::TrackSpeed() const {
    double path = 0;
    for (size_t i = 1; i < m_TrackPoints.size(); ++i) {
        path += distance(m_TrackPoints[i - 1], m_TrackPoints[i]);
    }
    const double elapsed = m_TrackTimes.back() - m_TrackTimes.front();
    return elapsed > 0 ? path / elapsed : 0;
}

void OperationSlide::StartSlide() {
    if (m_TrackPoints.size() < 2) return;
    const double speed = TrackSpeed();
    if (speed < kSlowestSlide) {
        ClearTrack();
        return;
    }

    const Vec2 direction = (m_TrackPoints.back() - m_TrackPoints.front()).normalized();
    const Vec2 way = direction * static_cast<float>(speed * kReachSeconds);
    StopSlide();
    m_SlideAction =
        m_Node->run(sequence(easeExponentialOut(moveBy(way.length() / kMeanSlideSpeed, way)),
                             call([this] { OnFinished(); })));
}

void OperationSlide::StopSlide() {
    if (m_SlideAction && m_SlideAction->target()) m_Node->stopAction(m_SlideAction);
    m_SlideAction = nullptr;
}

void OperationSlide::OnFinished() {
    m_SlideAction = nullptr;
    if (m_OnFinished) m_OnFinished(this, nullptr);
}
