#pragma once

#include <cstdint>
#include <string>

/// The wall clock, the local date, and the hooks towards the Java side of the app. The hooks mark
/// where a port would show a message or an advertisement; here they do nothing.
class PFJava {
public:
    /// Whole seconds since 1970.
    static std::int64_t of_get_time_seconds();

    /// The local date as a day stamp, yyyymmdd.
    static int of_get_today_number();

    /// The day stamp of the calendar date before today, however long that day was.
    static int of_get_yesterday_number();

    static void of_toast(const std::string& /*text*/) {}
    static void of_static_call_pubfun_void(const std::string& /*name*/) {}
    static void of_static_call_void(const std::string& /*class_path*/,
                                    const std::string& /*method*/) {}
    static void of_static_show_leaderboard() {}

    static void of_static_call_umeng_use(const std::string& /*item*/, long /*count*/,
                                         long /*price*/) {}
    static void of_static_call_umeng_buy(const std::string& /*item*/, long /*count*/,
                                         long /*price*/) {}
    static void of_static_call_umeng_start(long /*level*/) {}
    static void of_static_call_umeng_fail(long /*level*/) {}
    static void of_static_call_umeng_succ(long /*level*/, long /*moves_or_seconds_used*/) {}

    static void of_banner() {}

    /// `vedio` is the rewarded video that pays for a continue.
    static void of_vedio_play() {}
    static bool of_vedio_can_play() { return true; }

    /// The delays, in seconds, of the reminders that call the player back. They may be negative.
    static void of_save_push_time(std::int64_t /*lives*/, std::int64_t /*lottery*/,
                                  std::int64_t /*discount*/) {}
};
