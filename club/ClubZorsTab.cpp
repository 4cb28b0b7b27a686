// The club window's currency tab: the balance, the refill page and the transfer of Zors to
// another member, which is one transaction of the service.
#include "club/AccountService.h"
#include "wire/AccountWire.h"
#include "club/AnsiText.h"
#include "club/ClubSession.h"
#include "club/ClubTabPainting.h"
#include "club/ClubTexts.h"
#include "club/ClubWindow.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUuid>

using namespace MoxOnline;

// The :: calls the free PaintZorsTab rather than this member. The balance comes from r04 and
// counts as 0 when logged out.
void ClubWindow::PaintZorsTab()
{
    ClubSession& s = session_;
    const int balance = s.loggedIn() ? s.CurUser.r04 : 0;
    ::PaintZorsTab(tabPictures[ZorsTab]->canvas(), balance);
    addZorsButton_->setText(Tx(tp::club::AddZors));
    transferButton->setText(Tx(tp::club::TransferZors));
    {
        // Blocking the spin keeps its valueChanged from reaching onTransferAmountChanged, which
        // would paint again inside this paint.
        const QSignalBlocker blockSpin(transferAmountSpin);
        transferAmountSpin->setMaximum(std::max(balance, 0));
        transferAmountSpin->setValue(std::clamp(s.transferAmount, 0, std::max(balance, 0)));
    }
    // The clamped value is stored back; for example, 50 against a balance of 30 leaves 30 in the
    // session.
    s.transferAmount = transferAmountSpin->value();
    if (transferNickEdit->text() != fromAnsi(s.transferNick))
        transferNickEdit->setText(fromAnsi(s.transferNick));
    applyZorsEnabling();
    transferAmountSpin->setToolTip(Tx(tp::club::TransferAmount));
    transferNickEdit->setToolTip(Tx(tp::club::TransferNickHint));
    tabPictures[ZorsTab]->update();
}

void ClubWindow::applyZorsEnabling()
{
    const ClubSession& s = session_;
    const bool canSend = s.loggedIn() && s.CurUser.r04 >= 1;
    addZorsButton_->setEnabled(s.loggedIn());
    transferAmountSpin->setEnabled(canSend);
    transferNickEdit->setEnabled(canSend);
    // Send stays off while the window waits, and for an empty amount, an empty nick or the
    // member's own nick.
    transferButton->setEnabled(canSend && !waiting() && s.transferAmount >= 1 && !s.transferNick.empty()
                               && s.transferNick != s.CurUser.nick);
}

void ClubWindow::onTransferAmountChanged(int value)
{
    session_.transferAmount = value;
    PaintZorsTab();
}

void ClubWindow::onTransferNickEdited(const QString& text)
{
    session_.transferNick = typedToAnsi(text);
    PaintZorsTab();
}

void ClubWindow::onRefreshZorsClick()
{
    if (!session_.loggedIn())
        return PaintZorsTab();
    startWaiting(Waiting::Reads);
    ask<std::optional<std::int32_t>>(
        [nick = session_.CurUser.nick, pw = session_.CurUser.pw](AccountService& accounts) {
            return accounts.ReadZors(nick, pw);
        },
        [this](std::optional<std::int32_t> balance) {
            // A balance that did not arrive leaves r04 as it was.
            if (balance)
                session_.CurUser.r04 = *balance;
            endWaiting();
            PaintZorsTab();
        });
}

void ClubWindow::onAddZorsClick()
{
    if (!session_.loggedIn())
        return;
    setClipboardText(fromAnsi(session_.CurUser.nick) + QStringLiteral("#") + Tx(tp::club::RefillComment));
    ShowNotice(Tx(tp::club::RefillNotice), Tx(tp::club::RefillNoticeLine2));
    const QString page = paymentAddress(club_.addresses());
    if (isWebAddress(page))
        openAddress(page);
}

