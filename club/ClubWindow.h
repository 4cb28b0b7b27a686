#pragma once
// The club window: the player's door to the club "ORVANE". Six tabs: the account (create,
// log in and out, keep the login on this computer, choose to play for the rating), the
// player's results, the club's top ten, the Zors, the player's own card and the chairman's
// card. Created anew and shown modally each time; it reads the club when it opens.
#include "club/AccountTabRules.h"
#include "common/GameDialog.h"
#include "countries/FlagBitmaps.h"
#include "platform/JpegPicture.h"

#include <QValidator>
#include <array>
#include <memory>

class AccountService;
class AnimatedGif;
class CountryComboBox;
class FlagImageLists;
class ImageBox;
class PillButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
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
    ClubWindow(ClubSession& session, AccountService& accounts, ClubWindowContext context, QWidget* parent = nullptr);
    ~ClubWindow() override;

    enum Tab { AccountTab, ResultsTab, Top10Tab, ZorsTab, AboutMeTab, ChairmanTab };

    ImageBox* clubIcon = nullptr;
    ImageBox* clubCaption = nullptr;
    QTabWidget* tabs = nullptr;
    std::array<ImageBox*, 6> tabPictures{};
    PillButton* okButton = nullptr;
    // Account tab
    QLineEdit* nickEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QCheckBox* hidePasswordBox = nullptr;
    QComboBox* continentList = nullptr;
    CountryComboBox* countryList = nullptr;
    QLineEdit* countryNameEdit = nullptr;
    QLineEdit* cityEdit = nullptr;
    QLineEdit* eMailEdit = nullptr;
    QComboBox* sexList = nullptr;
    QLineEdit* registrationEdit = nullptr;
    QCheckBox* ratingBox = nullptr;
    PillButton* createButton = nullptr;
    PillButton* loginButton = nullptr;
    PillButton* saveLoginButton = nullptr;
    PillButton* deleteLoginButton = nullptr;
    AnimatedGif* accountStar = nullptr;
    // Results, top ten, Zors, about me
    PillButton* refreshResultsButton = nullptr;
    PillButton* refreshTop10Button = nullptr;
    PillButton* refreshZorsButton = nullptr;
    PillButton* addZorsButton = nullptr;
    QSpinBox* transferAmountSpin = nullptr;
    QLineEdit* transferNickEdit = nullptr;
    PillButton* transferButton = nullptr;
    AnimatedGif* deskGlobe = nullptr;
    PillButton* editProfileButton = nullptr;

    void onShow() override;

    // Reads what the window shows: the top ten, the member's record, place, count, photo and
    // profile, the chairman's profile and photo (up to eight calls).
    void readClub();
    void paintTab(int index);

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
    void onRefreshZorsClick();
    void onAddZorsClick();
    void onTransferAmountChanged(int value);
    void onTransferNickEdited(const QString& text);
    void onTransferClick();
    // About me and the chairman
    void PaintAboutTab();
    void onEditProfileClick();
    void onChairmanCardMove(int x, int y);
    void onChairmanCardClick(Qt::MouseButton button, int x, int y);

    // The profile editor; tests replace it.
    std::function<void()> openProfileEditor;

private:
    void placeControls();
    void placeAccountControls(QWidget* page);
    void placeOtherControls();
    void connectHandlers();
    void styleFieldControls();
    void checkFieldsAndApplyRules();
    void drawFieldLamp(int x, int y, int check);
    void showStar();
    void readAfterLogin();
    void readChairman();
    bool accountLocked() const;

    ClubSession& session_;
    AccountService& accounts_;
    ClubWindowContext context_;
    JpegPicture clubBackground_;
    QImage backgroundImage_;
    FlagBitmaps flagBitmaps_;
    bool accountTabUntouched_ = true;
    bool saveLoginAllowed_ = false;
    bool filling_ = false;
};
