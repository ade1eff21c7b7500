#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// Where a line may be broken to keep it inside its box.
enum class TextWrap { Never, BetweenWords, Anywhere };

/// How TrueType text is set and painted.
struct TextStyle {
    float fontSize = 24;
    Color color;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    /// There is a shadow unless its offset is zero.
    Color shadowColor = kBlack;
    Vec2 shadowOffset;
    TextAlign align = TextAlign::Center;

    /// Unless this is of no size, the text wraps and then shrinks until it fits in it.
    Size box;
    TextWrap wrap = TextWrap::BetweenWords;
    /// Sets the text at the top of its box instead of in the middle.
    bool startsAtTop = false;
};

}  // namespace engine
