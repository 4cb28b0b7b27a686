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
#include "club/ClubTransfer.h"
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

using namespace MoxOnline;

namespace {

// What the player is told of a transfer step that was waited for.
QString transferNotice(const TransferStep& step, int amount)
{
    // The checks run in order, and the first that fits decides. No balance gives the no-connect
    // mark whatever the outcome, and a balance below the amount gives not-enough; for example, a
    // balance of 5 for an amount of 10 reads as not-enough even when the outcome says Done.
    if (!step.balance)
        return QString::fromLatin1(tl::club::NoConnectMark);
    if (*step.balance < amount)
        return Tx(tp::club::NotEnoughZors);
    switch (step.outcome) {
    case TransferOutcome::Done: return Tx(tp::club::TransferDone);
    case TransferOutcome::NoFunds: return Tx(tp::club::NotEnoughZors);
    case TransferOutcome::NoMember: return Tx(tp::club::NoSuchMember);
    case TransferOutcome::Refused:
    // Refused and NoConnect both fall out of the switch to the no-connect mark.
    case TransferOutcome::NoConnect: break;
    }
    return QString::fromLatin1(tl::club::NoConnectMark);
}

} // namespace

ClubZorsPage::ClubZorsPage(ClubSession& session, ClubConversation& conversation, QWidget* parent)
    : QWidget(parent), session_(session), conversation_(conversation)
{
    // The controls have to exist before they can be connected.
    placeControls();
    connect(refreshButton, &QPushButton::clicked, this, &ClubZorsPage::onRefreshClick);
    connect(addZorsButton_, &QPushButton::clicked, this, &ClubZorsPage::onAddZorsClick);
    connect(transferAmountSpin, &QSpinBox::valueChanged, this, &ClubZorsPage::onTransferAmountChanged);
    connect(transferNickEdit, &QLineEdit::textEdited, this, &ClubZorsPage::onTransferNickEdited);
    connect(transferButton, &QPushButton::clicked, this, &ClubZorsPage::onTransferClick);
}

void ClubZorsPage::placeControls()
{
    // The picture is made first, so the controls made after it stack above it.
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
    // Nicks are held to 12 characters and to what AccountCharacterValidator accepts.
    transferNickEdit->setMaxLength(12);
    transferNickEdit->setValidator(new AccountCharacterValidator(true, transferNickEdit));
    transferButton = new PillButton(this);
    applyGameButtonLook(transferButton, 13);
    transferButton->setGreyWhenDisabled(true);
    transferButton->setGeometry(500, 187, 180, 30);
    transferButton->setHeightClass(Z30);
    deskGlobe_ = new AnimatedGif(this);
    deskGlobe_->setGeometry(630, 365, 60, 75);
    // The spin box and the edit share this Tahoma variant of the game font; their style sheets set
    // their own colours.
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
    // The globe is loaded again every time the page comes into view.
    deskGlobe_->loadResource(QStringLiteral("GGlobusD"));
    paint();
}

