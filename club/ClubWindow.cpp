/*
 * Builds a fixed-size modal window of six tabs over a background picture and fills it from the
 * club through a ClubConversation, which runs calls on workers and hands their answers back to the
 * window. Reads are queued as steps. Each step either asks the club and calls nextRead from its
 * answer, or calls nextRead at once when it has nothing to ask, so the queue advances one step at
 * a time. Answers that belong to a member carry the login they were asked under and are applied
 * only while the session still holds that login. Changes of the session and of the conversation's
 * wait both end in applyWaitingLocks, and done closes the conversation so that later answers are
 * dropped.
 */
#include "club/ClubWindow.h"

#include "club/AccountService.h"
#include "club/ClubAccountPage.h"
#include "club/ClubConversation.h"
#include "club/ClubZorsPage.h"
#include "club/AnsiText.h"
#include "club/ClubPictures.h"
#include "club/ClubReads.h"
#include "club/ClubSession.h"
#include "club/ClubTabPainting.h"
#include "club/ClubTexts.h"
#include "club/ClubTransfer.h"
#include "club/ProfileEditor.h"
#include "common/MediaHelpers.h"
#include "common/PillButton.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

using namespace MoxOnline;

namespace {

// The geometry in placeControls fits this fixed size: the tabs span 5 to 715 across and the OK
// button ends at 595 down.
constexpr int ClientWidth = 730;
constexpr int ClientHeight = 610;



// Returns the game font with the colour the canvas draws in; the caption asks for it at height 40
// in yellow.
Font canvasFont(int height, Color color = clr::Red, bool bold = true)
{
    Font f = gameFont(height, bold);
    f.color = color;
    return f;
}

// Only the edit-profile button asks to grey when disabled; the OK and refresh buttons keep their
// look.
void styleClubButton(PillButton* button, bool greyWhenDisabled, int fontHeight = 16)
{
    applyGameButtonLook(button, fontHeight);
    button->setGreyWhenDisabled(greyWhenDisabled);
}

} // namespace

// GameDialog gets the address of backgroundImage_ before the image is filled in. The handlers are
// connected before readClub queues and starts the first reads, so whatever the conversation
// signals from those reads reaches the window.
ClubWindow::ClubWindow(ClubSession& session, ClubAddresses addresses, ClubWindowContext context, QWidget* parent)
    : GameDialog(parent, &backgroundImage_), session_(session), context_(std::move(context)),
      conversation_(new ClubConversation(std::move(addresses), this))
{
    setFixedSize(ClientWidth, ClientHeight);
    Media::LoadJpegResource(QStringLiteral("BGAccount"), clubBackground_);
    backgroundImage_ = clubBackground_.image();
    placeControls();
    connectHandlers();
    tabs->setCurrentIndex(AccountTab);
    // The default editor runs modally with no parent, over the session and the conversation's
    // addresses. It is set after the controls exist, so a test can replace it once construction is
    // over.
    openProfileEditor = [this] {
        ProfileEditor editor(session_, conversation_->addresses(), nullptr);
        editor.exec();
    };
    readClub();
}

ClubWindow::~ClubWindow() = default;

bool ClubWindow::waiting() const
{
    return conversation_->busy();
}

bool ClubWindow::waitForClub(int ms)
{
    return conversation_->waitForIdle(ms);
}

void ClubWindow::done(int result)
{
    // Whatever is still under way ends now, and what it brings back is dropped.
    conversation_->close();
    GameDialog::done(result);
}

// Esc closes the window, dropping what it reads; only during a step that moves what the club
// holds does it stop the wait instead: the step's outcome is applied when it comes, and until a
// read settles it the window says that it is not known yet.
void ClubWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && conversation_->waiting() == ClubConversation::Waiting::Write) {
        conversation_->cancel();
        // Returning here, before GameDialog sees the key, is what keeps the window open during a
        // transfer.
        e->accept();
        return;
    }
    GameDialog::keyPressEvent(e);
}

