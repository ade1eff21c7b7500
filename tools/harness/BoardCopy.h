#pragma once

#include "model/board/CandyScreen.h"

/// A board of another's size and rules with a copy of its cells, on which a tool may try things out
/// without touching the level. Later copies go through `cells`.
class BoardCopy : public CandyScreen {
public:
    explicit BoardCopy(const CandyScreen& board);
};
