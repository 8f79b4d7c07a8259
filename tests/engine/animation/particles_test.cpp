/*
 * Checks particle effects both on screen and as plain calculation. The fixture writes a
 * one-emitter list to an asset file and adds a node that plays it, while the tests for drag and
 * loops parse the same text directly and ask the emitter where a particle is at a given second.
 */
#include "engine/animation/particles.h"

#include "engine/animation/particle_list.h"
#include "engine/core/random.h"
#include "support/run_test.h"
#include "support/swatches.h"

namespace engine {
namespace {

class ParticleSystems : public RunTest {
protected:
    ParticleSystems() { add_swatch("dot.png", {Color{}}); }

    static std::string list(const std::string& attributes)
    {
        return R"(<particles><emitter picture="dot.png" )" + attributes + "/></particles>";
    }

    ParticlesPtr spray(const std::string& attributes)
    {
        const std::string path = std::to_string(++files_) + ".plist";
        write_asset(path, list(attributes));
        return scene().add<Particles>(path);
    }

private:
    int files_ = 0;
};

TEST_F(ParticleSystems, AParticleFliesFallsAndEndsWithoutTouchingPlay)
{
    wait(3);
    // A copy taken before the spray: if the particles drew from the game's generator, the next
    // numbers of the two would differ.
    Random untouched = rng();
    const auto shot = spray(R"(count="1" life="2" angle="0" speed="100" gravity="200" colors="#ff0000")");
    shot->set_position({100, 500});
    shot->set_scale(2);
    // After 1 s the particle is 100 right and 200 / 2 = 100 down; scale 2 doubles both, so (100,
    // 500) becomes (300, 300).
    wait(1);
    EXPECT_EQ(color_at({300, 300}), red);
    EXPECT_EQ(rng().real(), untouched.real());

    shot->remove_when_done();
    step(59);
    EXPECT_TRUE(shot->running());
    step();
    EXPECT_FALSE(shot->running());
}

TEST_F(ParticleSystems, DragBringsAParticleToRest)
{
    const auto parsed = ParticleList::parse("", list(R"(count="1" life="9" angle="90" speed="400" drag="4")"));
    // Distance under drag tends to speed / drag = 400 / 4 = 100.
    EXPECT_NEAR(parsed.emitters[0].particle(1, 0, 8).value_or(Particle{}).position.y, 100, 0.01);
}

TEST_F(ParticleSystems, ALoopKeepsItsCountAliveWithEverNewParticles)
{
    const auto parsed = ParticleList::parse("", list(R"(count="10" loop="true" life="2" x="0 500")"));
    const Emitter& emitter = parsed.emitters[0];
    // Ten particles over a life of 2 s start 0.2 s apart, so six have started by 1.1 s.
    for (const auto& [seconds, expected] : {std::pair{0.1, 1}, {1.1, 6}, {2.1, 10}, {1000.1, 10}}) {
        int alive = 0;
        for (int index = 0; index < emitter.count; ++index)
            alive += emitter.particle(7, index, seconds) ? 1 : 0;
        EXPECT_EQ(alive, expected) << seconds;
    }
    // Particle 0 lives from 0 to 2 s, then returns with a new x.
    const auto x_at = [&](double seconds) { return emitter.particle(7, 0, seconds).value_or(Particle{}).position.x; };
    EXPECT_EQ(x_at(0.5), x_at(1.5));
    EXPECT_NE(x_at(0.5), x_at(2.5));
    EXPECT_FALSE(parsed.duration());
}

TEST_F(ParticleSystems, AMalformedListIsReportedAndItsNodeStillGoes)
{
    for (const char* attributes : {"<", "", R"(count="1000000000")", R"(count="1" life="0" loop="true")",
                                   R"(count="1" speed="nan")", R"(count="1" x="2 1")", R"(count="1" colors="")"}) {
        const auto broken = spray(attributes);
        broken->remove_when_done();
        color_at({0, 0});
        step();
        EXPECT_EQ(take_faults(), 1) << attributes;
        EXPECT_FALSE(broken->running()) << attributes;
    }
}

} // namespace
} // namespace engine
