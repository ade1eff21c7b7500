#pragma once

#include <stdexcept>

#include "engine/base/Assets.h"

/// A session that counts asset errors instead of failing on them. While it is being built, its
/// base's own steps still fail.
template <class Base>
class Tolerant : public Base {
public:
    using Base::Base;
    ~Tolerant() override {
        // What the last steps reported has been counted; the session is not to fail on it.
        this->takeAssetErrors();
    }

    void step(float seconds) override {
        // Those of the scene built since the last frame are let go, and then those of this one.
        this->takeAssetErrors();
        const int before = engine::assetErrorCount();
        try {
            Base::step(seconds);
        } catch (const std::runtime_error&) {
            // The session's complaint about this frame's asset errors.
            if (engine::assetErrorCount() == before) throw;
        }
        this->takeAssetErrors();
    }
    using Base::step;
};
