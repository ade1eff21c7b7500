#pragma once

#include "dialog/Goods.h"

/// The packs of coins, of lives and of the weekly discount. Their amounts are in the package's
/// "config/packs", which is made from the same table as the layouts that show them.
namespace packs {

constexpr int kDiscountTiers = 6;

// Each kind counts from 0.
Goods coins(int pack);
Goods lives(int pack);
Goods discount(int tier);

/// The discount's pack changes with the week in which the discount last opened.
int discount_tier();

}  // namespace packs
