/*
 * Hands out slots in turns. acquire puts a ticket on its own stack, queues a pointer to it under
 * the caller's address, and adds that address to the round if the address is new. It then runs
 * grant and waits on the condition variable until its ticket is marked granted. When a Held is
 * destroyed, release frees its slot, lowers its nick's count and runs grant again.
 */
#include "service/FairSlots.h"

#include <algorithm>

namespace MoxService {

FairSlots::Held FairSlots::acquire(std::string_view address, std::string_view nick)
{
    // The queue keeps only a pointer to this ticket. This is valid because the thread waits here
    // until grant has popped the ticket from its queue.
    Ticket ticket{std::string(nick)};
    std::unique_lock lock(mutex_);
    auto& queue = queues_[std::string(address)];
    // An address joins the round only when its queue was empty, so each address appears in the
    // round at most once.
    if (queue.empty())
        round_.emplace_back(address);
    queue.push_back(&ticket);
    grant();
    granted_.wait(lock, [&] { return ticket.granted; });
    // The nick moves into Held, so release later lowers the count of the same nick.
    return Held(*this, std::move(ticket.nick));
}

int FairSlots::waiting()
{
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& [address, queue] : queues_)
        count += int(queue.size());
    return count;
}

void FairSlots::release(const std::string& nick)
{
    std::lock_guard lock(mutex_);
    ++free_;
    // Tickets with an empty nick were never counted in heldPerNick_, so none is lowered here.
    if (!nick.empty()) {
        const auto held = heldPerNick_.find(nick);
        if (held != heldPerNick_.end() && --held->second <= 0)
            heldPerNick_.erase(held);
    }
    grant();
}

void FairSlots::grant()
{
    bool any = false;
    while (free_ > 0 && !round_.empty()) {
        // The first address in the round whose next ticket's nick holds fewer than its share;
        // when every waiting nick holds its share, the first address in the round.
        auto turn = std::find_if(round_.begin(), round_.end(), [this](const std::string& address) {
            const Ticket& next = *queues_.at(address).front();
            const auto held = heldPerNick_.find(next.nick);
            return next.nick.empty() || held == heldPerNick_.end() || held->second < slotsPerNick_;
        });
        // Without this fallback, slots would stay free while every waiting nick already holds its
        // share.
        if (turn == round_.end())
            turn = round_.begin();
        std::string address = std::move(*turn);
        round_.erase(turn);
        auto queue = queues_.find(address);
        Ticket& ticket = *queue->second.front();
        queue->second.pop_front();
        ticket.granted = true;
        if (!ticket.nick.empty())
            ++heldPerNick_[ticket.nick];
        --free_;
        any = true;
        // An address with more tickets goes to the back of the round. For example, with round
        // [A,B], A waiting twice and two free slots: A is granted, the round becomes [B,A], then B
        // is granted.
        if (queue->second.empty())
            queues_.erase(queue);
        else
            round_.push_back(std::move(address));
    }
    if (any)
        granted_.notify_all();
}

} // namespace MoxService