void ClubWindow::onWaitingChanged()
{
    // The sign is shared with the outcome-unknown note: a wait writes the waiting text over it,
    // and the end of a wait hides either one.
    if (waiting()) {
        waitingSign->setText(Tx(tp::club::Waiting));
        waitingSign->show();
    } else {
        waitingSign->hide();
    }
    applyWaitingLocks();
}

// Every lock is recomputed from the current session and wait rather than toggled, so the waiting
// and session handlers may both call this in any order. The profile button also needs a login, so
// it stays off while logged out even when nothing is waited for.
void ClubWindow::applyWaitingLocks()
{
    account->applyRules();
    for (QWidget* w : std::initializer_list<QWidget*>{refreshResultsButton_, refreshTop10Button_, zors->refreshButton})
        w->setEnabled(!waiting());
    zors->applyEnabling();
    editProfileButton->setEnabled(session_.loggedIn() && !waiting());
}

void ClubWindow::onSessionChanged()
{
    DrawClubIcon();
    // paint is called directly rather than through paintTab, whose comeIntoView would load the
    // desk globe again.
    if (tabs->currentIndex() == ZorsTab)
        zors->paint(); // the globe on its desk turns on
    else
        paintTab(tabs->currentIndex());
    applyWaitingLocks();
    // The outcome-unknown note goes away once a balance read has cleared balanceUnsure; comparing
    // the text keeps this line from hiding a waiting sign.
    if (!session_.balanceUnsure && waitingSign->text() == Tx(tp::club::OutcomeUnknown))
        waitingSign->hide();
    // A login made elsewhere (the start-up login answering late): the window reads its member.
    if (session_.loggedIn() && !session_.holds(memberReadUnder_) && !waiting())
        readAfterLogin();
}

void ClubWindow::readClub()
{
    // Each round starts with no photo skipped and an empty queue, which drops steps still queued
    // from an earlier round.
    photosSkipped_ = false;
    conversation_->clearReads();
    // The top ten comes first because its answer decides whether the rest of the round is asked at
    // all.
    conversation_->queueRead([this] {
        struct TopTen {
            Reading<Top10Table> table;
            bool unanswered = false;
        };
        conversation_->ask<TopTen>(
            [](AccountService& accounts) {
                TopTen top{accounts.ReadTop10()};
                // The worker checks lastCallUnanswered right after ReadTop10, before any other
                // call on the same accounts object.
                top.unanswered = accounts.lastCallUnanswered();
                return top;
            },
            [this](TopTen top) {
                ClubSession& s = session_;
                s.clubTopTen = top.table.record;
                s.top10Loaded = top.table.ok;
                // Clearing the queue before nextRead drops the member and chairman reads of this
                // round. Their loaded flags go false and the chairman's profile is emptied, so the
                // tabs show them as not read.
                if (top.unanswered) {
                    // The club cannot be reached: every other reading would wait as long again.
                    conversation_->clearReads();
                    s.gameLoaded = s.membersLoaded = s.ownPhotoLoaded = s.chairPhotoLoaded = false;
                    s.ChairInfo = Info14{};
                }
                repaintReadTabs();
                conversation_->nextRead();
            });
    });
    queueMemberReads();
    queueChairmanReads();
    conversation_->startReads();
}

// What a login reads besides the account: the record and its place, the member count, the
// photo and profile, the chairman's profile and photo.
void ClubWindow::readAfterLogin()
{
    // The closing step shows the star and repaints the account page only after every read of the
    // login has been applied, because repaintReadTabs leaves that page alone.
    photosSkipped_ = false;
    conversation_->clearReads();
    queueMemberReads();
    queueChairmanReads();
    conversation_->queueRead([this] {
        account->showStar();
        account->paint();
        conversation_->nextRead();
    });
    conversation_->startReads();
}

