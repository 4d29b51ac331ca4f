// The energy diagram's reading of the settings, where its verdict meets the
// meter's edges.

#include "energy/energydiagram.h"
#include "energy/energytext.h"
#include "support/testbench.h"

#include <gtest/gtest.h>

namespace {

using Outcome = EnergyOutcome;

// The start colour on metal 1: hf − W as the window computes it.
constexpr double startKinetic = 1.989e-16 / (((1408 - 700) / 4.38 + 350) * 1.6e-19) - 1.50;

TEST(EnergyDiagram, VerdictFollowsTheMeter)
{
    struct Case
    {
        const char* what;
        double kinetic;
        int position;
        double scale;
        int collectorx;
        Outcome outcome;
    };
    const Case cases[] = {
        {"hf equal to W", 0.0, 0, 2.5, 527, Outcome::NoElectron},
        {"hf below W", -0.17, 0, 2.5, 527, Outcome::NoElectron},
        {"no hill", startKinetic, 0, 2.5, 527, Outcome::Reaches},
        {"the last setting with a current", startKinetic, 177, 2.5, 527, Outcome::Reaches},
        // eV 0.9273 < KE 0.9297, yet the geometry turns them back.
        {"just below the stopping voltage", startKinetic, 178, 2.5, 527, Outcome::TurnsBackEarly},
        {"just above it", startKinetic, 179, 2.5, 527, Outcome::TurnsBack},
        {"the greatest hill", startKinetic, 3000, 2.5, 527, Outcome::TurnsBack},
        // Before the window is sized the plates stand closer in pixels.
        {"unsized, one step earlier", startKinetic, 177, 1.0, 235, Outcome::TurnsBackEarly},
        {"unsized, with a current", startKinetic, 176, 1.0, 235, Outcome::Reaches},
        // The counter's oldest electron, 31999 ticks old, is 480 pixels out.
        {"too slow for the counter", 0.0061, 0, 2.5, 527, Outcome::TooSlow},
        {"just fast enough", 0.0062, 0, 2.5, 527, Outcome::Reaches},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(energyOutcome(c.kinetic, c.position, c.scale, 40, c.collectorx), c.outcome);
    }
    EXPECT_STREQ(verdictWord(Outcome::NoElectron), "none");
    EXPECT_STREQ(verdictWord(Outcome::Reaches), "reaches");
    for (Outcome returns : {Outcome::TurnsBack, Outcome::TurnsBackEarly, Outcome::TooSlow})
        EXPECT_STREQ(verdictWord(returns), "returns");
}

TEST(EnergyDiagram, ReadFromTheSettingsAndHiddenForUnknownMetals)
{
    TestBench bench;
    Controls& c = bench.controls;
    const std::optional<EnergyDiagram> start = readEnergyDiagram(c, bench.state);
    ASSERT_TRUE(start);
    EXPECT_DOUBLE_EQ(start->kinetic, startKinetic);
    EXPECT_EQ(energytext::description(*start, std::nullopt, QLocale::c()),
              QStringLiteral("Photon energy 2.43 eV, work function 1.50 eV: electrons leave with up to 0.93 eV. The "
                             "retarding energy 0.00 eV is less: they reach the collector."));

    c.metalused.setItemIndex(3);
    const std::optional<EnergyDiagram> none = readEnergyDiagram(c, bench.state);
    EXPECT_EQ(none->kinetic, 0.0);
    EXPECT_EQ(none->outcome, Outcome::NoElectron);

    c.unknownrb.setChecked(true);
    EXPECT_FALSE(readEnergyDiagram(c, bench.state));
}

} // namespace
