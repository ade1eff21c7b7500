#include "dialog/Packs.h"

#include <cstdlib>

#include "engine/base/Assets.h"
#include "model/progress/CandyManager.h"
#include "model/progress/SavedValues.h"
#include "services/AssetText.h"
#include "services/PF.h"

namespace packs {

namespace {

constexpr const char* kFile = "config/packs";
constexpr int kWeekSeconds = 7 * 24 * 60 * 60;

GiftBundle read(const std::string& kind, int index) {
    const std::string name = kind + "_" + PF::tostring(index);
    const std::string pack = PF::key(asset_text::read(kFile), name);
    if (pack.empty()) engine::reportAssetError(kFile, "it has no pack " + name);

    return {.coins = saved::count(pack, "coins"),
            .lives = saved::count(pack, "lives"),
            .hammer = saved::count(pack, "hammer"),
            .exchange = saved::count(pack, "exchange"),
            .reset = saved::count(pack, "reset"),
            .cross = saved::count(pack, "cross"),
            .same = saved::count(pack, "same")};
}

}  // namespace

GiftBundle coins(int pack) {
    return read("coins", pack);
}

GiftBundle lives(int pack) {
    return read("lives", pack);
}

GiftBundle discount(int tier) {
    return read("discount", tier);
}

int discount_tier() {
    const auto week = std::abs(g->pub_magic->last_discount_second / kWeekSeconds);
    return static_cast<int>(week % kDiscountTiers);
}

}  // namespace packs