void ClubWindow::queueMemberReads()
{
    // Four steps run in order, and each step that needs a login and finds none moves the queue on
    // at once. memberReadUnder_ is recorded even when logged out, as -1.
    conversation_->queueRead([this] {
        memberReadUnder_ = session_.loggedIn() ? session_.login() : -1;
        if (!session_.loggedIn())
            return conversation_->nextRead();
        conversation_->ask<RatingRecord>(
            [nick = session_.member.nick, pw = session_.member.pw](AccountService& accounts) {
                return readRatingRecord(accounts, nick, pw);
            },
            [this, login = session_.login()](RatingRecord record) {
                if (session_.holds(login))
                    applyRatingRecord(session_, record);
                repaintReadTabs();
                conversation_->nextRead();
            });
    });
    // A transfer whose outcome is not known yet: the balance is read back before another.
    conversation_->queueRead([this] {
        if (!session_.loggedIn() || !session_.balanceUnsure)
            return conversation_->nextRead();
        conversation_->ask<std::optional<std::int32_t>>(
            [nick = session_.member.nick, pw = session_.member.pw](AccountService& accounts) {
                return accounts.ReadZors(nick, pw);
            },
            [this, login = session_.login()](std::optional<std::int32_t> balance) {
                if (session_.holds(login))
                    applyBalanceRead(session_, balance);
                repaintReadTabs();
                conversation_->nextRead();
            });
    });
    conversation_->queueRead([this] {
        // This read needs no login. A negative count marks the member count as not loaded, and
        // only this read repaints the account tab, when that tab is on view.
        conversation_->ask<int>([](AccountService& accounts) { return accounts.ReadMembersCount(); },
                 [this](int count) {
                     session_.MembersCount = count;
                     session_.membersLoaded = count >= 0;
                     if (tabs->currentIndex() == AccountTab)
                         account->paint();
                     conversation_->nextRead();
                 });
    });
    conversation_->queueRead([this] {
        if (!session_.loggedIn())
            return conversation_->nextRead();
        struct Own {
            PhotoReading photo;
            Info14 info;
        };
        conversation_->ask<Own>(
            [nick = session_.member.nick](AccountService& accounts) {
                // The photo and the profile are read in one worker call and applied together.
                Own own;
                own.photo = readPhoto(accounts, nick);
                own.info = accounts.ReadInfo(nick);
                return own;
            },
            [this, login = session_.login()](Own own) {
                if (!session_.holds(login))
                    return conversation_->nextRead();
                session_.ownPhoto = own.photo.picture;
                session_.ownPhotoLoaded = own.photo.loaded;
                // Within a round, photosSkipped_ only ever turns on. Once the member's photo goes
                // unanswered, the chairman step that runs after it asks for the profile alone.
                photosSkipped_ = photosSkipped_ || own.photo.unanswered;
                session_.member.info = own.info;
                repaintReadTabs();
                conversation_->nextRead();
            });
    });
}

void ClubWindow::queueChairmanReads()
{
    conversation_->queueRead([this] {
        ClubSession& s = session_;
        // With no chairman nick, the chairman's card is emptied without calling the club.
        if (s.chairmanNick().empty()) {
            s.ChairInfo = Info14{};
            s.chairPhotoLoaded = false;
            return conversation_->nextRead();
        }
        struct Chairman {
            Info14 info;
            PhotoReading photo;
        };
        conversation_->ask<Chairman>(
            [nick = s.chairmanNick(), skipPhoto = photosSkipped_](AccountService& accounts) {
                Chairman chairman;
                chairman.info = accounts.ReadInfo(nick);
                if (!skipPhoto)
                    chairman.photo = readPhoto(accounts, nick);
                return chairman;
            },
            [this](Chairman chairman) {
                // The chairman's answers do not depend on who is logged in, so they are applied
                // without a login check.
                session_.ChairInfo = chairman.info;
                session_.chairPhoto = chairman.photo.picture;
                session_.chairPhotoLoaded = chairman.photo.loaded;
                photosSkipped_ = photosSkipped_ || chairman.photo.unanswered;
                repaintReadTabs();
                conversation_->nextRead();
            });
    });
}

// The tab on view shows what has just arrived. The account tab is left alone: its fields may
// be under the player's hands (the member count repaints it).
void ClubWindow::repaintReadTabs()
{
    if (tabs->currentIndex() != AccountTab)
        paintTab(tabs->currentIndex());
}

