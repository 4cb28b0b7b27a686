// The club window's account tab: the account record's fields, their lamps and enabling
// rules, account creation, login and sign-out, the rating choice, the saved login.
#include "club/AccountService.h"
#include "club/AnsiText.h"
#include "club/ClubPictures.h"
#include "club/ClubReads.h"
#include "club/ClubSession.h"
#include "club/ClubTabPainting.h"
#include "club/ClubTexts.h"
#include "club/ClubWindow.h"
#include "club/UserFile.h"
#include "wire/HiddenStrings.h"
#include "common/MediaHelpers.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "countries/Continents.h"
#include "countries/CountryCode.h"
#include "countries/CountryComboBox.h"
#include "countries/CountryLists.h"
#include "wire/Cp1251.h"
#include "platform/Fonts.h"
#include "platform/AnimatedGif.h"
#include "platform/ImageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>

using namespace MoxOnline;

namespace {



// Top-left corners of the four field lamps on the account tab's picture; drawFieldLamp repaints a
// 24-pixel square from each, so the nick and password lamps share x 180 and the city and e-mail
// lamps share x 410.
const QPoint NickLamp{180, 91}, CityLamp{410, 91}, PasswordLamp{180, 165}, EMailLamp{410, 165};

} // namespace

// Restores the tab's vertical gradient one row at a time over the square at (x, y), stopping at
// the picture's bottom, then draws the lamp's picture on it and asks the box to repaint.
void ClubWindow::drawFieldLamp(int x, int y, Lamp lamp)
{
    ImageBox* picture = tabPictures[AccountTab];
    // The lamp stands on the tab's gradient: repaint the gradient rows under it first.
    QImage& image = picture->picture();
    Canvas& canvas = picture->canvas();
    for (int row = y; row < y + 24 && row < image.height(); ++row) {
        // r runs from 0 on the top row to 1 on row TabPictureHeight - 1, so green climbs from 0x64
        // to 0xFF while red stays 0x64 and blue 0xFF; at r = 0.25 green is 0x64 + 155 × 0.25 =
        // 138.75, rounded to 139.
        const double r = double(row) / (TabPictureHeight - 1);
        canvas.brush = Brush{rgbColor(0x64, int(std::nearbyint(0x64 + (0xFF - 0x64) * r)), 0xFF), BrushStyle::Solid};
        canvas.fillRect(Rect{x, row, x + 24, row + 1});
    }
    canvas.draw(x, y, clubPicture(lampPicture(lamp)));
    picture->update();
}

// Recomputes the field checks from the session's user and lets accountTabEnabling weigh them with
// the account state, the rating choice, a rated or running game, the saved login and
// saveLoginAllowed_; a wait then narrows the result further.
void ClubWindow::checkFieldsAndApplyRules()
{
    const AccountFieldChecks checks = checkAccountFields(session_.CurUser);
    const AccountTabEnabling e =
        accountTabEnabling(session_.AccState, checks, context_.ratingChoiceOpen, session_.RatingGameOn,
                           context_.gameUnderWay, session_.userFileSaved, saveLoginAllowed_);
    // A step under way holds the account as it was sent; nothing calls the club meanwhile.
    const bool step = waiting_ == Waiting::Step;
    // The seven field controls share one flag and are locked by a Step wait only; a wait of
    // another kind does not lock them here.
    for (QWidget* w : std::initializer_list<QWidget*>{nickEdit, passwordEdit, cityEdit, eMailEdit, continentList_,
                                                      countryList_, sexList_})
        w->setEnabled(e.fields && !step);
    ratingBox->setEnabled(e.ratingBox && !step);
    // Create and login are off during any wait, not only a step, so neither can start a second
    // club call while one is under way.
    createButton->setEnabled(e.create && !waiting());
    loginButton->setEnabled(e.login && !waiting());
    // The saved-login buttons only touch the local file, so they follow the rules alone and ignore
    // waits.
    saveLoginButton->setEnabled(e.saveLogin);
    deleteLoginButton->setEnabled(e.deleteLogin);
}

