#include "dialog/GiftBox.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "model/progress/CandyManager.h"
#include "services/PUI.h"

namespace gift_box {

void open(engine::Node* dialog, engine::Vec2 place) {
    auto* const box = engine::Skeleton::create("spine/lihe.json", "spine/lihe.atlas");
    if (!PUI::of_place(box, dialog, place.x, place.y, kZ)) return;
    box->setAnimation("animation", false);
    box->setScale(g->pub_scale_w640);
}

void burst(engine::Node* dialog) {
    const engine::Vec2 middle = g->pub_visible_size.center();
    auto* const confetti = engine::ParticleSystem::create(kConfetti);
    if (!PUI::of_place(confetti, dialog, middle.x, middle.y, kZ + 1)) return;
    confetti->setScale(g->pub_scale_w640);
}

}  // namespace gift_box
