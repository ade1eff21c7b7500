/*
 * Takes whole seconds from the engine clock and, for the date methods, breaks them into a local
 * calendar date that is packed into one decimal number.
 */
#include "services/PFJava.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Clock.h"

namespace {

namespace chrono = std::chrono;

chrono::sys_days local_date() {
    const std::time_t now = PFJava::of_get_time_seconds();
    std::tm local{};
    tzset();  // localtime_r alone need not notice that the device changed its time zone.
    localtime_r(&now, &local);
    return chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

// 7 March 2024 gives 2024 * 10000 + 307 = 20240307, so later dates compare greater.
int day_stamp(const chrono::year_month_day& date) {
    const unsigned month_and_day = unsigned{date.month()} * 100 + unsigned{date.day()};
    return int{date.year()} * 10000 + static_cast<int>(month_and_day);
}

}  // namespace

std::int64_t PFJava::of_get_time_seconds() {
    return static_cast<std::int64_t>(std::floor(engine::clock::now()));
}

int PFJava::of_get_today_number() {
    return day_stamp(local_date());
}

int PFJava::of_get_yesterday_number() {
    // Steps back on the calendar before packing: 20240301 - 1 would be no date.
    return day_stamp(local_date() - chrono::days(1));
}
