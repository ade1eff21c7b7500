/*
 * Works out the waits from stored moments and the current time, so nothing has to tick and time
 * spent with the app closed counts as well. Only `of_cal_life` turns waiting into lives; the const
 * methods report the state as the last change left it, so it has to be called before they can show
 * regenerated lives.
 */
#include <algorithm>
#include <limits>

#include "model/progress/CandyMagic.h"
#include "services/PF.h"
#include "services/PFJava.h"

namespace {

using Seconds = std::int64_t;

constexpr Seconds kHour = 3600;
constexpr Seconds kFreeSpinEvery = 2 * kHour;
constexpr Seconds kDiscountLasts = kHour;
constexpr Seconds kDiscountEvery = 7 * 24 * kHour;
constexpr Seconds kReminderWithFullLives = 12 * kHour;

// A moment that has passed counts as zero, and the upper bound keeps the cast to int in range.
std::string countdown(Seconds left) {
    const Seconds shown = std::clamp<Seconds>(left, 0, std::numeric_limits<int>::max());
    return PF::time_string(static_cast<int>(shown));
}

}  // namespace

bool CandyMagic::of_cal_life() {
    const Seconds now = PFJava::of_get_time_seconds();
    if (pub_life >= pub_life_max) {
        // Full lives save up no time: the first one back takes its whole wait.
        last_life_second = now;
        return false;
    }
    const Seconds waited = now - last_life_second;
    // Only whole waits count: at 600 seconds a life, 1500 seconds give 2 lives.
    const Seconds gained = waited / pub_life_second;
    if (gained <= 0) return false;

    pub_life = static_cast<int>(std::min<Seconds>(pub_life + gained, pub_life_max));
    // The unused part of the wait is kept: of those 1500 seconds, 300 already count towards the
    // next life. Once lives are full the rest is dropped.
    last_life_second = pub_life < pub_life_max ? now - waited % pub_life_second : now;
    of_save();
    return true;
}

bool CandyMagic::of_use_life_do() {
    // Comes first because with full lives it moves `last_life_second` to now. Otherwise the old
    // moment would count as waiting time and the spent life could come back at once.
    of_cal_life();
    if (!is_life_free_time()) --pub_life;
    pub_life = std::max(pub_life, 0);
    of_save();
    return true;
}

void CandyMagic::of_cal_other_second(bool tiger_spun, bool open_discount, bool close_discount) {
    const Seconds now = PFJava::of_get_time_seconds();
    if (tiger_spun) last_tiger_second = now;

    const bool discount_moves =
        open_discount || close_discount || now - last_discount_second >= kDiscountEvery;
    if (discount_moves) {
        // Opening wins when both flags are set. Closing dates the start back to 3601 seconds ago,
        // just past the hour that `is_discount_enabled` accepts, and the week until the next
        // opening runs from that moment too.
        const bool closes = close_discount && !open_discount;
        last_discount_second = closes ? now - kDiscountLasts - 1 : now;
    }
    if (tiger_spun || discount_moves) of_save();
}

std::string CandyMagic::of_get_life_second_string() const {
    const Seconds now = PFJava::of_get_time_seconds();
    if (life_free_second >= now) return countdown(life_free_second - now);
    if (pub_life < pub_life_max) return countdown(last_life_second + pub_life_second - now);
    return "";
}

std::string CandyMagic::of_get_tiger_second_string() const {
    return countdown(last_tiger_second + kFreeSpinEvery - PFJava::of_get_time_seconds());
}

std::string CandyMagic::of_get_discount_second_string() const {
    return countdown(last_discount_second + kDiscountLasts - PFJava::of_get_time_seconds());
}

bool CandyMagic::is_tiger_enabeld() const {
    return PFJava::of_get_time_seconds() - last_tiger_second >= kFreeSpinEvery;
}

bool CandyMagic::is_discount_enabled() const {
    const Seconds open_for = PFJava::of_get_time_seconds() - last_discount_second;
    // The lower bound keeps the discount shut while its start lies in the future, as after the
    // clock was set back. At exactly 3600 seconds it is still open.
    return open_for >= 0 && open_for <= kDiscountLasts;
}

bool CandyMagic::is_life_free_time() const {
    return life_free_second >= PFJava::of_get_time_seconds();
}

CandyMagic::PushSeconds CandyMagic::of_get_push_seconds() const {
    const Seconds now = PFJava::of_get_time_seconds();
    // Zero or negative when gifts have filled the lives; the fixed 12 hours are then used. With 3
    // of 5 lives and 100 seconds waited, the reminder is due in 2 * 600 - 100 = 1100 seconds.
    const Seconds missing = pub_life_max - pub_life;
    // The time until the last missing life comes, each a whole wait after the one before.
    const Seconds until_full = last_life_second + missing * pub_life_second - now;
    return {.lives = missing > 0 ? std::max<Seconds>(until_full, 0) : kReminderWithFullLives,
            .lottery = last_tiger_second + kFreeSpinEvery - now,
            .discount = last_discount_second + kDiscountEvery - now};
}

void CandyMagic::of_send_push_second() const {
    const PushSeconds delays = of_get_push_seconds();
    PFJava::of_save_push_time(delays.lives, delays.lottery, delays.discount);
}
