#pragma once
// The way from the club's windows and the rated-game steps to the club: each piece of work gets
// an AccountService of its own on a worker, over a client that ServiceLine makes (the service
// time-outs, the game's cookies, the abort signal), and its outcome comes back on the window's
// thread to the receiver, unless the receiver has closed by then. The club address is asked
// on the window's thread when the work starts, so a worker never reads the settings.
#include "club/AccountService.h"
#include "online/RequestFrame.h"

#include <functional>
#include <memory>

class ClubLine {
public:
    ClubLine(MoxOnline::ServiceLine line, ClubAddresses addresses)
        : line_(std::move(line)), addresses_(std::move(addresses))
    {
    }

    // work(accounts) on a worker, then done(result) on the window's thread if receiver lives.
    template <class Result>
    void call(QObject* receiver, std::function<Result(AccountService&)> work, std::function<void(Result)> done) const
    {
        line_.work().run<Result>(receiver, worker(std::move(work)), std::move(done));
    }

    // The same calls over another BackgroundWork: a window's own, which its closing ends.
    ClubLine over(BackgroundWork& work) const
    {
        return ClubLine(MoxOnline::ServiceLine(work, line_.clientTag()), addresses_);
    }

    const ClubAddresses& addresses() const { return addresses_; }
    const MoxOnline::ServiceLine& line() const { return line_; }

private:
    template <class Result>
    std::function<Result()> worker(std::function<Result(AccountService&)> work) const
    {
        ClubAddresses fixed = addresses_;
        const std::string address = fixed.clubAddress ? fixed.clubAddress() : std::string();
        fixed.clubAddress = [address] { return address; };
        return [line = line_, abort = line_.work().abortSignal(), fixed = std::move(fixed), work = std::move(work)] {
            const std::unique_ptr<HttpClient> http = line.makeClient();
            AccountService accounts(*http, fixed, abort);
            return work(accounts);
        };
    }

    MoxOnline::ServiceLine line_;
    ClubAddresses addresses_;
};
