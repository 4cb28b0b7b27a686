#pragma once
// The club window's account page: the account record's fields with their lamps and enabling
// rules, account creation, login and sign-out, the rating choice and the login kept on this
// computer. It paints itself from the session, announces through the session every change of
// the account's state (a login, a sign-out, the rating choice), and tells the window when a
// login has been made (the window then reads the member).
#include "club/AccountLamp.h"
#include "club/ClubWindowContext.h"
#include "countries/FlagBitmaps.h"

#include <QWidget>

class AnimatedGif;
class ClubConversation;
class CountryComboBox;
class ImageBox;
class PillButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QStyle;
class ClubSession;

class ClubAccountPage : public QWidget {
    Q_OBJECT
public:
    // session and conversation belong to the club window and outlive the page.
    ClubAccountPage(ClubSession& session, ClubConversation& conversation, const ClubWindowContext& context,
                    QWidget* parent = nullptr);

    // The page's picture (702 x 452): background, labels and lamps; the controls stand over it.
    ImageBox* picture = nullptr;
    QLineEdit* nickEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QLineEdit* cityEdit = nullptr;
    QLineEdit* eMailEdit = nullptr;
    QLineEdit* registrationEdit = nullptr;
    QCheckBox* ratingBox = nullptr;
    PillButton* createButton = nullptr;
    PillButton* loginButton = nullptr;
    PillButton* saveLoginButton = nullptr;
    PillButton* deleteLoginButton = nullptr;

    // Fills the fields from the session, then paints the picture.
    void paint();
    // Fills the fields, lists and lamps from the session.
    void fill();
    // Enables what the account's state, the fields' checks and a wait allow.
    void applyRules();
    // The star beside the rating choice, in the colour of the account's lamp.
    void showStar();
    // The country list's choice names the country, as a choice by the player does.
    void nameChosenCountry();

signals:
    // A login has been made: the window reads the member's record, photo and cards.
    void loggedIn();

private:
    void placeControls();
    void connectHandlers();
    void styleControls();
    void drawFieldLamp(int x, int y, Lamp lamp);
    void readAfterJoining();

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

    ClubSession& session_;
    ClubConversation& conversation_;
    const ClubWindowContext& context_;
    FlagBitmaps flagBitmaps_;
    bool accountTabUntouched_ = true;
    bool saveLoginAllowed_ = false;

    QLineEdit* countryNameEdit_ = nullptr;
    QCheckBox* hidePasswordBox_ = nullptr;
    QComboBox* continentList_ = nullptr;
    CountryComboBox* countryList_ = nullptr;
    QComboBox* sexList_ = nullptr;
    AnimatedGif* accountStar_ = nullptr;
    QStyle* passwordMask_ = nullptr; // the password edit's style: "#" as the mask character
};
