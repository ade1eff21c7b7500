#include "dialog/UiRoleCry.h"

#include "Common/Audio.h"
#include "Common/Node/NodeFind.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

constexpr const char* kSkeleton = "orvelane/animation/role/girl/girl_ku.json";
constexpr const char* kAtlas = "orvelane/animation/role/girl/girl_ku.atlas";

}  // namespace

void UiRoleCry::Preload() {
    const auto girl = engine::SkeletonData::load(kSkeleton, kAtlas);
    if (girl && !girl->pictures.empty()) girl->pictures.front().frame.texture->prepareForAnySize();
}

void UiRoleCry::Init(engine::Node* layout) {
    root = layout;
    role_loc = NodeFind::Require(root, "role_loc");
}

void UiRoleCry::Show() const {
    Audio::GetInstance()->Play("AddSteps");

    auto* const girl = engine::Skeleton::create(kSkeleton, kAtlas);
    if (!girl) return;
    girl->setAnimation("ku", true);
    role_loc->addChild(girl);
}
