#pragma once

#include "dialog/GiftBundle.h"

/// The packs of coins, of lives and of the weekly discount. Their amounts are in the package's
/// "config/packs", which is made from the same table as the layouts that show them.
namespace packs {

constexpr int kDiscountTiers = 6;

// Each kind counts from 0.
GiftBundle coins(int pack);
GiftBundle lives(int pack);
GiftBundle discount(int tier);

/// The discount's pack changes with the week in which the discount last opened.
int discount_tier();

}  // namespace packs