void ClubWindow::placeControls()
{
    clubIcon = new ImageBox(this);
    clubIcon->setGeometry(5, 5, 48, 48);
    clubCaption_ = new ImageBox(this);
    clubCaption_->setGeometry(58, 5, 605, 48);
    tabs = new QTabWidget(this);
    tabs->setGeometry(5, 60, 710, 480);
    // Tab headers of 22 pixels leave each page room for its whole picture (702 x 452).
    tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: 22px; }"));
    // The game's face, whose Cyrillic is the narrow one: the six headers fit in both languages.
    tabs->tabBar()->setFont(makeQFont(gameFont(15, true)));
    // The pages are made without a parent; addTab reparents them into the tab widget.
    account = new ClubAccountPage(session_, *conversation_, context_);
    zors = new ClubZorsPage(session_, *conversation_);
    // The loop runs in the order of the Tab enum, so tab i and tabPictures[i] match the enum's
    // values. The four plain pages each get an empty widget holding a picture of TabPictureWidth
    // by TabPictureHeight.
    for (int i = 0; i < 6; ++i) {
        QWidget* page = i == AccountTab ? account : i == ZorsTab ? static_cast<QWidget*>(zors) : new QWidget;
        tabs->addTab(page, QString());
        if (i == AccountTab) {
            tabPictures[std::size_t(i)] = account->picture;
        } else if (i == ZorsTab) {
            tabPictures[std::size_t(i)] = zors->picture;
        } else {
            tabPictures[std::size_t(i)] = new ImageBox(page);
            tabPictures[std::size_t(i)]->setGeometry(0, 0, TabPictureWidth, TabPictureHeight);
        }
    }
    // Over the caption's right end, beside its text: the sign never moves or covers a control.
    waitingSign = new QLabel(this);
    waitingSign->setGeometry(545, 5, 170, 50);
    waitingSign->setWordWrap(true);
    waitingSign->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    waitingSign->setFont(makeQFont(gameFont(14, true)));
    waitingSign->setStyleSheet(QStringLiteral("color: #FFFF00;"));
    waitingSign->hide();
    okButton_ = new PillButton(this);
    okButton_->setGeometry(5, 550, 710, 45);
    styleClubButton(okButton_, false);
    auto refresh = [](QWidget* page, int left, int top) {
        auto* b = new PillButton(page);
        b->setGeometry(left, top, 54, 45);
        styleClubButton(b, false);
        b->setGlyph(clubPicture(QStringLiteral("GRefresh")));
        return b;
    };
    // Both refresh buttons sit at the same spot, each on its own page.
    refreshResultsButton_ = refresh(tabs->widget(ResultsTab), 325, 400);
    refreshTop10Button_ = refresh(tabs->widget(Top10Tab), 325, 400);
    editProfileButton = new PillButton(tabs->widget(AboutMeTab));
    editProfileButton->setGeometry(10, 364, 240, 45);
    styleClubButton(editProfileButton, true);
    // Mouse tracking lets the chairman's card receive mouseMove without a button held down.
    tabPictures[ChairmanTab]->setMouseTracking(true);
}

void ClubWindow::connectHandlers()
{
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // currentChanged passes the new index straight to paintTab, so each tab is repainted as it
    // comes into view.
    connect(tabs, &QTabWidget::currentChanged, this, &ClubWindow::paintTab);
    connect(conversation_, &ClubConversation::waitingChanged, this, &ClubWindow::onWaitingChanged);
    connect(conversation_, &ClubConversation::waitEnded, this, &ClubWindow::waitEnded);
    connect(conversation_, &ClubConversation::cancelled, this, [this] {
        waitingSign->setText(Tx(tp::club::OutcomeUnknown));
        waitingSign->show();
    });
    connect(&session_, &ClubSession::changed, this, &ClubWindow::onSessionChanged);
    // A login made on the account page reads its member at once. onSessionChanged may call
    // readAfterLogin too, but each call clears the queue first, so a second trigger restarts the
    // round instead of queueing it twice.
    connect(account, &ClubAccountPage::loggedIn, this, &ClubWindow::readAfterLogin);
    connect(refreshResultsButton_, &QPushButton::clicked, this, &ClubWindow::onRefreshResultsClick);
    connect(refreshTop10Button_, &QPushButton::clicked, this, &ClubWindow::onRefreshTop10Click);
    connect(editProfileButton, &QPushButton::clicked, this, &ClubWindow::onEditProfileClick);
    connect(tabPictures[ChairmanTab], &ImageBox::mouseMove, this, &ClubWindow::onChairmanCardMove);
    connect(tabPictures[ChairmanTab], &ImageBox::mouseUp, this, &ClubWindow::onChairmanCardClick);
}

