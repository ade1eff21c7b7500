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
/// Where the next one opens in another scene, the veil goes with the change of scene:
///
///     DialogVeil::hold_for_next_scene(leaving);  // before it closes
///     DialogVeil::carry(old_scene, new_layer);    // once the next scene is built
///     ...
///     DialogVeil::pass_on(new_layer, coming);
///
/// It assumes that the next one opens within a second of the hold, and that its dimming is as
/// dark within a second of the pass-on: longer than any pause between two dialogs of the game,
/// the longest being the half seconds before the VIP gift follows the sign-in calendar and before
/// a level shows its goals. A veil that waits longer fades, as a dialog's dimming does when it
/// closes, and so does one that nothing takes.
class DialogVeil : public engine::Node {
public:
    /// Takes the dimming out of `leaving`, which then closes or hides without it, and keeps it on
    /// `holder`, just behind the child of `holder` that holds `leaving`. Nothing happens when
    /// `leaving` shows no dimming.
    static void hold(engine::Node* leaving, engine::Node* holder);
    /// Lets `coming` open on the veil that `holder` keeps: its own dimming shows once it is as
    /// dark and what left has gone.
    static void pass_on(engine::Node* holder, engine::Node* coming);
    /// As `hold`, for a `leaving` whose scene is to be replaced: the veil waits on that scene for
    /// `carry`, and shows nowhere meanwhile, since a scene that is left is drawn no more.
    static void hold_for_next_scene(engine::Node* leaving);
    /// Moves the veil that the scene `left` keeps for the next one onto `holder`, a layer of the
    /// scene that replaces it, in front of all that `holder` holds so far.
    static void carry(engine::Node* left, engine::Node* holder);

    DialogVeil(engine::Node* leaving, engine::Node* dimming);

protected:
    bool init() override;

private:
    /// Takes `dimming` out of `leaving` and keeps it, where it shows now, on `holder` at `z`.
    static void keep(engine::Node* leaving, engine::Node* dimming, engine::Node* holder, int z);
    /// The dimming of `leaving` when it shows, or null.
    static engine::Node* dimming_of(engine::Node* leaving);
    /// Lays the dimming out so that its middle lies at `world_middle`.
    void lay_out(engine::Vec2 world_middle);
    engine::Vec2 world_middle() const;
    /// Moves to `holder` at `z` and keeps the dimming where it shows.
    void move_to(engine::Node* holder, int z);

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
