#pragma once
// The club window's talk with the club: every call on a worker of the window's own, one wait
// at a time (the reads of an opening, or a step such as a login or a transfer), which Esc
// cancels and closing ends. The window and its pages ask through it; what a read brings back
// after a cancel or a close is dropped, never applied. A step that writes (askStep) is
// different: Esc only ends the wait for it, and what it did is still applied when it answers.
#include "club/ClubLine.h"
#include "platform/BackgroundWork.h"

#include <QObject>
#include <deque>
#include <functional>

class ClubConversation : public QObject {
    Q_OBJECT
public:
    // What the window waits for: nothing, the reads that fill it in, a step the player took
    // (a login, an account's creation), or a step that moves what the club holds (a transfer):
    // only a wait for the last is one that Esc ends without closing the window.
    enum class Waiting { Nothing, Reads, Step, Write };

    ClubConversation(ClubAddresses addresses, QObject* parent);

    const ClubAddresses& addresses() const { return club_.addresses(); }
    Waiting waiting() const { return waiting_; }
    bool busy() const { return waiting_ != Waiting::Nothing; }
    // A step of the player's is under way: the fields it was sent from stay as they are.
    bool stepping() const { return waiting_ == Waiting::Step || waiting_ == Waiting::Write; }
    bool closed() const { return closed_; }

    // fn(accounts) on a worker; then done(result) on the window's thread, unless the window
    // has closed or the wait has been cancelled by then.
    template <class Result>
    void ask(std::function<Result(AccountService&)> fn, std::function<void(Result)> done)
    {
        club_.call<Result>(this, std::move(fn), [this, round = round_, done = std::move(done)](Result result) {
            if (!closed_ && round == round_)
                done(std::move(result));
        });
    }

    // A step that changes what the club holds: fn(accounts) on a worker; then done(result,
    // waitedFor) on the window's thread unless the window has closed, also after Esc, so that
    // what the step did is applied; waitedFor is false then (the window no longer waits for
    // it, and says nothing of it). Closing ends the step: its outcome stays unknown.
    template <class Result>
    void askStep(std::function<Result(AccountService&)> fn, std::function<void(Result, bool waitedFor)> done)
    {
        club_.call<Result>(this, std::move(fn), [this, round = round_, done = std::move(done)](Result result) {
            if (!closed_)
                done(std::move(result), round == round_);
        });
    }

    void startWaiting(Waiting kind);
    void endWaiting();
    // Esc: the calls run on to their end on the workers; the answers of reads are dropped.
    void cancel();
    // Closing: everything under way ends now, and what it brings back is dropped.
    void close();

    // The reads of an opening, in order: each asks, and calls nextRead() when its answer is
    // applied; the wait ends after the last.
    void queueRead(std::function<void()> read) { reads_.push_back(std::move(read)); }
    void clearReads() { reads_.clear(); }
    void startReads();
    void nextRead();

    // Handles events until no call is under way or ms have passed; true when none is. For
    // tests and benchmarks.
    bool waitForIdle(int ms) { return work_.waitForIdle(ms); }

signals:
    // A wait has started or ended: the window locks or frees what calls the club.
    void waitingChanged();
    // The wait has ended: the answers are applied, or the wait was cancelled.
    void waitEnded();
    // The player cancelled the wait.
    void cancelled();

private:
    BackgroundWork work_;
    ClubLine club_;
    Waiting waiting_ = Waiting::Nothing;
    int round_ = 0;       // raised by a cancelled wait: its answers are dropped
    bool closed_ = false; // answers after the window closed are dropped
    std::deque<std::function<void()>> reads_; // the reads still to send, in order
};
