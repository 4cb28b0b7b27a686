// The club window's card tabs: the member's own card with the profile editor, and the
// chairman's card whose lines copy or open their texts.
#include "club/AccountService.h"
#include "club/AnsiText.h"
#include "club/ClubSession.h"
#include "club/ClubTabPainting.h"
#include "club/ClubTexts.h"
#include "club/ClubConversation.h"
#include "club/ClubWindow.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"

void ClubWindow::PaintAboutTab()
{
    editProfileButton->setEnabled(session_.loggedIn() && !waiting());
    editProfileButton->setText(Tx(tp::club::Refresh));
    ::PaintAboutTab(tabPictures[AboutMeTab]->canvas(), session_);
    tabPictures[AboutMeTab]->update();
}

void ClubWindow::onEditProfileClick()
{
    if (!session_.loggedIn())
        return;
    if (openProfileEditor)
        openProfileEditor();
    if (conversation_->closed())
        return;
    // The member may be the chairman: the card shows the new texts and photo.
    photosSkipped_ = false;
    conversation_->clearReads();
    queueChairmanReads();
    conversation_->queueRead([this] {
        PaintAboutTab();
        conversation_->nextRead();
    });
    conversation_->startWaiting(ClubConversation::Waiting::Reads);
    PaintAboutTab();
    conversation_->nextRead();
}

void ClubWindow::onChairmanCardMove(int x, int y)
{
    tabPictures[ChairmanTab]->setCursor(overChairmanRows(x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A member's link as a web address: a text without a scheme is taken as an https address.
static QString linkAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.contains(QStringLiteral("://")))
        return trimmed;
    return QStringLiteral("https://") + trimmed;
}

void ClubWindow::onChairmanCardClick(Qt::MouseButton button, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    const int row = chairmanRowAt(x, y);
    if (row == 0)
        return;
    const QString text = fromAnsi(chairmanRowText(session_, row));
    if (chairmanRowAction(row) == RowAction::Copy) {
        setClipboardText(text);
        ShowNotice(Tx(tp::club::Copied));
        return;
    }
    const QString address = linkAddress(text);
    if (isWebAddress(address))
        openAddress(address);
}
