// The club window's currency page: the balance, the refill page and the transfer of Zors to
// another member, which is one transaction of the service.
#include "club/ClubZorsPage.h"

#include "club/AccountCharacterValidator.h"
#include "club/AccountService.h"
#include "club/AnsiText.h"
#include "club/ClubConversation.h"
#include "club/ClubPictures.h"
#include "club/ClubSession.h"
#include "club/ClubTabPainting.h"
#include "club/ClubTexts.h"
#include "common/MediaHelpers.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "platform/AnimatedGif.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"
#include "wire/AccountWire.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUuid>

using namespace MoxOnline;

ClubZorsPage::ClubZorsPage(ClubSession& session, ClubConversation& conversation, QWidget* parent)
    : QWidget(parent), session_(session), conversation_(conversation)
{
    placeControls();
    connect(refreshButton, &QPushButton::clicked, this, &ClubZorsPage::onRefreshClick);
    connect(addZorsButton_, &QPushButton::clicked, this, &ClubZorsPage::onAddZorsClick);
    connect(transferAmountSpin, &QSpinBox::valueChanged, this, &ClubZorsPage::onTransferAmountChanged);
    connect(transferNickEdit, &QLineEdit::textEdited, this, &ClubZorsPage::onTransferNickEdited);
    connect(transferButton, &QPushButton::clicked, this, &ClubZorsPage::onTransferClick);
}

void ClubZorsPage::placeControls()
{
    picture = new ImageBox(this);
    picture->setGeometry(0, 0, TabPictureWidth, TabPictureHeight);
    refreshButton = new PillButton(this);
    refreshButton->setGeometry(200, 40, 54, 45);
    applyGameButtonLook(refreshButton, 16);
    refreshButton->setGlyph(clubPicture(QStringLiteral("GRefresh")));
    addZorsButton_ = new PillButton(this);
    addZorsButton_->setGeometry(250, 135, 200, 45);
    applyGameButtonLook(addZorsButton_, 13);
    addZorsButton_->setGreyWhenDisabled(true);
    transferAmountSpin = new QSpinBox(this);
    transferAmountSpin->setGeometry(500, 95, 180, 35);
    transferAmountSpin->setMinimum(0);
    transferNickEdit = new QLineEdit(this);
    transferNickEdit->setGeometry(500, 140, 180, 33);
    transferNickEdit->setMaxLength(12);
    transferNickEdit->setValidator(new AccountCharacterValidator(true, transferNickEdit));
    transferButton = new PillButton(this);
    applyGameButtonLook(transferButton, 13);
    transferButton->setGreyWhenDisabled(true);
    transferButton->setGeometry(500, 187, 180, 30);
    transferButton->setHeightClass(Z30);
    deskGlobe_ = new AnimatedGif(this);
    deskGlobe_->setGeometry(630, 365, 60, 75);
    Font tahoma = gameFont(21, true);
    tahoma.color = clr::Maroon;
    tahoma.name = QStringLiteral("Tahoma");
    transferAmountSpin->setFont(makeQFont(tahoma));
    transferAmountSpin->setStyleSheet(QStringLiteral("background-color: #FAAFBE; color: #800000;"));
    transferNickEdit->setFont(makeQFont(tahoma));
    transferNickEdit->setStyleSheet(QStringLiteral("background-color: #FAF8CC; color: #FF0000;"));
}

void ClubZorsPage::comeIntoView()
{
    deskGlobe_->loadResource(QStringLiteral("GGlobusD"));
    paint();
}

void ClubZorsPage::paint()
{
    ClubSession& s = session_;
    const int balance = s.loggedIn() ? s.CurUser.r04 : 0;
    PaintZorsTab(picture->canvas(), balance);
    addZorsButton_->setText(Tx(tp::club::AddZors));
    transferButton->setText(Tx(tp::club::TransferZors));
    {
        const QSignalBlocker blockSpin(transferAmountSpin);
        transferAmountSpin->setMaximum(std::max(balance, 0));
        transferAmountSpin->setValue(std::clamp(s.transferAmount, 0, std::max(balance, 0)));
    }
    s.transferAmount = transferAmountSpin->value();
    if (transferNickEdit->text() != fromAnsi(s.transferNick))
        transferNickEdit->setText(fromAnsi(s.transferNick));
    applyEnabling();
    transferAmountSpin->setToolTip(Tx(tp::club::TransferAmount));
    transferNickEdit->setToolTip(Tx(tp::club::TransferNickHint));
    picture->update();
}

