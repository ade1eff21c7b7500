#pragma once

#include <string>
#include <utility>

/// One entry of the goal bar. It refers into its `CandyTarget`, so it is always up to date.
class CandyTargetSingle {
public:
    CandyTargetSingle(std::string image, long& target, long& progress)
        : image(std::move(image)),
          target(target),
          progress(progress),
          ib_done(progress >= target) {}

    std::string image;
    long& target;
    long& progress;
    /// The goal was already reached when the entry was made.
    bool ib_done;
};
