// The club window's currency tab: the balance, the refill page and the transfer of Zors to
// another member, which is one transaction of the service.
#include "club/AccountService.h"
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

void ClubWindow::PaintZorsTab()
{
    ClubSession& s = session_;
    const int balance = s.loggedIn() ? s.CurUser.r04 : 0;
    ::PaintZorsTab(tabPictures[ZorsTab]->canvas(), balance);
    addZorsButton->setText(Tx(tp::club::AddZors));
    transferButton->setText(Tx(tp::club::TransferZors));
    {
        const QSignalBlocker blockSpin(transferAmountSpin);
        transferAmountSpin->setMaximum(std::max(balance, 0));
        transferAmountSpin->setValue(std::clamp(s.transferAmount, 0, std::max(balance, 0)));
    }
    s.transferAmount = transferAmountSpin->value();
    if (transferNickEdit->text() != fromAnsi(s.transferNick))
        transferNickEdit->setText(fromAnsi(s.transferNick));
    const bool canSend = s.loggedIn() && balance >= 1;
    addZorsButton->setEnabled(s.loggedIn());
    transferAmountSpin->setEnabled(canSend);
    transferNickEdit->setEnabled(canSend);
    transferButton->setEnabled(canSend && s.transferAmount >= 1 && !s.transferNick.empty()
                               && s.transferNick != s.CurUser.nick);
    transferAmountSpin->setToolTip(Tx(tp::club::TransferAmount));
    transferNickEdit->setToolTip(Tx(tp::club::TransferNickHint));
    tabPictures[ZorsTab]->update();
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
    if (session_.loggedIn())
        if (const auto balance = accounts_.ReadZors(session_.CurUser.nick, session_.CurUser.pw))
            session_.CurUser.r04 = *balance;
    PaintZorsTab();
}

void ClubWindow::onAddZorsClick()
{
    if (!session_.loggedIn())
        return;
    setClipboardText(fromAnsi(session_.CurUser.nick) + QStringLiteral("#") + Tx(tp::club::RefillComment));
    ShowNotice(Tx(tp::club::RefillNotice), Tx(tp::club::RefillNoticeLine2));
    const QString page = accounts_.paymentAddress();
    if (isWebAddress(page))
        openAddress(page);
}

void ClubWindow::onTransferClick()
{
    ClubSession& s = session_;
    s.transferAmount = transferAmountSpin->value();
    s.transferNick = typedToAnsi(transferNickEdit->text());
    const int amount = s.transferAmount;
    const QString nick = fromAnsi(s.transferNick);
    if (s.CurUser.r04 < amount || amount <= 0) {
        ShowNotice(Tx(amount <= 0 ? tp::club::EmptyTransfer : tp::club::NotEnoughZors));
    } else if (askYesNo(this, Tx(tp::club::ReallyTransfer) + " \"" + nick + "\" " + QString::number(amount) + " "
                                  + Tx(tp::club::ZorsWord) + "?")) {
        const auto balance = accounts_.ReadZors(s.CurUser.nick, s.CurUser.pw);
        if (balance)
            s.CurUser.r04 = *balance;
        if (!balance)
            ShowNotice(QString::fromLatin1(tl::club::NoConnectMark));
        else if (*balance < amount)
            ShowNotice(Tx(tp::club::NotEnoughZors));
        else {
            const TransferResult result = accounts_.TransferZors(s.CurUser.nick, s.CurUser.pw, s.transferNick, amount);
            if (result == TransferResult::Done)
                if (const auto after = accounts_.ReadZors(s.CurUser.nick, s.CurUser.pw))
                    s.CurUser.r04 = *after;
            switch (result) {
            case TransferResult::Done: ShowNotice(Tx(tp::club::TransferDone)); break;
            case TransferResult::NoFunds: ShowNotice(Tx(tp::club::NotEnoughZors)); break;
            case TransferResult::NoMember: ShowNotice(Tx(tp::club::NoSuchMember)); break;
            default: ShowNotice(QString::fromLatin1(tl::club::NoConnectMark)); break;
            }
        }
    }
    PaintZorsTab();
}