void ClubZorsPage::paint()
{
    ClubSession& s = session_;
    // When logged out, the balance counts as 0, which also caps the spin at 0.
    const int balance = s.loggedIn() ? s.member.zorsBalance : 0;
    PaintZorsTab(picture->canvas(), balance);
    addZorsButton_->setText(Tx(tp::club::AddZors));
    transferButton->setText(Tx(tp::club::TransferZors));
    {
        // The blocker keeps setMaximum and setValue from firing valueChanged, which would call
        // onTransferAmountChanged and paint again inside this paint.
        const QSignalBlocker blockSpin(transferAmountSpin);
        transferAmountSpin->setMaximum(std::max(balance, 0));
        transferAmountSpin->setValue(std::clamp(s.transferAmount, 0, std::max(balance, 0)));
    }
    // The clamped value goes back into the session; for example, 50 against a balance of 30 leaves
    // 30 in both.
    s.transferAmount = transferAmountSpin->value();
    // The edit is written only when it differs, so painting after a keystroke does not rewrite
    // what is being typed.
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
    const bool canSend = s.loggedIn() && s.member.zorsBalance >= 1;
    addZorsButton_->setEnabled(s.loggedIn());
    transferAmountSpin->setEnabled(canSend);
    transferNickEdit->setEnabled(canSend);
    // Send also waits out any club call and the balance read after an unsure transfer. It refuses
    // an empty amount or nick, and the member's own nick.
    transferButton->setEnabled(canSend && !conversation_.busy() && !s.balanceUnsure && s.transferAmount >= 1
                               && !s.transferNick.empty() && s.transferNick != s.member.nick);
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
    // When logged out, refresh only repaints.
    if (!session_.loggedIn())
        return paint();
    conversation_.startWaiting(ClubConversation::Waiting::Reads);
    conversation_.ask<std::optional<std::int32_t>>(
        [nick = session_.member.nick, pw = session_.member.pw](AccountService& accounts) {
            return accounts.ReadZors(nick, pw);
        },
        [this, login = session_.login()](std::optional<std::int32_t> balance) {
            // The wait ends before the balance is applied, whether or not the login still holds,
            // and announceChange runs in both cases.
            conversation_.endWaiting();
            if (session_.holds(login))
                applyBalanceRead(session_, balance);
            session_.announceChange();
        });
}

void ClubZorsPage::onAddZorsClick()
{
    if (!session_.loggedIn())
        return;
    // The clipboard gets the nick, a '#' and the refill comment. The payment page opens only when
    // isWebAddress accepts it.
    setClipboardText(fromAnsi(session_.member.nick) + QStringLiteral("#") + Tx(tp::club::RefillComment));
    ShowNotice(Tx(tp::club::RefillNotice), Tx(tp::club::RefillNoticeLine2));
    const QString page = paymentAddress(conversation_.addresses());
    if (isWebAddress(page))
        openAddress(page);
}

void ClubZorsPage::onTransferClick()
{
    ClubSession& s = session_;
    // The fields are read straight from the widgets, so a value the handlers have not stored yet
    // still counts.
    s.transferAmount = transferAmountSpin->value();
    s.transferNick = typedToAnsi(transferNickEdit->text());
    const int amount = s.transferAmount;
    const QString nick = fromAnsi(s.transferNick);
    // An amount of 0 or less gets the empty-transfer notice before the balance is weighed, and a
    // balance of 20 for an amount of 25 gets not-enough. Neither case asks the club.
    if (s.member.zorsBalance < amount || amount <= 0) {
        ShowNotice(Tx(amount <= 0 ? tp::club::EmptyTransfer : tp::club::NotEnoughZors));
    } else if (askYesNo(window(), Tx(tp::club::ReallyTransfer) + " \"" + nick + "\" " + QString::number(amount) + " "
                                  + Tx(tp::club::ZorsWord) + "?")) {
        // Recorded before it goes out: Esc and closing the window end the wait, never the record.
        const ClubSession::SentTransfer sent = recordTransfer(s, s.transferNick, amount);
        conversation_.startWaiting(ClubConversation::Waiting::Write);
        // When waitedFor is false, the wait no longer belongs to this step: it is not ended again
        // and no notice is shown, though the outcome is still applied for the member who sent it.
        conversation_.askStep<TransferStep>(
            [nick = s.member.nick, pw = s.member.pw, sent](AccountService& accounts) {
                return sendTransfer(accounts, nick, pw, sent);
            },
            [this, sent, login = s.login()](TransferStep step, bool waitedFor) {
                if (waitedFor)
                    conversation_.endWaiting();
                // What the step did is the member's: after a sign-out it is left to the next read.
                if (!session_.holds(login))
                    return;
                applyTransfer(session_, sent, step);
                session_.announceChange();
                if (waitedFor)
                    ShowNotice(transferNotice(step, sent.amount));
            });
    }
    // This runs on every branch, so the page repaints before any answer arrives.
    paint();
}
