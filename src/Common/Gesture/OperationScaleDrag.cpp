#include "Common/Gesture/OperationScaleDrag.h"

#include "Common/Gesture/OperationDrag.h"
#include "Common/Gesture/OperationScale.h"
#include "Common/Gesture/OperationSlide.h"
#include "engine/scene/Director.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kTapRadius = 20;
constexpr const char* kSlideCheck = "CheckSlide";

}  // namespace

class OperationScaleDrag::Impl : public engine::Node {
public:
    static Impl* create(OperationScaleDrag* owner) { return engine::make<Impl>(owner); }

    explicit Impl(OperationScaleDrag* owner) : m_Owner(owner) {
        m_Scale.SetMinScale(1);
        m_Scale.SetMaxScale(2);
        m_Slide.m_OnFinished = [this](void*, void*) { unschedule(kSlideCheck); };
    }

    void SetNode(Node* content) {
        m_Node = content;
        m_Scale.SetNode(content);
        m_Drag.SetNode(content);
        m_Slide.SetNode(content);
    }

    void onTouchesBegan(const Touches& touches) {
        if (touches.size() == 1) {
            m_State = State::Idle;
            m_TouchBeginPoint = touches[0].location;
            BeginDrags(m_TouchBeginPoint);
        } else if (touches.size() > 1) {
            m_Scale.Begin(touches[0].startLocation, touches[1].startLocation);
        }
        EndSlide();
    }

    void onTouchesMoved(const Touches& touches) {
        if (touches.size() == 1) {
            if (m_State == State::Scaling) {
                BeginDrags(touches[0].location);
            } else {
                Drag(touches[0].location);
            }
            m_State = State::Dragging;
        } else if (touches.size() > 1 && m_ScaleEnabled) {
            Pinch(touches[0].location, touches[1].location);
            m_State = State::Scaling;
        }
    }

    void onTouchesEnded(const Touches& touches) {
        if (touches.size() != 1) return;
        Vec2 touch = touches[0].location;
        if (m_State == State::Dragging && m_SlideEnabled) BeginSlide(touch);

        const bool isTap = (m_TouchBeginPoint - touch).lengthSquared() <= kTapRadius * kTapRadius;
        if (isTap && m_Owner->m_OnClick) m_Owner->m_OnClick(this, &touch);
    }

    OperationScale m_Scale;
    std::vector<OperationDrag> m_Drags;
    Rect m_ContentRect{-360, 0, 720, 1280};
    bool m_SlideEnabled = false;
    bool m_ScaleEnabled = false;

private:
    enum class State { Idle, Dragging, Scaling };

    Rect ContentInWorld() const {
        const Vec2 anchor = m_Node->anchorInPoints();
        return Rect::spanning(
            m_Node->toWorld(anchor + m_ContentRect.origin),
            m_Node->toWorld(anchor + Vec2(m_ContentRect.maxX(), m_ContentRect.maxY())));
    }

    /// Whether the content leaves part of the screen uncovered.
    bool IsOutOfScreen() const {
        const engine::Size screen = engine::director().visibleSize();
        const Rect content = ContentInWorld();
        return !content.contains({0, 0}) || !content.contains({screen.width, screen.height});
    }

    /// Closes the gaps that a zoom has opened.
    void FixNodePosition() {
        const auto shift = [](float low, float high, float screen) {
            if (low > 0) return -low;
            return high < screen ? screen - high : 0;
        };
        const engine::Size screen = engine::director().visibleSize();
        const Rect content = ContentInWorld();
        m_Node->setPosition(m_Node->position() +
                            Vec2(shift(content.minX(), content.maxX(), screen.width),
                                 shift(content.minY(), content.maxY(), screen.height)));
    }

    void BeginDrags(Vec2 touch) {
        m_Drag.Begin(touch);
        for (OperationDrag& follower : m_Drags) follower.Begin(touch);
    }

    /// The part of the move that would open a gap is dropped.
    void Drag(Vec2 touch) {
        const Vec2 last = m_Drag.GetDragPoint();
        for (const Vec2 point : {touch, Vec2(last.x, touch.y), Vec2(touch.x, last.y), last}) {
            m_Drag.Drag(point);
            if (!IsOutOfScreen()) break;
        }
        const Vec2 reached = m_Drag.GetDragPoint();
        for (OperationDrag& follower : m_Drags) follower.Drag(reached);
        if (reached != touch) BeginDrags(touch);
        m_Slide.AddTrack(touch);
    }

    /// At a limit the pinch starts anew from where the fingers are.
    void Pinch(Vec2 a, Vec2 b) {
        if (m_State == State::Scaling && m_Scale.Scale(a, b)) {
            FixNodePosition();
        } else {
            m_Scale.Begin(a, b);
        }
    }

    void BeginSlide(Vec2 touch) {
        m_Slide.AddTrack(touch);
        m_Slide.StartSlide();
        m_Slide.ClearTrack();
        schedule(kSlideCheck, 0, [this](float) { CheckSlide(); });
        m_LastPosition = m_Node->position();
    }

    void CheckSlide() {
        if (IsOutOfScreen()) {
            m_Node->setPosition(m_LastPosition);
            EndSlide();
        } else {
            m_LastPosition = m_Node->position();
        }
    }

    void EndSlide() {
        m_Slide.StopSlide();
        unschedule(kSlideCheck);
    }

    OperationScaleDrag* m_Owner;
    Node* m_Node = nullptr;
    OperationDrag m_Drag;
    OperationSlide m_Slide;
    State m_State = State::Idle;
    Vec2 m_TouchBeginPoint;
    /// Where the sliding content last covered the screen.
    Vec2 m_LastPosition;
};

OperationScaleDrag::OperationScaleDrag() : m_Impl(Impl::create(this)) {
    addChild(m_Impl);
}

void OperationScaleDrag::SetNode(engine::Node* content) {
    m_Impl->SetNode(content);
}

void OperationScaleDrag::SetNodes(const std::unordered_map<engine::Node*, float>& followers) {
    for (const auto& [node, factor] : followers) {
        OperationDrag& drag = m_Impl->m_Drags.emplace_back();
        drag.SetNode(node);
        drag.SetScale(factor);
    }
}

void OperationScaleDrag::SetContentRect(const Rect& rect) {
    m_Impl->m_ContentRect = rect;
}

void OperationScaleDrag::SetMaxScale(float scale) {
    m_Impl->m_Scale.SetMaxScale(scale);
}

void OperationScaleDrag::SetMinScale(float scale) {
    m_Impl->m_Scale.SetMinScale(scale);
}

void OperationScaleDrag::SetSlideEnabled(bool enabled) {
    m_Impl->m_SlideEnabled = enabled;
}

void OperationScaleDrag::SetScaleEnabled(bool enabled) {
    m_Impl->m_ScaleEnabled = enabled;
}

void OperationScaleDrag::onTouchesBegan(const Touches& touches) {
    m_Impl->onTouchesBegan(touches);
}

void OperationScaleDrag::onTouchesMoved(const Touches& touches) {
    m_Impl->onTouchesMoved(touches);
}

void OperationScaleDrag::onTouchesEnded(const Touches& touches) {
    m_Impl->onTouchesEnded(touches);
}
