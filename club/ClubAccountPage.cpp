// The club window's account page: the account record's fields, their lamps and enabling
// rules, account creation, login and sign-out, the rating choice, the saved login.
#include "club/ClubAccountPage.h"

#include "club/AccountCharacterValidator.h"
#include "club/AccountService.h"
#include "club/AccountTabRules.h"
#include "club/AnsiText.h"
#include "club/ClubConversation.h"
#include "club/ClubPictures.h"
#include "club/ClubReads.h"
#include "club/ClubSession.h"
#include "club/ClubTabPainting.h"
#include "club/ClubTexts.h"
#include "club/UserFile.h"
#include "common/MediaHelpers.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "countries/Continents.h"
#include "countries/CountryCode.h"
#include "countries/CountryComboBox.h"
#include "countries/CountryLists.h"
#include "platform/AnimatedGif.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "wire/Cp1251.h"
#include "wire/HiddenStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QProxyStyle>

using namespace MoxOnline;

namespace {

// The rows of the two check boxes, each CheckBoxRowHeight high.
constexpr int CheckBoxRowHeight = 17;
// Top of each check box's row; fitToItsText centres the grown box on it.
constexpr int HidePasswordRow = 198;
constexpr int RatingBoxRow = 378;

// A check box's row is lower than its 20-pixel text: the box grows to its text's line, centred
// on the row, so that no letter loses its descender.
void fitToItsText(QCheckBox* box, int row)
{
    // The sample has tall letters and descenders in Latin and Cyrillic, so the measured height
    // covers the extremes of both.
    const int line = box->fontMetrics().boundingRect(QStringLiteral("HgyБЦру")).height(); // both alphabets
    const int height = std::max(CheckBoxRowHeight, line);
    // Example: a 23-pixel line on row 198 gives a top of 198 + (17 - 23) / 2 = 195, so the box
    // spans 195 to 218, centred on the row. A line of 17 pixels or less keeps the row's own
    // height.
    box->setGeometry(box->x(), row + (CheckBoxRowHeight - height) / 2, box->width(), height);
}

// The style of the password edit: a hidden password shows "#" for each character. Qt asks the
// mask character of the widget's style (a style sheet's setting does not reach it there).
class PasswordMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Only the password-character hint changes; every other hint goes to the base style.
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};



// Top-left corners of the four field lamps; drawFieldLamp repaints a 24 x 24 area under each one.
const QPoint NickLamp{180, 91}, CityLamp{410, 91}, PasswordLamp{180, 165}, EMailLamp{410, 165};

} // namespace

ClubAccountPage::ClubAccountPage(ClubSession& session, ClubConversation& conversation,
                                 const ClubWindowContext& context, QWidget* parent)
    : QWidget(parent), session_(session), conversation_(conversation), context_(context)
{
    // The controls must exist before handlers are connected and before the defaults below are
    // written into them.
    placeControls();
    connectHandlers();
    // The password starts hidden; styleControls later re-applies the echo mode from this box, so
    // the box is set first.
    hidePasswordBox_->setChecked(true);
    passwordEdit->setEchoMode(QLineEdit::Password);
    // Saving the login is offered at once only to a member already logged in without a saved login
    // file.
    saveLoginAllowed_ = !session_.userFileSaved && session_.loggedIn();
    // A visitor who is not logged in starts from fixed profile defaults; nick and password are
    // kept.
    if (session_.AccState == NotLoggedIn) {
        ZorUser& u = session_.member;
        u.city.clear();
        u.eMail.clear();
        u.country2 = "1-001";
        u.country1 = "Russia";
        u.sex = "M";
        u.dateR = "00.00.0000";
    }
    styleControls();
}

