#include "dialog/GiftBundle.h"

#include "Common/Data/UserDataKv.h"
#include "model/progress/CandyManager.h"

void GiftBundle::add_to_wallet() const {
    CandyMagic& wallet = *g->pub_magic;
    wallet.pub_money1 += coins;
    wallet.pub_life += lives;
    wallet.of_get_magic("hammer").pub_count += hammer;
    wallet.of_get_magic("cross").pub_count += cross;
    wallet.of_get_magic("same").pub_count += same;
    wallet.of_get_magic("exchange").pub_count += exchange;
    wallet.of_get_magic("reset").pub_count += reset;
}

void GiftBundle::grant() const {
    add_to_wallet();
    g->pub_magic->of_save();
}

bool gifts::isTaken(const char* flag) {
    return UserDataKv::GetInstance()->GetString(flag) == "true";
}

void gifts::markTaken(const char* flag) {
    UserDataKv::GetInstance()->SetString(flag, "true");
    UserDataKv::GetInstance()->Save();
}
