// The engine's seeded stream: whole numbers in a range cover it evenly and end to end, and
// a seed gives the same numbers on every platform (the monkey's seeds replay by it).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/nodes/SeededRandom.h"

using engine::SeededRandom;

TEST(SeededRandom, WholeNumbersCoverTheirRangeEvenly) {
    SeededRandom random(7);
    std::vector<int> counts(6);
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) {
        const std::int64_t v = random.between(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        ++counts[std::size_t(v - 1)];
    }
    // Each face within 5 % of its share: far outside what chance gives at this count.
    for (int c : counts) EXPECT_NEAR(c, draws / 6, draws / 6 / 20);
}

TEST(SeededRandom, RangesOfOneAndOfEveryNumberWork) {
    SeededRandom random(3);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.between(-4, -4), -4);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        const std::int64_t v =
            random.between(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(SeededRandom, ASeedGivesTheSameNumbersEverywhere) {
    // splitmix64's first outputs for seed 1, modulo 1000, worked out apart from the engine; a
    // change here would change every stored seed's play.
    SeededRandom random(1);
    std::vector<std::int64_t> got;
    for (int i = 0; i < 6; ++i) got.push_back(random.between(0, 999));
    EXPECT_EQ(got, (std::vector<std::int64_t>{465, 519, 590, 235, 761, 48}));
}
