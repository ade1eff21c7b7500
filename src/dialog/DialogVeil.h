#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

/// The dimming of a dialog or window that leaves for another, kept on the screen until the next
/// one is as dark, so that the screen behind them does not brighten in between.
///
///     DialogVeil::hold(leaving, layer);    // before it closes or hides
///     ...                                  // at once, or after a short pause
///     DialogVeil::pass_on(layer, coming);  // once the next one has opened
///
/// A veil that nothing takes fades, as a dialog's dimming does when it closes.
class DialogVeil : public engine::Node {
public:
    /// Takes the dimming out of `leaving`, which then closes or hides without it, and keeps it on
    /// `holder`, just behind the child of `holder` that holds `leaving`. Nothing happens when
    /// `leaving` shows no dimming.
    static void hold(engine::Node* leaving, engine::Node* holder);
    /// Lets `coming` open on the veil that `holder` keeps: its own dimming shows once it is as
    /// dark and what left has gone.
    static void pass_on(engine::Node* holder, engine::Node* coming);

    DialogVeil(engine::Node* leaving, engine::Node* dimming);

protected:
    bool init() override;

private:
    /// Fades unless the next one comes in time.
    void wait();
    bool stands_in_for(engine::Node* leaving) const;
    void wait_for_next(engine::Node* leaving);
    void take_over(engine::Node* dimming);
    void follow();
    void fade();

    engine::Ref<engine::Node> leaving_;
    engine::Ref<engine::Node> dimming_;
    /// The next one's own dimming, hidden meanwhile.
    engine::Ref<engine::Node> successor_;
    int successor_opacity_ = 0;
};
