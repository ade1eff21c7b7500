#pragma once

#include <string>

#include "engine/text/BitmapLabel.h"

/// Number labels from the digit strips under "pic_number/".
class NMStar {
public:
    /// An empty label, centred at (x, y) and scaled so that a character shows width x height.
    static engine::BitmapLabel* of_create_number(const std::string& style, engine::Node* parent,
                                                 float x, float y, float width, float height,
                                                 int z);
};
