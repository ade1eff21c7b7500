/*
 * Plays particle files in a session and counts the quads drawn, which stand for the living
 * particles, or looks at single pixels to see where they went. Each test adds a system at (200,
 * 400) through the fixture, lets time pass and draws again.
 */
#include "SampleTest.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleBatch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sheet.h"

namespace engine {
namespace {

class Particles : public SampleTest {
protected:
    ParticleSystem* add(const char* file) {
        return addAt(ParticleSystem::create(file), {200, 400});
    }
};

TEST_F(Particles, ABurstFliesFallsAndRemovesItself) {
    ParticleSystem* burst = add("burst.plist");
    burst->setScale(2);
    burst->setRemovesWhenFinished(true);
    session.step(0.5f);
    EXPECT_EQ(session.draw().quads, 30);
    // From the emitter this is (100, -50) on screen, which is (50, -25) in the system's own
    // measure before its scale of 2.
    EXPECT_EQ(session.pixel({300, 350}), kRed);
    EXPECT_EQ(session.pixel({200, 400}), kBlack);

    burst->setVisible(false);
    // The burst has now lived 1.01 s. It must finish and remove itself although it is hidden.
    session.step(0.51f);
    EXPECT_TRUE(session.scene().children().empty());
}

TEST_F(Particles, AStreamFillsUpToItsTotalAndStaysThere) {
    ParticleSystem* stream = add("stream.plist");
    session.step(0.5f);
    EXPECT_NEAR(session.draw().quads, 50, 1);
    // A single huge step must end with a full stream, neither emptied nor grown past its total.
    session.step(100'000);
    EXPECT_NEAR(session.draw().quads, 100, 1);
    EXPECT_FALSE(stream->isFinished());

    stream->setTotalParticles(30);
    EXPECT_NEAR(session.draw().quads, 30, 1);
}

TEST_F(Particles, ATimedStreamEmitsOnlyForItsDuration) {
    ParticleSystem* stream = add("stream.plist");
    ParticleSettings settings = stream->settings();
    settings.duration = 0.2f;
    stream->setSettings(settings);
    session.step(0.9f);
    // The stream gave 50 particles in 0.5 s, so 100 a second, and 0.2 s of emission make 20. The
    // last is born at 0.2 s and is gone by 1.21 s.
    EXPECT_NEAR(session.draw().quads, 20, 1);
    session.step(0.31f);
    EXPECT_TRUE(stream->isFinished());
    EXPECT_EQ(session.draw().quads, 0);
}

TEST_F(Particles, AHiddenBurstGoesOffEachTimeItIsShown) {
    ParticleSystem* burst = add("burst.plist");
    for (int round = 0; round < 2; ++round) {
        burst->setVisible(false);
        session.run(2);
        burst->setVisible(true);
        session.step();
        EXPECT_EQ(session.draw().quads, 30);
        session.run(2);
    }
}

TEST_F(Particles, ATrailStaysBehindItsEmitter) {
    ParticleSystem* trail = add("trail.plist");
    trail->setScale(2);
    trail->run(moveTo(1, {400, 400}));
    session.run(1);
    for (const int x : {200, 300, 400}) EXPECT_EQ(session.pixel({x, 400}), kGreen);
    EXPECT_EQ(session.pixel({180, 400}), kBlack);
}

TEST_F(Particles, ABatchDrawsSystemsOfOneSheetInOneCall) {
    ParticleBatch* batch = session.add(ParticleBatch::create("tex/sheet.png"));
    batch->addChild(add("burst.plist"));
    ParticleSystem* blue = add("burst.plist");
    // Sharing the batch's texture is what allows one draw call; only the rectangle within it
    // differs. Blue is added last and so covers the burst at the same place.
    blue->setPicture({batch->texture(), loadPicture("tex/sheet.plist#blue").rect});
    batch->addChild(blue);

    EXPECT_EQ(session.draw().drawCalls, 1);
    EXPECT_EQ(session.pixel({200, 400}), kBlue);
}

}  // namespace
}  // namespace engine