// Copies the session's user into every field and list, draws the four lamps from one set of
// checks, and applies the enabling rules last so they see the filled fields; filling_ stays raised
// until all of it is done.
void ClubWindow::FillAccountTab()
{
    filling_ = true;
    ZorUser& u = session_.CurUser;
    fillContinents(*continentList_, Texts::languageIndex);
    // Cleared first: each fill would otherwise add another Male and Female pair to the list.
    sexList_->clear();
    sexList_->addItems({Tx(tp::club::Male), Tx(tp::club::Female)});
    nickEdit->setText(fromAnsi(u.nick));
    passwordEdit->setText(fromAnsi(u.pw));
    cityEdit->setText(fromAnsi(u.city));
    eMailEdit->setText(fromAnsi(u.eMail));
    // Without a login the field shows 00.00.0000, the same placeholder a failed creation writes
    // back into dateR.
    registrationEdit->setText(session_.loggedIn() ? fromAnsi(u.dateR) : QStringLiteral("00.00.0000"));
    // The button doubles as sign-out, and onLoginClick branches on the same loggedIn() test.
    loginButton->setText(Tx(session_.loggedIn() ? tp::club::SignOut : tp::club::LoginToAccount));
    createButton->setText(Tx(tp::club::CreateAccount));
    saveLoginButton->setText(Tx(tp::club::Save));
    deleteLoginButton->setText(Tx(tp::club::Delete));
    // Any value other than "M", an empty one included, selects the second entry, Female.
    sexList_->setCurrentIndex(u.sex == "M" ? 0 : 1);
    // Without flag lists the continent and country lists keep what they held before.
    if (context_.flagLists)
        FillCountries(u.country2, *continentList_, *countryList_, *context_.flagLists, flagBitmaps_);
    // Checked only in PlayingRated; LoggedIn and NotLoggedIn both leave it clear.
    ratingBox->setChecked(session_.AccState == PlayingRated);
    if (session_.loggedIn())
        countryNameEdit_->setText(fromAnsi(u.country1));
    const AccountFieldChecks checks = checkAccountFields(u);
    drawFieldLamp(NickLamp.x(), NickLamp.y(), checks.nick);
    drawFieldLamp(CityLamp.x(), CityLamp.y(), checks.city);
    drawFieldLamp(PasswordLamp.x(), PasswordLamp.y(), checks.password);
    drawFieldLamp(EMailLamp.x(), EMailLamp.y(), checks.eMail);
    checkFieldsAndApplyRules();
    filling_ = false;
}

// Order matters: the background covers the whole picture, FillAccountTab then draws the lamps on
// it, and the texts, frame, star and badges go on top before the lamps are drawn a last time.
void ClubWindow::PaintAccountTab()
{
    ImageBox* picture = tabPictures[AccountTab];
    Canvas& canvas = picture->canvas();
    paintTabBackground(canvas);
    FillAccountTab();
    canvas.brush.style = BrushStyle::Clear;
    // gameFont replaces the whole font, colour included, so the colour in use is kept and put
    // back.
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
    // The e-mail label is the one text taken untranslated and drawn without the colon the other
    // labels get.
    Media::TextOutShadowed(QString::fromLatin1(tl::club::EMail), 240, 692, 135, canvas, clr::Yellow, 'l');
    hidePasswordBox_->setText(Tx(tp::club::HidePassword));
    ratingBox->setText(Tx(tp::club::PlayGlobalRating));
    // Shown only once the member count has been read; readAfterJoining sets membersLoaded only for
    // a count of 0 or more.
    if (session_.membersLoaded)
        Media::TextOutShadowed(Tx(tp::club::ClubMembers) + QString::number(session_.MembersCount), 10, 692, 420,
                               canvas, clr::Red, 'c');
    canvas.draw(180, 360, clubPicture(QStringLiteral("RamkaAc")));
    showStar();
    paintPlatformBadges(canvas);
    // The lamps once more: the labels' painting must not cover them.
    const AccountFieldChecks checks = checkAccountFields(session_.CurUser);
    drawFieldLamp(NickLamp.x(), NickLamp.y(), checks.nick);
    drawFieldLamp(CityLamp.x(), CityLamp.y(), checks.city);
    drawFieldLamp(PasswordLamp.x(), PasswordLamp.y(), checks.password);
    drawFieldLamp(EMailLamp.x(), EMailLamp.y(), checks.eMail);
    picture->update();
}

void ClubWindow::accountTabTouched()
{
    accountTabUntouched_ = false;
}

// Nick and password are what a saved login holds, so only their edits can allow saving again, and
// only after accountTabTouched has been called; the lamp comes from this field's check alone, the
// rules from all four.
void ClubWindow::onNickEdited(const QString& text)
{
    session_.CurUser.nick = typedToAnsi(text);
    drawFieldLamp(NickLamp.x(), NickLamp.y(), fieldLamp(session_.CurUser.nick, NickField));
    if (!accountTabUntouched_)
        saveLoginAllowed_ = true;
    checkFieldsAndApplyRules();
}

