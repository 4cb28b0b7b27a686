// The password hashes' slots given in turn between addresses, and at most two to one nick.
#include "service/FairSlots.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

using MoxService::FairSlots;
using namespace std::chrono_literals;

namespace {

// Until count requests wait for a slot (each thread that asks has queued its request).
void waitUntilWaiting(FairSlots& slots, int count)
{
    while (slots.waiting() < count)
        std::this_thread::sleep_for(1ms);
}

} // namespace

TEST(FairSlots, ANickHoldsItsShareWhileOtherNicksWait)
{
    // Two slots, one nick's share: Anna holds one, Boris the other.
    FairSlots slots(2, 1);
    std::optional<FairSlots::Held> anna(slots.acquire("10.0.0.9", "Anna"));
    std::optional<FairSlots::Held> boris(slots.acquire("10.0.0.1", "Boris"));
    std::mutex orderMutex;
    std::vector<std::string> order;
    const auto waitFor = [&](const char* address, const char* nick) {
        return std::thread([&, address, nick] {
            const auto held = slots.acquire(address, nick);
            std::lock_guard lock(orderMutex);
            order.push_back(nick);
        });
    };
    // Boris again from another address, then Casper: Anna's freed slot goes to Casper,
    // though Boris's address is first in the round.
    std::thread borisAgain = waitFor("10.0.0.2", "Boris");
    waitUntilWaiting(slots, 1);
    std::thread casper = waitFor("10.0.0.3", "Casper");
    waitUntilWaiting(slots, 2);
    anna.reset();
    casper.join();
    // With nobody else waiting, Boris takes a second slot.
    boris.reset();
    borisAgain.join();
    EXPECT_EQ(order, (std::vector<std::string>{"Casper", "Boris"}));
}

TEST(FairSlots, AFreedSlotGoesToTheNextAddressInTheRound)
{
    // One slot, held; eight requests of one address wait, then one of another: the other
    // address is served second, not ninth.
    FairSlots slots(1, 1);
    std::optional<FairSlots::Held> holder(slots.acquire("10.0.0.1"));
    std::mutex orderMutex;
    std::vector<std::string> order;
    std::vector<std::thread> waiting;
    const auto wait = [&](const std::string& address, const std::string& nick) {
        waiting.emplace_back([&, address, nick] {
            const auto held = slots.acquire(address, nick);
            std::lock_guard lock(orderMutex);
            order.push_back(address);
        });
        waitUntilWaiting(slots, int(waiting.size())); // in this order
    };
    for (int i = 0; i < 8; ++i)
        wait("10.0.0.2", "Ghost" + std::to_string(i));
    wait("10.0.0.3", "Anna");
    holder.reset();
    for (auto& t : waiting)
        t.join();
    ASSERT_EQ(order.size(), 9u);
    EXPECT_EQ(order[0], "10.0.0.2");
    EXPECT_EQ(order[1], "10.0.0.3");
}
