/*
 * Records, sends and applies a transfer of Zors between members. recordTransfer runs first on the
 * window's thread and yields the record that sendTransfer carries to the worker. applyTransfer
 * then folds the step back into the session, matching by id so that a newer record is not cleared.
 */
#include "club/ClubTransfer.h"

#include "club/AccountService.h"

#include <QUuid>

using namespace MoxOnline;

ClubSession::SentTransfer recordTransfer(ClubSession& session, const std::string& toNick, int amount)
{
    const auto& recorded = session.unansweredTransfer;
    // A repeat needs the same sender, recipient and amount; any difference gets a fresh UUID,
    // which replaces the unanswered record.
    const bool repeat = recorded && recorded->fromNick == session.member.nick && recorded->toNick == toNick
                        && recorded->amount == amount;
    if (!repeat)
        session.unansweredTransfer = ClubSession::SentTransfer{
            QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), session.member.nick, toNick, amount};
    session.balanceUnsure = true;
    return *session.unansweredTransfer;
}

TransferStep sendTransfer(AccountService& accounts, const std::string& nick, const std::string& pw,
                          const ClubSession::SentTransfer& sent)
{
    TransferStep step;
    step.balance = accounts.ReadZors(nick, pw);
    // When there is no balance, or too little, nothing is sent and outcome stays NoConnect.
    if (!step.balance || *step.balance < sent.amount)
        return step;
    step.sent = true;
    // The recorded id goes with the call, so a repeated transfer carries the id of its first try.
    step.outcome = accounts.TransferZors(nick, pw, sent.toNick, sent.amount, sent.id);
    step.after = accounts.ReadZors(nick, pw);
    return step;
}

void applyTransfer(ClubSession& session, const ClubSession::SentTransfer& sent, const TransferStep& step)
{
    if (step.balance)
        session.member.zorsBalance = *step.balance;
    if (step.after)
        session.member.zorsBalance = *step.after;
    // The balance is sure again when it was read after sending, or read with nothing sent. For
    // example, a transfer sent with no read afterwards leaves it unsure.
    session.balanceUnsure = !(step.after || (step.balance && !step.sent));
    const bool definite = step.outcome == TransferOutcome::Done || step.outcome == TransferOutcome::NoFunds
                          || step.outcome == TransferOutcome::NoMember;
    // Only the record with this step's id is cleared. NoConnect and any other outcome keep it for
    // a repeat.
    if (step.sent && definite && session.unansweredTransfer && session.unansweredTransfer->id == sent.id)
        session.unansweredTransfer.reset();
}

void applyBalanceRead(ClubSession& session, std::optional<std::int32_t> balance)
{
    if (!balance)
        return;
    session.member.zorsBalance = *balance;
    session.balanceUnsure = false;
}