void ClubAccountPage::placeControls()
{
    picture = new ImageBox(this);
    picture->setGeometry(0, 0, TabPictureWidth, TabPictureHeight);
    auto edit = [this](int left, int top, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setGeometry(left, top, 170, 21);
        e->setMaxLength(maxLength);
        return e;
    };
    auto button = [this](int left, int top) {
        auto* b = new PillButton(this);
        b->setGeometry(left, top, 240, 45);
        applyGameButtonLook(b, 16);
        b->setGreyWhenDisabled(true);
        return b;
    };
    // Maximum lengths limit typing: 12 characters for nick and password, 15 for city and 30 for
    // e-mail.
    nickEdit = edit(10, 89, 12);
    passwordEdit = edit(10, 163, 12);
    cityEdit = edit(240, 89, 15);
    eMailEdit = edit(240, 163, 30);
    countryNameEdit_ = edit(10, 313, 15);
    registrationEdit = edit(240, 313, 20);
    // Country name and registration date are display-only; the country choice and the login fill
    // them.
    countryNameEdit_->setEnabled(false);
    registrationEdit->setEnabled(false);
    // Nick and city get validators made with true, password and e-mail with false.
    nickEdit->setValidator(new AccountCharacterValidator(true, nickEdit));
    cityEdit->setValidator(new AccountCharacterValidator(true, cityEdit));
    passwordEdit->setValidator(new AccountCharacterValidator(false, passwordEdit));
    eMailEdit->setValidator(new AccountCharacterValidator(false, eMailEdit));
    hidePasswordBox_ = new QCheckBox(this);
    hidePasswordBox_->setGeometry(10, HidePasswordRow, 170, CheckBoxRowHeight);
    continentList_ = new QComboBox(this);
    continentList_->setGeometry(10, 250, 170, 26);
    countryList_ = new CountryComboBox(this);
    countryList_->setGeometry(10, 283, 170, 26);
    sexList_ = new QComboBox(this);
    sexList_->setGeometry(240, 250, 170, 26);
    ratingBox = new QCheckBox(this);
    ratingBox->setGeometry(255, RatingBoxRow, 271, CheckBoxRowHeight);
    createButton = button(455, 80);
    loginButton = button(455, 155);
    saveLoginButton = button(455, 240);
    deleteLoginButton = button(455, 305);
    accountStar_ = new AnimatedGif(this);
    accountStar_->setGeometry(194, 365, 55, 45);
    for (QWidget* w : std::initializer_list<QWidget*>{continentList_, countryList_, sexList_})
        w->setCursor(Qt::PointingHandCursor);
}

void ClubAccountPage::connectHandlers()
{
    connect(createButton, &QPushButton::clicked, this, &ClubAccountPage::onCreateClick);
    connect(loginButton, &QPushButton::clicked, this, &ClubAccountPage::onLoginClick);
    connect(saveLoginButton, &QPushButton::clicked, this, &ClubAccountPage::onSaveLoginClick);
    connect(deleteLoginButton, &QPushButton::clicked, this, &ClubAccountPage::onDeleteLoginClick);
    connect(nickEdit, &QLineEdit::textEdited, this, &ClubAccountPage::onNickEdited);
    connect(passwordEdit, &QLineEdit::textEdited, this, &ClubAccountPage::onPasswordEdited);
    connect(cityEdit, &QLineEdit::textEdited, this, &ClubAccountPage::onCityEdited);
    connect(eMailEdit, &QLineEdit::textEdited, this, &ClubAccountPage::onEMailEdited);
    connect(hidePasswordBox_, &QCheckBox::clicked, this, &ClubAccountPage::onHidePasswordClick);
    connect(ratingBox, &QCheckBox::clicked, this, &ClubAccountPage::onRatingBoxClick);
    connect(continentList_, &QComboBox::activated, this, &ClubAccountPage::onContinentChosen);
    connect(countryList_, &QComboBox::activated, this, &ClubAccountPage::onCountryChosen);
    connect(sexList_, &QComboBox::activated, this, &ClubAccountPage::onSexChosen);
    // A move of the pointer over the page: what is typed afterwards may be kept as the login.
    connect(picture, &ImageBox::mouseMove, this, [this] { accountTabUntouched_ = false; });
    // Qt delivers pointer moves without a pressed button only while mouse tracking is on.
    picture->setMouseTracking(true);
}

