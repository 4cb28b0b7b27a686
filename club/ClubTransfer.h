#pragma once
// The transfer of Zors to another member, in the halves of a step: recorded in the session
// before it is sent, sent on a worker over an AccountService, and its outcome applied to the
// session on the window's thread. The record is forgotten only on a definite answer, so a
// repeat of a transfer whose outcome is unknown goes under the same id and the service makes
// it at most once.
#include "club/ClubSession.h"
#include "wire/AccountWire.h"

#include <cstdint>
#include <optional>
#include <string>

class AccountService;

// What a transfer step brought back: the balance afresh, the transfer's outcome when the
// balance sufficed (it was sent), and the balance after a transfer that was sent.
struct TransferStep {
    std::optional<std::int32_t> balance;
    bool sent = false;
    MoxOnline::TransferOutcome outcome = MoxOnline::TransferOutcome::NoConnect;
    std::optional<std::int32_t> after;
};

// The transfer of amount from the logged-in member to toNick, as it is sent: the recorded one
// when it is the same member's transfer of the same amount to the same recipient, else a new
// record under a new id. Marks the balance unsure until a read settles it.
ClubSession::SentTransfer recordTransfer(ClubSession& session, const std::string& toNick, int amount);
// On a worker: the balance, the transfer when the balance suffices, the balance again.
TransferStep sendTransfer(AccountService& accounts, const std::string& nick, const std::string& pw,
                          const ClubSession::SentTransfer& sent);
// The step's outcome in the session: the balance read last, the record forgotten on a definite
// answer, the balance sure again when it was read after the transfer (or nothing was sent).
void applyTransfer(ClubSession& session, const ClubSession::SentTransfer& sent, const TransferStep& step);
// A balance read of the member: shown, and sure again when it came.
void applyBalanceRead(ClubSession& session, std::optional<std::int32_t> balance);
