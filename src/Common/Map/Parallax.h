#pragma once

#include <memory>

#include "engine/scene/Node.h"

/// Moves other nodes, each at a rate of its own, whenever its position is set. It does not hold
/// them: whoever adds a node keeps it alive for as long as this one may move.
class Parallax : public engine::Node {
public:
    static Parallax* create() { return engine::make<Parallax>(); }
    Parallax();

    /// The node stays where it is until this one moves.
    void Add(engine::Node* node, const engine::Vec2& ratio);

    using Node::setPosition;
    void setPosition(const engine::Vec2& position) override;

protected:
    ~Parallax() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};
