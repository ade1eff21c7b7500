#pragma once

#include "engine/ui/NineSlice.h"

namespace engine {

/// A bar that fills from the left, anchored at its centre. Its picture is cut off at the percentage
/// or, if it has insets, stretched to it.
class LoadingBar : public Node {
public:
    static LoadingBar* create(const SpriteFrame& picture, const Insets& insets = {}) {
        return make<LoadingBar>(picture, insets);
    }

    explicit LoadingBar(const SpriteFrame& picture = {}, const Insets& insets = {});

    float percent() const { return percent_; }
    /// Kept within 0 and 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame picture_;
    Insets insets_;
    float percent_ = 0;
};

}  // namespace engine
