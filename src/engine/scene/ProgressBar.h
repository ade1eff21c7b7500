#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture uncovered from the left by a percentage. It is anchored at its centre.
class ProgressBar : public Node {
public:
    /// An empty bar; null when the picture is missing.
    static ProgressBar* create(std::string_view file);
    explicit ProgressBar(const SpriteFrame& frame);

    float percent() const { return percent_; }
    /// Kept within 0 and 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame frame_;
    float percent_ = 0;
};

}  // namespace engine
