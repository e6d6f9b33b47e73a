/*
 * Checks that CommandGate runs one command at a time, opens again after a command throws, and
 * refuses every command while the predicate given to its constructor returns true.
 */
#include "core/CommandGate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CommandGateTest, OneCommandAtATimeAndOpenAgainAfterAFailure)
{
    bool waiting = false;
    CommandGate gate([&] { return waiting; });
    int ran = 0;
    bool innerRan = true;
    EXPECT_TRUE(gate.Run([&] {
        ++ran;
        // Run called from inside a running command returns false without calling its body, so ran
        // stays at 1.
        innerRan = gate.Run([&] { ++ran; });
    }));
    EXPECT_FALSE(innerRan);
    EXPECT_EQ(ran, 1);

    EXPECT_THROW(gate.Run([] { throw std::runtime_error("refused"); }), std::runtime_error);
    EXPECT_FALSE(gate.Busy());

    waiting = true;
    EXPECT_FALSE(gate.Run([&] { ++ran; }));
    waiting = false;
    EXPECT_TRUE(gate.Run([&] { ++ran; }));
    EXPECT_EQ(ran, 2);
}

}  // namespace
