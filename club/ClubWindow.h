#pragma once
// The club window: the player's door to the club "ORVANE". Six tabs: the account (create,
// log in and out, keep the login on this computer, choose to play for the rating), the
// player's results, the club's top ten, the Zors, the player's own card and the chairman's
// card. Created anew and shown modally each time; it reads the club when it opens, off the
// window's thread: nothing in it waits for the network.
#include "club/AccountLamp.h"
#include "club/AccountTabRules.h"
#include "club/ClubLine.h"
#include "common/GameDialog.h"
#include "countries/FlagBitmaps.h"
#include "platform/BackgroundWork.h"
#include "platform/JpegPicture.h"

#include <QValidator>
#include <array>
#include <deque>
#include <functional>
#include <memory>

class AccountService;
class AnimatedGif;
class CountryComboBox;
class FlagImageLists;
class ImageBox;
class PillButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStyle;
class QSpinBox;
class QTabWidget;
struct ClubSession;

// What the main window tells the club window about the game around it.
struct ClubWindowContext {
    bool ratingChoiceOpen = false; // opened by New Game: the rating may be chosen
    bool gameUnderWay = false;     // a game is on the board: the account is locked
    const FlagImageLists* flagLists = nullptr;
    QString userFilePath;          // the user file, one folder above the program
};

// Lets through only the characters CheckAccountField accepts for a typed character: green
// ones, and yellow ones (Russian letters) where allowRussian is set.
class AccountCharacterValidator : public QValidator {
public:
    AccountCharacterValidator(bool allowRussian, QObject* parent) : QValidator(parent), allowRussian_(allowRussian) {}
    State validate(QString& input, int& position) const override;

private:
    bool allowRussian_;
};

class ClubWindow : public GameDialog {
    Q_OBJECT
public:
    // The window opens at once and reads the club on its own workers: what arrives fills it in,
    // and closing it ends every call it has under way. session must outlive the window.
    ClubWindow(ClubSession& session, ClubAddresses addresses, ClubWindowContext context, QWidget* parent = nullptr);
    ~ClubWindow() override;

    enum Tab { AccountTab, ResultsTab, Top10Tab, ZorsTab, AboutMeTab, ChairmanTab };

    QTabWidget* tabs = nullptr;
    std::array<ImageBox*, 6> tabPictures{};
    // Account tab
    QLineEdit* nickEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QLineEdit* cityEdit = nullptr;
    QLineEdit* eMailEdit = nullptr;
    QCheckBox* ratingBox = nullptr;
    PillButton* createButton = nullptr;
    PillButton* loginButton = nullptr;
    PillButton* saveLoginButton = nullptr;
    PillButton* deleteLoginButton = nullptr;
    QLineEdit* registrationEdit = nullptr;
    // The account lamp of the window's corner.
    ImageBox* clubIcon = nullptr;
    // Zors, about me
    QSpinBox* transferAmountSpin = nullptr;
    QLineEdit* transferNickEdit = nullptr;
    PillButton* transferButton = nullptr;
    PillButton* editProfileButton = nullptr;
    // Shown while the window waits for the club; says so when the player cancels the wait.
    QLabel* waitingSign = nullptr;

    void onShow() override;
    void onTransferNickEdited(const QString& text);

    // Whether the window waits for the club: the reads of its opening or after a login, or a
    // step (a login, an account's creation, a transfer, a refresh). Esc cancels the wait.
    bool waiting() const { return waiting_ != Waiting::Nothing; }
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
    enum class Waiting { Nothing, Reads, Step };

    // fn(accounts) on a worker; then done(result) here, unless the window has closed or the
    // wait has been cancelled by then.
    template <class Result>
    void ask(std::function<Result(AccountService&)> fn, std::function<void(Result)> done)
    {
        club_.call<Result>(this, std::move(fn), [this, round = waitRound_, done = std::move(done)](Result result) {
            if (!closed_ && round == waitRound_)
                done(std::move(result));
        });
    }
    void startWaiting(Waiting kind);
    void endWaiting();
    void cancelWaiting();
    void applyWaitingLocks();

    // The reads of the opening: the top ten, then (stopping when it is unanswered) the
    // member's record and place, the member count, the member's photo and profile, the
    // chairman's profile and photo; each fills in its part when it arrives.
    void readClub();
    void readAfterLogin();
    void readAfterJoining();
    void queueMemberReads();
    void queueChairmanReads();
    void nextRead();
    void paintTab(int index);
    void repaintReadTabs();

    // Account tab
    void FillAccountTab();
    void PaintAccountTab();
    void DrawClubIcon();
    void onCreateClick();
    void onLoginClick();
    void onSaveLoginClick();
    void onDeleteLoginClick();
    void onNickEdited(const QString& text);
    void onPasswordEdited(const QString& text);
    void onCityEdited(const QString& text);
    void onEMailEdited(const QString& text);
    void onHidePasswordClick();
    void onRatingBoxClick();
    void onContinentChosen(int position);
    void onCountryChosen(int index);
    void onSexChosen(int index);
    void accountTabTouched();
    // Results and top ten
    void onRefreshResultsClick();
    void onRefreshTop10Click();
    // Zors
    void PaintZorsTab();
    void applyZorsEnabling();
    void onRefreshZorsClick();
    void onAddZorsClick();
    void onTransferAmountChanged(int value);
    void onTransferClick();
    // About me and the chairman
    void PaintAboutTab();
    void onEditProfileClick();
    void onChairmanCardMove(int x, int y);
    void onChairmanCardClick(Qt::MouseButton button, int x, int y);

    void placeControls();
    void placeAccountControls(QWidget* page);
    void placeOtherControls();
    void connectHandlers();
    void styleFieldControls();
    void checkFieldsAndApplyRules();
    void drawFieldLamp(int x, int y, Lamp lamp);
    void showStar();
    bool accountLocked() const;

    ClubSession& session_;
    BackgroundWork work_;
    ClubLine club_;
    ClubWindowContext context_;
    JpegPicture clubBackground_;
    QImage backgroundImage_;
    FlagBitmaps flagBitmaps_;
    bool accountTabUntouched_ = true;
    bool saveLoginAllowed_ = false;
    bool filling_ = false;

    ImageBox* clubCaption_ = nullptr;
    PillButton* okButton_ = nullptr;
    QCheckBox* hidePasswordBox_ = nullptr;
    QComboBox* continentList_ = nullptr;
    CountryComboBox* countryList_ = nullptr;
    QLineEdit* countryNameEdit_ = nullptr;
    QComboBox* sexList_ = nullptr;
    AnimatedGif* accountStar_ = nullptr;
    QStyle* passwordMask_ = nullptr; // the password edit's style: "#" as the mask character
    PillButton* refreshResultsButton_ = nullptr;
    PillButton* refreshTop10Button_ = nullptr;
    PillButton* refreshZorsButton_ = nullptr;
    PillButton* addZorsButton_ = nullptr;
    AnimatedGif* deskGlobe_ = nullptr;

    Waiting waiting_ = Waiting::Nothing;
    int waitRound_ = 0;       // raised by a cancelled wait: its answers are dropped
    bool closed_ = false;     // answers after the window closed are dropped
    bool photosSkipped_ = false; // a photo of this round went unanswered
    std::deque<std::function<void()>> reads_; // the reads still to send, in order
};
