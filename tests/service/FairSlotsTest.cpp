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

TEST(FairSlots, ANickHoldsTwoSlotsWhileOthersTakeTheRest)
{
    FairSlots slots(4, 2);
    std::optional<FairSlots::Held> first(slots.acquire("10.0.0.1", "Boris"));
    std::optional<FairSlots::Held> second(slots.acquire("10.0.0.2", "Boris"));
    std::atomic<bool> thirdGranted{false};
    std::thread third([&] {
        const auto held = slots.acquire("10.0.0.3", "Boris");
        thirdGranted = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(thirdGranted); // a third slot for Boris waits, though two are free
    {
        const auto anna = slots.acquire("10.0.0.9", "Anna"); // at once
        const auto created = slots.acquire("10.0.0.9");      // an account creation, at once
    }
    EXPECT_FALSE(thirdGranted);
    first.reset();
    third.join();
    EXPECT_TRUE(thirdGranted);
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
        std::this_thread::sleep_for(20ms); // in this order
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