void ClubZorsPage::applyEnabling()
{
    const ClubSession& s = session_;
    const bool canSend = s.loggedIn() && s.CurUser.r04 >= 1;
    addZorsButton_->setEnabled(s.loggedIn());
    transferAmountSpin->setEnabled(canSend);
    transferNickEdit->setEnabled(canSend);
    transferButton->setEnabled(canSend && !conversation_.busy() && s.transferAmount >= 1 && !s.transferNick.empty()
                               && s.transferNick != s.CurUser.nick);
}

void ClubZorsPage::onTransferAmountChanged(int value)
{
    session_.transferAmount = value;
    paint();
}

void ClubZorsPage::onTransferNickEdited(const QString& text)
{
    session_.transferNick = typedToAnsi(text);
    paint();
}

void ClubZorsPage::onRefreshClick()
{
    if (!session_.loggedIn())
        return paint();
    conversation_.startWaiting(ClubConversation::Waiting::Reads);
    conversation_.ask<std::optional<std::int32_t>>(
        [nick = session_.CurUser.nick, pw = session_.CurUser.pw](AccountService& accounts) {
            return accounts.ReadZors(nick, pw);
        },
        [this](std::optional<std::int32_t> balance) {
            if (balance)
                session_.CurUser.r04 = *balance;
            conversation_.endWaiting();
            paint();
        });
}

void ClubZorsPage::onAddZorsClick()
{
    if (!session_.loggedIn())
        return;
    setClipboardText(fromAnsi(session_.CurUser.nick) + QStringLiteral("#") + Tx(tp::club::RefillComment));
    ShowNotice(Tx(tp::club::RefillNotice), Tx(tp::club::RefillNoticeLine2));
    const QString page = paymentAddress(conversation_.addresses());
    if (isWebAddress(page))
        openAddress(page);
}

void ClubZorsPage::onTransferClick()
{
    ClubSession& s = session_;
    s.transferAmount = transferAmountSpin->value();
    s.transferNick = typedToAnsi(transferNickEdit->text());
    const int amount = s.transferAmount;
    const QString nick = fromAnsi(s.transferNick);
    if (s.CurUser.r04 < amount || amount <= 0) {
        ShowNotice(Tx(amount <= 0 ? tp::club::EmptyTransfer : tp::club::NotEnoughZors));
    } else if (askYesNo(window(), Tx(tp::club::ReallyTransfer) + " \"" + nick + "\" " + QString::number(amount) + " "
                                  + Tx(tp::club::ZorsWord) + "?")) {
        // The balance afresh; the transfer only when it suffices; the balance after a transfer,
        // also after one whose answer never came, before the player may send again.
        struct Transfer {
            std::optional<std::int32_t> balance;
            TransferOutcome outcome = TransferOutcome::NoConnect;
            std::optional<std::int32_t> after;
        };
        // The same transfer as one whose answer never came goes under that one's id again.
        const bool repeat = s.unansweredTransfer && s.unansweredTransfer->toNick == s.transferNick
                            && s.unansweredTransfer->amount == amount;
        const ClubSession::SentTransfer sent =
            repeat ? *s.unansweredTransfer
                   : ClubSession::SentTransfer{QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                                               s.transferNick, amount};
        conversation_.startWaiting(ClubConversation::Waiting::Step);
        conversation_.ask<Transfer>(
            [nick = s.CurUser.nick, pw = s.CurUser.pw, sent](AccountService& accounts) {
                Transfer transfer;
                transfer.balance = accounts.ReadZors(nick, pw);
                if (transfer.balance && *transfer.balance >= sent.amount) {
                    transfer.outcome = accounts.TransferZors(nick, pw, sent.toNick, sent.amount, sent.id);
                    if (transfer.outcome == TransferOutcome::Done || transfer.outcome == TransferOutcome::NoConnect)
                        transfer.after = accounts.ReadZors(nick, pw);
                }
                return transfer;
            },
            [this, amount, sent](Transfer transfer) {
                ClubSession& s = session_;
                if (transfer.balance)
                    s.CurUser.r04 = *transfer.balance;
                if (transfer.after)
                    s.CurUser.r04 = *transfer.after;
                if (transfer.balance && *transfer.balance >= amount) { // sent: known, or not
                    if (transfer.outcome == TransferOutcome::NoConnect)
                        s.unansweredTransfer = sent;
                    else
                        s.unansweredTransfer.reset();
                }
                conversation_.endWaiting();
                paint();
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
    paint();
}
