/*
 * Takes the saved wallet as an array in a fixed order, so that a test can subtract a snapshot from
 * a later one and compare the gain with the amounts a dialog pictures.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Node/NodeTraversal.h"
#include "engine/text/Label.h"
#include "model/progress/CandyMagic.h"

/// Coins, lives, hammer, exchange, reset, cross and same.
using Goods = std::array<long, 7>;

inline Goods savedGoods() {
    CandyMagic wallet;
    wallet.of_load();
    const auto count = [&](const char* name) { return wallet.of_get_magic(name).pub_count; };
    return {wallet.pub_money1, wallet.pub_life, count("hammer"), count("exchange"),
            count("reset"),    count("cross"),  count("same")};
}

// A good that was spent comes out negative: 5 coins before and 3 now give -2.
inline Goods gainedSince(const Goods& before) {
    Goods gained = savedGoods();
    for (size_t i = 0; i < gained.size(); ++i) gained[i] -= before[i];
    return gained;
}

/// Checks that the amounts pictured under `node` are, from left to right, those granted.
inline void expectShown(engine::Node* node, const Goods& goods) {
    std::vector<std::string> shown;
    NodeTraversal::TraverseAll(node, [&](engine::Node* each) {
        const auto* const label = dynamic_cast<engine::Label*>(each);
        // Inserting in front reverses the order of the traversal: a label met first ends up last.
        if (label && label->text().starts_with("×")) shown.insert(shown.begin(), label->text());
    });
    std::vector<std::string> granted;
    for (const long amount : goods) {
        // Goods that were not gained have no label, so coins 30, lives 0 and hammer 1 expect
        // "×30", "×1".
        if (amount > 0) granted.push_back("×" + std::to_string(amount));
    }
    EXPECT_EQ(shown, granted);
}
