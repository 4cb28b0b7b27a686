#pragma once
// A few slots for costly work (password hashes), given in turn to the client addresses that
// wait for one: a freed slot goes to the next address in the round, not to whichever thread
// asked first, so an address that keeps many requests waiting gets no more turns than one
// that asks now and then. One nick holds only its share of the slots while other nicks wait,
// whoever asks for it and whatever the outcome; with nobody else waiting it may use them all.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace MoxService {

class FairSlots {
public:
    FairSlots(int slots, int slotsPerNick) : free_(slots), slotsPerNick_(slotsPerNick) {}
    FairSlots(const FairSlots&) = delete;
    FairSlots& operator=(const FairSlots&) = delete;

    // A slot held until destroyed.
    class Held {
    public:
        Held(FairSlots& owner, std::string nick) : owner_(&owner), nick_(std::move(nick)) {}
        Held(Held&& other) noexcept : owner_(other.owner_), nick_(std::move(other.nick_)) { other.owner_ = nullptr; }
        Held& operator=(Held&&) = delete;
        ~Held()
        {
            if (owner_)
                owner_->release(nick_);
        }

    private:
        FairSlots* owner_;
        std::string nick_;
    };

    // Waits for this address's turn at a free slot that the nick may take (an empty nick: an
    // account creation, which no other holds).
    Held acquire(std::string_view address, std::string_view nick = {});
    // How many requests wait for a slot now.
    int waiting();

private:
    struct Ticket {
        std::string nick;
        bool granted = false;
    };
    void release(const std::string& nick);
    void grant(); // with the mutex held: hands free slots to the addresses in turn

    std::mutex mutex_;
    std::condition_variable granted_;
    int free_;
    const int slotsPerNick_;
    std::unordered_map<std::string, std::deque<Ticket*>> queues_; // waiting tickets per address
    std::deque<std::string> round_;                               // addresses with waiting tickets, in turn
    std::unordered_map<std::string, int> heldPerNick_;
};

} // namespace MoxService
