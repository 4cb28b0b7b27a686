/*
 * Keeps one wait at a time: startReads opens a Reads wait and nextRead runs the queued reads in
 * order, ending the wait when none is left; cancel raises round_ so earlier answers are dropped,
 * and close empties the queue and aborts the worker's calls.
 */
#include "club/ClubConversation.h"

ClubConversation::ClubConversation(ClubAddresses addresses, QObject* parent)
    : QObject(parent), club_(MoxOnline::ServiceLine(work_, addresses.clientTag), std::move(addresses))
{
}

void ClubConversation::startWaiting(Waiting kind)
{
    waiting_ = kind;
    emit waitingChanged();
}

void ClubConversation::endWaiting()
{
    waiting_ = Waiting::Nothing;
    reads_.clear();
    emit waitingChanged();
    emit waitEnded();
}

void ClubConversation::cancel()
{
    ++round_;
    endWaiting();
    emit cancelled();
}

void ClubConversation::close()
{
    closed_ = true;
    reads_.clear();
    work_.abortAll();
}

void ClubConversation::startReads()
{
    startWaiting(Waiting::Reads);
    nextRead();
}

void ClubConversation::nextRead()
{
    if (closed_)
        return;
    if (reads_.empty()) {
        endWaiting();
        return;
    }
    // Taken off the queue before it runs, so a read that calls nextRead at once gets the next one.
    const std::function<void()> read = std::move(reads_.front());
    reads_.pop_front();
    read();
}