void ClubWindow::onTransferClick()
{
    ClubSession& s = session_;
    // The fields are read straight from the widgets, so a value not yet stored by the handlers
    // still counts.
    s.transferAmount = transferAmountSpin->value();
    s.transferNick = typedToAnsi(transferNickEdit->text());
    const int amount = s.transferAmount;
    const QString nick = fromAnsi(s.transferNick);
    if (s.CurUser.r04 < amount || amount <= 0) {
        ShowNotice(Tx(amount <= 0 ? tp::club::EmptyTransfer : tp::club::NotEnoughZors));
    } else if (askYesNo(this, Tx(tp::club::ReallyTransfer) + " \"" + nick + "\" " + QString::number(amount) + " "
                                  + Tx(tp::club::ZorsWord) + "?")) {
        // The balance afresh; the transfer only when it suffices; the balance after a transfer,
        // also after one whose answer never came, before the player may send again.
        struct Transfer {
            // The outcome starts as NoConnect, so a transfer that was never sent reads like one
            // with no answer; after is filled only following a call that may have moved the
            // balance.
            std::optional<std::int32_t> balance;
            TransferOutcome outcome = TransferOutcome::NoConnect;
            std::optional<std::int32_t> after;
        };
        // The same transfer as one whose answer never came goes under that one's id again.
        const bool repeat = s.unansweredTransfer && s.unansweredTransfer->toNick == s.transferNick
                            && s.unansweredTransfer->amount == amount;
        // A repeat needs the same nick and amount as the unanswered transfer. For example, 30 Zors
        // to the same nick reuses its id, while 31 gets a fresh UUID without braces.
        const ClubSession::SentTransfer sent =
            repeat ? *s.unansweredTransfer
                   : ClubSession::SentTransfer{QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                                               s.transferNick, amount};
        startWaiting(Waiting::Step);
        ask<Transfer>(
            [nick = s.CurUser.nick, pw = s.CurUser.pw, sent](AccountService& accounts) {
                Transfer transfer;
                transfer.balance = accounts.ReadZors(nick, pw);
                // The transfer is sent only when a freshly read balance covers it.
                if (transfer.balance && *transfer.balance >= sent.amount) {
                    transfer.outcome = accounts.TransferZors(nick, pw, sent.toNick, sent.amount, sent.id);
                    // The balance is read again after Done or NoConnect, the outcomes after which
                    // it may have changed.
                    if (transfer.outcome == TransferOutcome::Done || transfer.outcome == TransferOutcome::NoConnect)
                        transfer.after = accounts.ReadZors(nick, pw);
                }
                return transfer;
            },
            [this, amount, sent](Transfer transfer) {
                ClubSession& s = session_;
                if (transfer.balance)
                    s.CurUser.r04 = *transfer.balance;
                // The later balance, when it was read, overrides the first one.
                if (transfer.after)
                    s.CurUser.r04 = *transfer.after;
                // unansweredTransfer changes only when the transfer went out: NoConnect keeps it
                // for a repeat, and any other outcome clears it.
                if (transfer.balance && *transfer.balance >= amount) { // sent: known, or not
                    if (transfer.outcome == TransferOutcome::NoConnect)
                        s.unansweredTransfer = sent;
                    else
                        s.unansweredTransfer.reset();
                }
                // The wait ends and the tab repaints before the modal notice appears.
                endWaiting();
                PaintZorsTab();
                // The notice weighs the missing balance first, then a balance below the amount,
                // then the outcome. Refused and NoConnect share the no-connect mark.
                if (!transfer.balance)
                    ShowNotice(QString::fromLatin1(tl::club::NoConnectMark));
                else if (*transfer.balance < amount)
                    ShowNotice(Tx(tp::club::NotEnoughZors));
                else
                    switch (transfer.outcome) {
                    case TransferOutcome::Done: ShowNotice(Tx(tp::club::TransferDone)); break;
                    case TransferOutcome::NoFunds: ShowNotice(Tx(tp::club::NotEnoughZors)); break;
                    case TransferOutcome::NoMember: ShowNotice(Tx(tp::club::NoSuchMember)); break;
                    case TransferOutcome::Refused:
                    case TransferOutcome::NoConnect: ShowNotice(QString::fromLatin1(tl::club::NoConnectMark)); break;
                    }
            });
    }
    // This runs on every branch, so the tab repaints before any answer arrives.
    PaintZorsTab();
}