void ClubAccountPage::styleControls()
{
    Font f = gameFont(20, true);
    f.color = clr::Red;
    const QFont font = makeQFont(f);
    const QString look = QStringLiteral("background-color: #FFFFC8; color: #FF0000;");
    for (QWidget* w : std::initializer_list<QWidget*>{nickEdit, passwordEdit, cityEdit, eMailEdit, countryNameEdit_,
                                                      registrationEdit, continentList_, countryList_, sexList_,
                                                      hidePasswordBox_, ratingBox}) {
        w->setFont(font);
        w->setStyleSheet(look);
    }
    // Fitting comes after setFont, because the measured line height depends on the font just set.
    fitToItsText(hidePasswordBox_, HidePasswordRow);
    fitToItsText(ratingBox, RatingBoxRow);
    // A hidden password shows "#" for each character. The style outlives the edit: the page
    // owns it, and was made before it, so the edit goes first.
    if (!passwordMask_) {
        passwordMask_ = new PasswordMaskStyle;
        passwordMask_->setParent(this);
    }
    passwordEdit->setStyle(passwordMask_);
    passwordEdit->setEchoMode(QLineEdit::Normal); // the mask character is taken when hiding
    // The final mode follows the check box, so restyling never hides or shows the password on its
    // own.
    passwordEdit->setEchoMode(hidePasswordBox_->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

void ClubAccountPage::showStar()
{
    // The star follows the account lamp for AccState, so callers call this again after changing
    // the state.
    accountStar_->loadResource(starPicture(accountLamp(session_.AccState)));
}

void ClubAccountPage::nameChosenCountry()
{
    // Without flag lists the country list is never filled, so there is no chosen country to name.
    if (context_.flagLists)
        onCountryChosen(countryList_->currentIndex());
}

void ClubAccountPage::drawFieldLamp(int x, int y, Lamp lamp)
{
        // The lamp stands on the tab's gradient: repaint the gradient rows under it first.
    QImage& image = picture->picture();
    Canvas& canvas = picture->canvas();
    // Rows past the picture's bottom are skipped. Each remaining row gets the gradient colour for
    // its height, and the lamp is drawn over it afterwards.
    for (int row = y; row < y + 24 && row < image.height(); ++row) {
        // r runs from 0 at the top to 1 at row TabPictureHeight - 1, and green rises from 0x64 to
        // 0xFF with it. At r = 0.5, green is 100 + 155 * 0.5 = 177.5, which rounds to 178, giving
        // (100, 178, 255).
        const double r = double(row) / (TabPictureHeight - 1);
        canvas.brush = Brush{rgbColor(0x64, int(std::nearbyint(0x64 + (0xFF - 0x64) * r)), 0xFF), BrushStyle::Solid};
        canvas.fillRect(Rect{x, row, x + 24, row + 1});
    }
    canvas.draw(x, y, clubPicture(lampPicture(lamp)));
    picture->update();
}

void ClubAccountPage::applyRules()
{
    // The checks are recomputed from the session's member each time, so the enabling matches what
    // is stored.
    const AccountFieldChecks checks = checkAccountFields(session_.member);
    const AccountTabEnabling e =
        accountTabEnabling(session_.AccState, checks, context_.ratingChoiceOpen, session_.RatingGameOn,
                           context_.gameUnderWay, session_.userFileSaved, saveLoginAllowed_);
    // A step under way holds the account as it was sent; nothing calls the club meanwhile.
    const bool step = conversation_.stepping();
    for (QWidget* w : std::initializer_list<QWidget*>{nickEdit, passwordEdit, cityEdit, eMailEdit, continentList_,
                                                      countryList_, sexList_})
        w->setEnabled(e.fields && !step);
    ratingBox->setEnabled(e.ratingBox && !step);
    // Create and login stay off while conversation_ reports busy, so no second club call starts.
    // Saving and deleting the login file touch only the local file and ignore that state.
    createButton->setEnabled(e.create && !conversation_.busy());
    loginButton->setEnabled(e.login && !conversation_.busy());
    saveLoginButton->setEnabled(e.saveLogin);
    deleteLoginButton->setEnabled(e.deleteLogin);
}

void ClubAccountPage::fill()
{
    ZorUser& u = session_.member;
    // The lists are refilled on every fill, using the current language index.
    fillContinents(*continentList_, Texts::languageIndex);
    sexList_->clear();
    sexList_->addItems({Tx(tp::club::Male), Tx(tp::club::Female)});
    nickEdit->setText(fromAnsi(u.nick));
    passwordEdit->setText(fromAnsi(u.pw));
    cityEdit->setText(fromAnsi(u.city));
    eMailEdit->setText(fromAnsi(u.eMail));
    // A visitor who is not logged in sees the zero date, whatever dateR holds.
    registrationEdit->setText(session_.loggedIn() ? fromAnsi(u.dateR) : QStringLiteral("00.00.0000"));
    loginButton->setText(Tx(session_.loggedIn() ? tp::club::SignOut : tp::club::LoginToAccount));
    createButton->setText(Tx(tp::club::CreateAccount));
    saveLoginButton->setText(Tx(tp::club::Save));
    deleteLoginButton->setText(Tx(tp::club::Delete));
    // Any sex other than "M" selects the second item.
    sexList_->setCurrentIndex(u.sex == "M" ? 0 : 1);
    if (context_.flagLists)
        FillCountries(u.country2, *continentList_, *countryList_, *context_.flagLists, flagBitmaps_);
    // The box mirrors the state and is checked only while PlayingRated.
    ratingBox->setChecked(session_.AccState == PlayingRated);
    if (session_.loggedIn())
        countryNameEdit_->setText(fromAnsi(u.country1));
    const AccountFieldChecks checks = checkAccountFields(u);
    drawFieldLamp(NickLamp.x(), NickLamp.y(), checks.nick);
    drawFieldLamp(CityLamp.x(), CityLamp.y(), checks.city);
    drawFieldLamp(PasswordLamp.x(), PasswordLamp.y(), checks.password);
    drawFieldLamp(EMailLamp.x(), EMailLamp.y(), checks.eMail);
    // Enabling is applied last, from the same checks that lit the lamps.
    applyRules();
}

void ClubAccountPage::paint()
{
        Canvas& canvas = picture->canvas();
    paintTabBackground(canvas);
    // fill() runs after the background is painted because it draws the lamps onto the picture; the
    // lamps are drawn again at the end.
    fill();
    canvas.brush.style = BrushStyle::Clear;
    // The text colour is kept across the switch to the 36-point title font.
    const Color color = canvas.font.color;
    canvas.font = gameFont(36, true);
    canvas.font.color = color;
    Media::TextOutShadowed(Tx(tp::club::AccountTitle), 10, 692, 10, canvas, clr::Yellow, 'c');
    canvas.font.height = 24;
    const std::pair<QPoint, const TextPair*> labels[] = {
        {{10, 60}, &tp::club::Nick},         {{10, 135}, &tp::club::Password}, {{10, 222}, &tp::club::Country},
        {{240, 60}, &tp::club::City},        {{240, 222}, &tp::club::Sex},     {{240, 285}, &tp::club::Registration}};
    for (const auto& [at, label] : labels)
        Media::TextOutShadowed(Tx(*label) + ":", at.x(), 692, at.y(), canvas, clr::Yellow, 'l');
    // The e-mail label is one Latin-1 text in every language, not a translated pair.
    Media::TextOutShadowed(QString::fromLatin1(tl::club::EMail), 240, 692, 135, canvas, clr::Yellow, 'l');
    hidePasswordBox_->setText(Tx(tp::club::HidePassword));
    ratingBox->setText(Tx(tp::club::PlayGlobalRating));
    // The member count is shown only after a count read succeeded.
    if (session_.membersLoaded)
        Media::TextOutShadowed(Tx(tp::club::ClubMembers) + QString::number(session_.MembersCount), 10, 692, 420,
                               canvas, clr::Red, 'c');
    canvas.draw(180, 360, clubPicture(QStringLiteral("RamkaAc")));
    showStar();
    paintPlatformBadges(canvas);
    // The lamps once more: the labels' painting must not cover them.
    const AccountFieldChecks checks = checkAccountFields(session_.member);
    drawFieldLamp(NickLamp.x(), NickLamp.y(), checks.nick);
    drawFieldLamp(CityLamp.x(), CityLamp.y(), checks.city);
    drawFieldLamp(PasswordLamp.x(), PasswordLamp.y(), checks.password);
    drawFieldLamp(EMailLamp.x(), EMailLamp.y(), checks.eMail);
    picture->update();
}

void ClubAccountPage::onNickEdited(const QString& text)
{
    // The session is updated on each edit, and the lamp is judged on the converted text, so
    // dropped characters count as absent.
    session_.member.nick = typedToAnsi(text);
    drawFieldLamp(NickLamp.x(), NickLamp.y(), fieldLamp(session_.member.nick, NickField));
    // Typing makes the login savable only after the pointer has moved over the page.
    if (!accountTabUntouched_)
        saveLoginAllowed_ = true;
    applyRules();
}

void ClubAccountPage::onPasswordEdited(const QString& text)
{
    session_.member.pw = typedToAnsi(text);
    // The hidden form is kept alongside, because the saved login file stores pwC, not pw.
    session_.member.pwC = Hidden::HideString(session_.member.pw, Hidden::PasswordKey);
    drawFieldLamp(PasswordLamp.x(), PasswordLamp.y(), fieldLamp(session_.member.pw, PasswordField));
    if (!accountTabUntouched_)
        saveLoginAllowed_ = true;
    applyRules();
}

void ClubAccountPage::onCityEdited(const QString& text)
{
    session_.member.city = typedToAnsi(text);
    drawFieldLamp(CityLamp.x(), CityLamp.y(), fieldLamp(session_.member.city, CityField));
    applyRules();
}

void ClubAccountPage::onEMailEdited(const QString& text)
{
    session_.member.eMail = typedToAnsi(text);
    drawFieldLamp(EMailLamp.x(), EMailLamp.y(), fieldLamp(session_.member.eMail, EMailField));
    applyRules();
}

void ClubAccountPage::onHidePasswordClick()
{
    passwordEdit->setEchoMode(hidePasswordBox_->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

void ClubAccountPage::onRatingBoxClick()
{
    // Only LoggedIn and PlayingRated swap; any other state is left alone, though the change is
    // still announced.
    if (ratingBox->isChecked() && session_.AccState == LoggedIn)
        session_.AccState = PlayingRated;
    else if (!ratingBox->isChecked() && session_.AccState == PlayingRated)
        session_.AccState = LoggedIn;
    session_.announceChange();
    showStar();
}

void ClubAccountPage::onSexChosen(int index)
{
    // Index 0 gives "M"; every other index gives "W".
    session_.member.sex = index == 0 ? "M" : "W";
}

void ClubAccountPage::onContinentChosen(int position)
{
    // The continent choice rewrites the code first. The country list is then rebuilt for it, and
    // the country is taken from the list's current item.
    session_.member.country2 = codeWithContinent(session_.member.country2, position);
    if (context_.flagLists)
        FillCountries(session_.member.country2, *continentList_, *countryList_, *context_.flagLists, flagBitmaps_);
    onCountryChosen(countryList_->currentIndex());
}

void ClubAccountPage::onCountryChosen(int index)
{
    session_.member.country2 = codeWithCountry(session_.member.country2, index);
    // The name comes from the code's country record. typedToAnsi stores it the same way as typed
    // text, dropping characters outside the code page.
    countryNameEdit_->setText(QString::fromStdString(countryOfCode(session_.member.country2).shortName));
    session_.member.country1 = typedToAnsi(countryNameEdit_->text());
}

void ClubAccountPage::onCreateClick()
{
    ZorUser& u = session_.member;
    // The registration date is set on the client in day.month.year form; the other values are
    // placeholders and zeros.
    u.dateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    u.r01 = u.r02 = u.r03 = "xxx";
    u.zorsBalance = u.r05 = u.r06 = 0;
    conversation_.startWaiting(ClubConversation::Waiting::Step);
    // The lambda captures a copy of the member, so edits made during the call do not change what
    // is sent.
    conversation_.ask<int>([user = u](AccountService& accounts) { return accounts.CreateAccount(user); },
             [this, rated = ratingBox->isChecked()](int result) {
                 const TextPair* messages[] = {&tp::club::AccountCreated, &tp::club::NickTaken,
                                               &tp::club::CouldNotCreate};
                 // clamp sends any code above 2 to the last message; for example, 7 shows the
                 // could-not-create text.
                 ShowNotice(Tx(*messages[std::clamp(result, 0, 2)]));
                 if (result != 0) {
                     // On failure the state goes back to not logged in with the zero date, and the
                     // wait ends here because no further read follows.
                     session_.AccState = NotLoggedIn;
                     session_.member.dateR = "00.00.0000";
                     conversation_.endWaiting();
                     session_.announceChange();
                     paint();
                     return;
                 }
                 // The new member is logged in: the window says so at once, before any read.
                 session_.beginLogin();
                 // rated was captured when the button was clicked, not when the answer arrived.
                 session_.AccState = rated ? PlayingRated : LoggedIn;
                 // pwC hides the password the member chose, so a later save of the login file can
                 // store it.
                 session_.member.pwC = Hidden::HideString(session_.member.pw, Hidden::PasswordKey);
                 session_.announceChange();
                 paint();
                 // The wait ends in readAfterJoining's reply, not here.
                 readAfterJoining();
             });
}

// What joining reads: the member count, the new account, its record and place, its profile.
void ClubAccountPage::readAfterJoining()
{
    struct Joined {
        int membersCount = -1;
        Reading<ZorUser> login;
        RatingRecord record;
        Info14 info;
    };
    // All four reads run one after another in a single worker call; each one still runs when an
    // earlier one failed.
    conversation_.ask<Joined>(
        [nick = session_.member.nick, pw = session_.member.pw](AccountService& accounts) {
            Joined joined;
            joined.membersCount = accounts.ReadMembersCount();
            joined.login = accounts.LoginAccount(nick, pw);
            joined.record = readRatingRecord(accounts, nick, pw, RecordKind::Best);
            joined.info = accounts.ReadInfo(nick);
            return joined;
        },
        [this](Joined joined) {
            ClubSession& s = session_;
            s.MembersCount = joined.membersCount;
            // A -1 from the count read leaves membersLoaded false, so paint shows no count.
            s.membersLoaded = s.MembersCount >= 0;
            // A login read that went unanswered keeps the account as it was created.
            if (joined.login.ok) {
                s.member = joined.login.record;
                // pwC is rebuilt from the password the answer carries.
                s.member.pwC = Hidden::HideString(joined.login.record.pw, Hidden::PasswordKey);
            }
            applyRatingRecord(s, joined.record);
            // Cleared so that the new account's photo is loaded afresh.
            s.ownPhotoLoaded = false;
            s.member.info = joined.info;
            // Saving the login is offered unless a login file is already saved.
            saveLoginAllowed_ = !s.userFileSaved;
            conversation_.endWaiting();
            session_.announceChange();
            paint();
        });
}

void ClubAccountPage::onLoginClick()
{
    // Signing out makes no club call: the state is reset locally and the Zors fields are zeroed.
    if (session_.loggedIn()) {
        session_.beginLogin();
        session_.AccState = NotLoggedIn;
        // fill() runs after AccState changes, so the button shows the login text again and the
        // fields are re-enabled.
        fill();
        showStar();
        session_.ownPhotoLoaded = false;
        session_.member.zorsBalance = session_.member.r05 = session_.member.r06 = 0;
        session_.announceChange();
        return;
    }
    // The rated choice is read at click time, before the call.
    const bool rated = ratingBox->isEnabled() && ratingBox->isChecked();
    conversation_.startWaiting(ClubConversation::Waiting::Step);
    conversation_.ask<Reading<ZorUser>>(
        [nick = session_.member.nick, pw = session_.member.pw](AccountService& accounts) {
            return accounts.LoginAccount(nick, pw);
        },
        [this, rated](Reading<ZorUser> login) {
            login.record.pwC = Hidden::HideString(login.record.pw, Hidden::PasswordKey);
            // On failure the account state stays as it was, and the game and member-count flags
            // are cleared.
            if (!login.ok) {
                session_.gameLoaded = false;
                session_.membersLoaded = false;
                conversation_.endWaiting();
                ShowNotice(Tx(tp::club::LoginFailed));
                return;
            }
            session_.beginLogin();
            session_.AccState = rated ? PlayingRated : LoggedIn;
            session_.member = login.record;
            if (!session_.userFileSaved)
                saveLoginAllowed_ = true;
            fill();
            session_.announceChange();
            // loggedIn is emitted only after the session holds the new record and the change was
            // announced.
            emit loggedIn();
        });
}

void ClubAccountPage::onSaveLoginClick()
{
    // The login file stores the nick and the hidden password, never pw itself.
    if (SaveUserFile(context_.userFilePath, {session_.member.nick, session_.member.pwC})) {
        session_.userFileSaved = true;
        // Only a successful save turns the button off; a failed save leaves it enabled for another
        // try.
        saveLoginAllowed_ = false;
    }
    applyRules();
}

void ClubAccountPage::onDeleteLoginClick()
{
    if (DeleteUserFile(context_.userFilePath))
        session_.userFileSaved = false;
    // After a successful delete saving is offered again; a failed delete of a saved file leaves
    // the flags as they were.
    if (!session_.userFileSaved)
        saveLoginAllowed_ = true;
    applyRules();
}
