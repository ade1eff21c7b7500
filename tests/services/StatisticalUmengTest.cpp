/*
 * Checks what reaches the analytics service through `StatisticalUmeng`, using a capture that
 * records each call as text. One test follows the updates per frame across a change of scene, the
 * other the reports and their arguments.
 */
#include <gmock/gmock.h>

#include "harness/Session.h"
#include "services/StatisticalUmeng.h"
#include "support/AnalyticsCapture.h"

using testing::ElementsAre;

TEST(Analytics, GetsATurnEveryFrameWhateverTheScene) {
    Session session;
    const AnalyticsCapture analytics;
    StatisticalUmeng::GetInstance()->Init("key", "channel");
    EXPECT_THAT(analytics.calls(), ElementsAre("start(key, channel)"));

    session.step(0.25f);
    // The scene is replaced between two steps, so updates tied to the first scene would miss the
    // second one.
    session.show(engine::Scene::create());
    session.step(0.5f);
    // Other updates may be recorded as well; only these two are required.
    EXPECT_THAT(analytics.updates(), testing::IsSupersetOf({"update(0.25)", "update(0.5)"}));
}

TEST(Analytics, HearsReportsWithTheirArgumentsAndAttributesInKeyOrder) {
    const AnalyticsCapture analytics;
    StatisticalUmeng& reporter = *StatisticalUmeng::GetInstance();
    reporter.finishLevel("7");
    reporter.failLevel("8");
    reporter.buy("hammer", 3, 30);
    reporter.use("same", 1, 40);
    reporter.event("Lottery", "20");
    // The keys are given as b, c, a and must arrive sorted. The 0 at the end of the report is not
    // passed here.
    reporter.event("gift", {{"b", "2"}, {"c", "3"}, {"a", "1"}});

    EXPECT_THAT(
        analytics.calls(),
        ElementsAre("finishLevel(7)", "failLevel(8)", "buy(hammer, 3, 30)", "use(same, 1, 40)",
                    "event(Lottery, 20)", "event(gift, {a=1, b=2, c=3}, 0)"));
}