void ClubWindow::onPasswordEdited(const QString& text)
{
    session_.CurUser.pw = typedToAnsi(text);
    // pwC is kept in step with pw because saving the login writes pwC, not pw.
    session_.CurUser.pwC = Hidden::HideString(session_.CurUser.pw, Hidden::PasswordKey);
    drawFieldLamp(PasswordLamp.x(), PasswordLamp.y(), fieldLamp(session_.CurUser.pw, PasswordField));
    if (!accountTabUntouched_)
        saveLoginAllowed_ = true;
    checkFieldsAndApplyRules();
}

// City and e-mail are not part of a saved login, so their edits leave saveLoginAllowed_ as it is.
void ClubWindow::onCityEdited(const QString& text)
{
    session_.CurUser.city = typedToAnsi(text);
    drawFieldLamp(CityLamp.x(), CityLamp.y(), fieldLamp(session_.CurUser.city, CityField));
    checkFieldsAndApplyRules();
}

void ClubWindow::onEMailEdited(const QString& text)
{
    session_.CurUser.eMail = typedToAnsi(text);
    drawFieldLamp(EMailLamp.x(), EMailLamp.y(), fieldLamp(session_.CurUser.eMail, EMailField));
    checkFieldsAndApplyRules();
}

void ClubWindow::onHidePasswordClick()
{
    passwordEdit->setEchoMode(hidePasswordBox_->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
}

void ClubWindow::onRatingBoxClick()
{
    // The box only moves the state between LoggedIn and PlayingRated; while not logged in a click
    // changes no state, and only the icon and star are redrawn.
    if (ratingBox->isChecked() && session_.AccState == LoggedIn)
        session_.AccState = PlayingRated;
    else if (!ratingBox->isChecked() && session_.AccState == PlayingRated)
        session_.AccState = LoggedIn;
    DrawClubIcon();
    showStar();
}

void ClubWindow::onSexChosen(int index)
{
    // Index 0 stores "M" and any other index "W", which FillAccountTab reads back as the first or
    // second entry.
    session_.CurUser.sex = index == 0 ? "M" : "W";
}

void ClubWindow::onContinentChosen(int position)
{
    // The continent part of country2 changes first; the refilled list's current entry is then
    // applied as if the player had chosen it, so the code, the shown name and country1 follow the
    // new continent.
    session_.CurUser.country2 = codeWithContinent(session_.CurUser.country2, position);
    if (context_.flagLists)
        FillCountries(session_.CurUser.country2, *continentList_, *countryList_, *context_.flagLists, flagBitmaps_);
    onCountryChosen(countryList_->currentIndex());
}

void ClubWindow::onCountryChosen(int index)
{
    session_.CurUser.country2 = codeWithCountry(session_.CurUser.country2, index);
    countryNameEdit_->setText(QString::fromStdString(countryOfCode(session_.CurUser.country2).shortName));
    // Taken from the edit after it is set, so the stored name is the short name shown, in ANSI.
    session_.CurUser.country1 = typedToAnsi(countryNameEdit_->text());
}

void ClubWindow::onCreateClick()
{
    ZorUser& u = session_.CurUser;
    // Registration is today as day.month.year with two digits for day and month; the three text
    // fields get "xxx" and the three numbers 0 before the account is sent.
    u.dateR = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    u.r01 = u.r02 = u.r03 = "xxx";
    u.r04 = u.r05 = u.r06 = 0;
    // A Step wait locks the fields, so the account stays as it was sent.
    startWaiting(Waiting::Step);
    // The user and the rating choice are captured by value at the click, so the worker sends this
    // copy and success sets the state chosen then.
    ask<int>([user = u](AccountService& accounts) { return accounts.CreateAccount(user); },
             [this, rated = ratingBox->isChecked()](int result) {
                 const TextPair* messages[] = {&tp::club::AccountCreated, &tp::club::NickTaken,
                                               &tp::club::CouldNotCreate};
                 // The result picks the notice: 0 created, 1 nick taken, 2 and anything above it
                 // could not create; a 5, for example, is clamped to 2.
                 ShowNotice(Tx(*messages[std::clamp(result, 0, 2)]));
                 // On failure the account returns to not logged in with the placeholder
                 // registration date, and the wait ends here.
                 if (result != 0) {
                     session_.AccState = NotLoggedIn;
                     session_.CurUser.dateR = "00.00.0000";
                     endWaiting();
                     DrawClubIcon();
                     PaintAccountTab();
                     return;
                 }
                 // The new member is logged in: the window says so at once, before any read.
                 session_.AccState = rated ? PlayingRated : LoggedIn;
                 session_.CurUser.pwC = Hidden::HideString(session_.CurUser.pw, Hidden::PasswordKey);
                 DrawClubIcon();
                 PaintAccountTab();
                 // The Step wait stays open: readAfterJoining ends it once its reads are applied.
                 readAfterJoining();
             });
}

// What joining reads: the member count, the new account, its record and place, its profile.
void ClubWindow::readAfterJoining()
{
    struct Joined {
        int membersCount = -1;
        Reading<ZorUser> login;
        RatingRecord record;
        Info14 info;
    };
    ask<Joined>(
        [nick = session_.CurUser.nick, pw = session_.CurUser.pw](AccountService& accounts) {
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
            // A count below 0 leaves membersLoaded false, so the tab leaves out the member line.
            s.membersLoaded = s.MembersCount >= 0;
            // A login read that went unanswered keeps the account as it was created.
            if (joined.login.ok) {
                s.CurUser = joined.login.record;
                // pwC is rebuilt from the password the club returned.
                s.CurUser.pwC = Hidden::HideString(joined.login.record.pw, Hidden::PasswordKey);
            }
            applyRatingRecord(s, joined.record);
            // Marked unread so the member's photo is read again.
            s.ownPhotoLoaded = false;
            s.CurUser.info = joined.info;
            // Saving the login is offered unless one is already saved.
            saveLoginAllowed_ = !s.userFileSaved;
            endWaiting();
            DrawClubIcon();
            PaintAccountTab();
        });
}

void ClubWindow::onLoginClick()
{
    // Signing out is local, with no club call: the state drops to NotLoggedIn before the fill so
    // the button and registration field show the signed-out texts, and r04 to r06 are zeroed.
    if (session_.loggedIn()) {
        session_.AccState = NotLoggedIn;
        FillAccountTab();
        DrawClubIcon();
        showStar();
        session_.ownPhotoLoaded = false;
        session_.CurUser.r04 = session_.CurUser.r05 = session_.CurUser.r06 = 0;
        applyWaitingLocks();
        return;
    }
    // A rating choice counts only if the box is enabled at the click; a checked but disabled box
    // logs in unrated.
    const bool rated = ratingBox->isEnabled() && ratingBox->isChecked();
    startWaiting(Waiting::Step);
    ask<Reading<ZorUser>>(
        [nick = session_.CurUser.nick, pw = session_.CurUser.pw](AccountService& accounts) {
            return accounts.LoginAccount(nick, pw);
        },
        [this, rated](Reading<ZorUser> login) {
            // Set before the ok test so the record copied into the session already carries pwC.
            login.record.pwC = Hidden::HideString(login.record.pw, Hidden::PasswordKey);
            // A failed login clears gameLoaded and membersLoaded, ends the wait and leaves the
            // account state and fields as they were.
            if (!login.ok) {
                session_.gameLoaded = false;
                session_.membersLoaded = false;
                endWaiting();
                ShowNotice(Tx(tp::club::LoginFailed));
                return;
            }
            // The state is set before the fill, which reads loggedIn() for the button text and
            // registration date; the wait is not ended here but left open for readAfterLogin.
            session_.AccState = rated ? PlayingRated : LoggedIn;
            session_.CurUser = login.record;
            if (!session_.userFileSaved)
                saveLoginAllowed_ = true;
            FillAccountTab();
            DrawClubIcon();
            readAfterLogin();
        });
}

void ClubWindow::onSaveLoginClick()
{
    // The file holds the nick and the hidden password; if saving fails nothing changes, but the
    // rules are applied again either way.
    if (SaveUserFile(context_.userFilePath, {session_.CurUser.nick, session_.CurUser.pwC})) {
        session_.userFileSaved = true;
        saveLoginAllowed_ = false;
    }
    checkFieldsAndApplyRules();
}

void ClubWindow::onDeleteLoginClick()
{
    if (DeleteUserFile(context_.userFilePath))
        session_.userFileSaved = false;
    // Saving is offered whenever no file is recorded as saved, also after a deletion that failed
    // while none was saved.
    if (!session_.userFileSaved)
        saveLoginAllowed_ = true;
    checkFieldsAndApplyRules();
}
