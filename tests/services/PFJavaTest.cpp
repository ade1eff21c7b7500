/*
 * Checks the time functions against a clock set by hand, and the log line of a Java call made
 * without a virtual machine.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "services/JavaMethodCall.h"
#include "services/PFJava.h"
#include "support/LogCapture.h"

TEST(PFJava, SecondsDropTheirFractionAndOutlast2038) {
    // The value exceeds 2147483647, the most a signed 32-bit count of seconds can hold. Rounding
    // instead of cutting would give 4000000001.
    engine::clock::set(4'000'000'000.999);
    EXPECT_EQ(PFJava::of_get_time_seconds(), 4'000'000'000);
}

TEST(PFJava, YesterdayIsThePreviousLocalDate) {
    // One hour ahead of UTC, two in summer, which lasts from the last Sunday of March to the last
    // Sunday of October. Going back 86400 seconds fails near both changes: from 00:30 on 30 March
    // it lands at 23:30 on the 28th, and from 23:30 on 25 October at 00:30 on the same day.
    constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
    const struct {
        const char* what;
        const char* zone;
        double now;
        int today;
        int yesterday;
    } cases[] = {
        {"the last second of a year", "UTC0", 1420070399, 20141231, 20141230},
        {"the first second of the next", "UTC0", 1420070400, 20150101, 20141231},
        {"the same moment further west", "EST5", 1420070400, 20141231, 20141230},
        {"after a leap day", "UTC0", 1456790400, 20160301, 20160229},
        {"00:30 after a day of 23 hours", kCentralEurope, 1427668200, 20150330, 20150329},
        {"23:30 on a day of 25 hours", kCentralEurope, 1445812200, 20151025, 20151024},
    };
    for (const auto& c : cases) {
        // The zone has to be set before the dates are asked for, because one moment falls on
        // different dates in different zones.
        setenv("TZ", c.zone, 1);
        engine::clock::set(c.now);
        EXPECT_EQ(PFJava::of_get_today_number(), c.today) << c.what;
        EXPECT_EQ(PFJava::of_get_yesterday_number(), c.yesterday) << c.what;
    }
}

TEST(JavaMethodCall, WithoutAVmOnlyLogsOneLine) {
    const LogCapture log;
    JavaMethodCall::CallStaticVoidMethod("a/B", "Exit");
    EXPECT_EQ(log.text(), "jni : ClassName:a/B MethodName:Exit Func dosen't exist.\n");
}