void ClubWindow::onShow()
{
    DrawClubIcon();
    // The caption is drawn with a clear brush over the background painted behind it, so only the
    // shadowed text covers the picture. The window's texts are set at show time rather than in the
    // constructor.
    paintBackgroundBehind(*clubCaption_, backgroundImage_);
    clubCaption_->canvas().brush.style = BrushStyle::Clear;
    clubCaption_->canvas().font = canvasFont(40, clr::Yellow);
    Media::TextOutShadowed(Tx(tp::club::ClubName), 0, clubCaption_->width(), 5, clubCaption_->canvas(), clr::Yellow, 'c');
    clubCaption_->update();
    setWindowTitle(Tx(tp::club::ClubName));
    // The captions are listed in the order of the Tab enum, matching the indexes that setTabText
    // uses.
    const TextPair* captions[6] = {&tp::club::MyAccount, &tp::club::MyResults, &tp::club::Top10,
                                   &tp::club::Zors,      &tp::club::AboutMe,   &tp::club::Chairman};
    for (int i = 0; i < 6; ++i)
        tabs->setTabText(i, Tx(*captions[i]));
    okButton_->setText(QString::fromLatin1(tl::club::Ok));
    paintTab(tabs->currentIndex());
    account->nameChosenCountry();
}

void ClubWindow::paintTab(int index)
{
    // The clamp keeps the lookup inside the array for any index outside 0 to 5. For example, -1,
    // which QTabWidget::currentChanged sends when no tab is current, takes picture 0, falls
    // through to default and only updates that picture.
    ImageBox* picture = tabPictures[std::size_t(std::clamp(index, 0, 5))];
    switch (index) {
    case AccountTab: account->paint(); break;
    case ResultsTab: PaintResultsTab(picture->canvas(), session_); break;
    case Top10Tab: PaintTop10Tab(picture->canvas(), session_, context_.flagLists); break;
    case ZorsTab: zors->comeIntoView(); break;
    case AboutMeTab: PaintAboutTab(); break;
    case ChairmanTab: PaintChairmanTab(picture->canvas(), session_); break;
    default: break;
    }
    picture->update();
}

void ClubWindow::DrawClubIcon()
{
    // The lamp follows AccState; onShow and session changes redraw it.
    paintAccountIcon(*clubIcon, backgroundImage_, accountLamp(session_.AccState));
}

void ClubWindow::onRefreshResultsClick()
{
    // When logged out, this only repaints the tab from what the session already holds.
    if (!session_.loggedIn())
        return paintTab(ResultsTab);
    // This is a lone read, not a queued one, so it holds the wait itself and ends the wait from
    // its answer before the repaint.
    conversation_->startWaiting(ClubConversation::Waiting::Reads);
    conversation_->ask<RatingRecord>(
        [nick = session_.member.nick, pw = session_.member.pw](AccountService& accounts) {
            return readRatingRecord(accounts, nick, pw);
        },
        [this, login = session_.login()](RatingRecord record) {
            if (session_.holds(login))
                applyRatingRecord(session_, record);
            conversation_->endWaiting();
            paintTab(ResultsTab);
        });
}

void ClubWindow::onRefreshTop10Click()
{
    // The top ten needs no login, so its answer is applied without a login check.
    conversation_->startWaiting(ClubConversation::Waiting::Reads);
    conversation_->ask<Reading<Top10Table>>([](AccountService& accounts) { return accounts.ReadTop10(); },
                             [this](Reading<Top10Table> top) {
                                 session_.clubTopTen = top.record;
                                 session_.top10Loaded = top.ok;
                                 conversation_->endWaiting();
                                 paintTab(Top10Tab);
                             });
}
