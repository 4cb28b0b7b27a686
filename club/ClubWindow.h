#pragma once
// The club window: the player's door to the club "ORVANE". Six tabs: the account (create,
// log in and out, keep the login on this computer, choose to play for the rating: its own
// page), the player's results, the club's top ten, the Zors (its own page), the player's own
// card and the chairman's card. Created anew and shown modally each time; it reads the club
// when it opens, off the window's thread (ClubConversation): nothing in it waits for the
// network.
#include "club/ClubLine.h"
#include "club/ClubWindowContext.h"
#include "common/GameDialog.h"
#include "platform/JpegPicture.h"

#include <array>
#include <functional>

class ClubAccountPage;
class ClubConversation;
class ClubZorsPage;
class ImageBox;
class PillButton;
class QLabel;
class QTabWidget;
class ClubSession;

class ClubWindow : public GameDialog {
    Q_OBJECT
public:
    // The window opens at once and reads the club on its own workers: what arrives fills it in,
    // and closing it ends every call it has under way. session must outlive the window.
    ClubWindow(ClubSession& session, ClubAddresses addresses, ClubWindowContext context, QWidget* parent = nullptr);
    ~ClubWindow() override;

    enum Tab { AccountTab, ResultsTab, Top10Tab, ZorsTab, AboutMeTab, ChairmanTab };

    QTabWidget* tabs = nullptr;
    // The pictures of the six pages (the account's and the Zors' are their pages' own).
    std::array<ImageBox*, 6> tabPictures{};
    ClubAccountPage* account = nullptr;
    ClubZorsPage* zors = nullptr;
    // The account lamp of the window's corner.
    ImageBox* clubIcon = nullptr;
    PillButton* editProfileButton = nullptr;
    // Shown while the window waits for the club; after Esc during a transfer, says that its
    // outcome is not known yet.
    QLabel* waitingSign = nullptr;

    void onShow() override;

    // Whether the window waits for the club: the reads of its opening or after a login, or a
    // step (a login, an account's creation, a transfer, a refresh). Esc closes the window, or
    // during a transfer ends the wait for it.
    bool waiting() const;
    // Handles events until no call of the window is under way or ms have passed; true when
    // none is. For tests and benchmarks.
    bool waitForClub(int ms);

    // The profile editor; tests replace it.
    std::function<void()> openProfileEditor;

signals:
    // The wait for the club has ended: the answers are applied, or the wait was cancelled.
    void waitEnded();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

private:
    // The reads of the opening: the top ten, then (stopping when it is unanswered) the
    // member's record and place, the member count, the member's photo and profile, the
    // chairman's profile and photo; each fills in its part when it arrives.
    void readClub();
    void readAfterLogin();
    void queueMemberReads();
    void queueChairmanReads();
    void paintTab(int index);
    void repaintReadTabs();
    void onWaitingChanged();
    // Who is logged in or what the club holds of them changed: the window paints it.
    void onSessionChanged();
    // While the window waits, nothing that calls the club can be started, and during a step
    // the account fields cannot change under it.
    void applyWaitingLocks();
    void DrawClubIcon();

    // Results and top ten
    void onRefreshResultsClick();
    void onRefreshTop10Click();
    // About me and the chairman
    void PaintAboutTab();
    void onEditProfileClick();
    void onChairmanCardMove(int x, int y);
    void onChairmanCardClick(Qt::MouseButton button, int x, int y);

    void placeControls();
    void connectHandlers();

    ClubSession& session_;
    ClubWindowContext context_;
    ClubConversation* conversation_ = nullptr;
    JpegPicture clubBackground_;
    QImage backgroundImage_;
    bool photosSkipped_ = false; // a photo of this round went unanswered
    int memberReadUnder_ = -1;   // the login whose member the window read last; -1: none

    ImageBox* clubCaption_ = nullptr;
    PillButton* okButton_ = nullptr;
    PillButton* refreshResultsButton_ = nullptr;
    PillButton* refreshTop10Button_ = nullptr;
};
