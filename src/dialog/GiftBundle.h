#pragma once

/// What a gift, a pack or a prize adds to the wallet.
struct GiftBundle {
    long coins = 0;
    long lives = 0;
    long hammer = 0;
    long exchange = 0;
    long reset = 0;
    long cross = 0;
    long same = 0;

    /// Lives may go above the limit of their regeneration.
    void add_to_wallet() const;
    /// Adds the goods and saves the wallet.
    void grant() const;
};

/// The bundles of the gift windows and the gift shop. Their layouts show the same amounts.
namespace gifts {

constexpr GiftBundle kSale{
    .coins = 200, .hammer = 2, .exchange = 2, .reset = 2, .cross = 2, .same = 2};
constexpr GiftBundle kVip{.coins = 500, .lives = 35};
constexpr GiftBundle kProp{.hammer = 2, .exchange = 3, .cross = 4, .same = 5};
constexpr GiftBundle kPlay{.coins = 60, .lives = 20};
constexpr GiftBundle kResurgence{.coins = 90, .hammer = 2, .exchange = 1};
constexpr GiftBundle kCheap{.coins = 50, .lives = 10};

// The user data's flags for the two gifts that are offered only once.
constexpr const char* kVipTaken = "GiftVipConsumed";
constexpr const char* kCheapTaken = "GiftCheapConsumed";

bool isTaken(const char* flag);
/// Sets the flag and saves the user data.
void markTaken(const char* flag);

// The custom events that tell other screens about a grant.
constexpr const char* kRefreshWorldMap = "RefreshUiWorldMap";
constexpr const char* kRefreshShop = "RefreshUiShop";
constexpr const char* kRefreshBoosters = "RefreshProp";

}  // namespace gifts
