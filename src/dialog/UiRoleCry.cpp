#include "dialog/UiRoleCry.h"

#include "Common/Audio.h"
#include "Common/Node/NodeFind.h"
#include "engine/skeleton/Skeleton.h"

void UiRoleCry::Init(engine::Node* layout) {
    root = layout;
    role_loc = NodeFind::Require(root, "role_loc");
}

void UiRoleCry::Show() const {
    Audio::GetInstance()->Play("AddSteps");

    auto* const girl = engine::Skeleton::create("orvelane/animation/role/girl/girl_ku.json",
                                                "orvelane/animation/role/girl/girl_ku.atlas");
    if (!girl) return;
    girl->setAnimation("ku", true);
    role_loc->addChild(girl);
}
