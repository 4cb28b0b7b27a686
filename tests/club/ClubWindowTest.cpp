// The club window and the profile editor off screen, against the running service.
#include "ClubServiceFixture.h"

#include "club/AccountTabRules.h"
#include "club/ClubTabPainting.h"
#include "club/ClubWindow.h"
#include "club/ProfileEditor.h"
#include "club/RatedGames.h"
#include "common/PillButton.h"
#include "countries/FlagImageLists.h"
#include "platform/ImageBox.h"

#include "common/NoticeWindow.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const FlagImageLists& flags()
{
    static const FlagImageLists lists;
    return lists;
}

// Answers every modal window that opens while it lives: closes notices (keeping their
// headlines) and answers questions with Yes or, by default, No.
class ModalCloser {
public:
    explicit ModalCloser(bool answerYes = false)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, answerYes] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            ++closed;
            if (auto* notice = qobject_cast<NoticeWindow*>(modal))
                notices << notice->headlineLabel->text();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                if (QAbstractButton* answer = box->button(answerYes ? QMessageBox::Yes : QMessageBox::No))
                    answer->click();
                else
                    box->close();
            else
                modal->close();
        });
        timer_.start();
    }
    int closed = 0;
    QStringList notices;

private:
    QTimer timer_;
};

} // namespace

class ClubWindowTest : public ClubServiceTest {
protected:
    ClubWindowContext context(bool ratingChoiceOpen = false, bool gameUnderWay = false)
    {
        ClubWindowContext c;
        c.ratingChoiceOpen = ratingChoiceOpen;
        c.gameUnderWay = gameUnderWay;
        c.flagLists = &flags();
        c.userFilePath = userFiles.path() + "/ZorUser.zor";
        return c;
    }
    QTemporaryDir userFiles;
};

TEST_F(ClubWindowTest, RendersEveryTab)
{
    ClubSession session;
    joinAs(session, "Vasya");
    ASSERT_TRUE(registerRatedGame(session, *accounts));
    ASSERT_TRUE(saveWonRatedGame(session, *accounts, 5, 1500));
    ClubWindow window(session, *accounts, context());
    window.show();
    for (int tab = 0; tab < 6; ++tab) {
        window.tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        if (qEnvironmentVariableIsSet("CLUB_SHOTS"))
            shot.save(QStringLiteral("%1/club-tab%2.png").arg(qEnvironmentVariable("CLUB_SHOTS")).arg(tab));
        EXPECT_EQ(shot.size(), QSize(730, 610));
    }
}

TEST(AccountTabRulesTest, EnablingByStateChecksAndGame)
{
    const AccountFieldChecks valid{3, 2, 3, 3}, redNick{1, 3, 3, 3};
    struct Case {
        const char* what;
        int accState;
        AccountFieldChecks checks;
        bool ratingChoiceOpen, ratingGameOn, gameUnderWay, userFileSaved, saveAllowed;
        AccountTabEnabling expected;
    };
    const Case cases[] = {
        {"logged out, valid fields", 1, valid, false, false, false, false, false, {true, false, true, true, false, false}},
        {"logged out, Russian nick", 1, redNick, false, false, false, true, false, {true, false, false, false, false, true}},
        {"logged in from the icon", 2, valid, false, false, false, false, true, {false, false, false, true, true, false}},
        {"logged in at New Game", 2, valid, true, false, false, true, false, {false, true, false, true, false, true}},
        {"game under way", 2, valid, true, false, true, true, true, {false, false, false, false, false, false}},
        {"rated game running", 3, valid, true, true, false, true, true, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const AccountTabEnabling e = accountTabEnabling(c.accState, c.checks, c.ratingChoiceOpen, c.ratingGameOn,
                                                        c.gameUnderWay, c.userFileSaved, c.saveAllowed);
        EXPECT_EQ(e.fields, c.expected.fields) << c.what;
        EXPECT_EQ(e.ratingBox, c.expected.ratingBox) << c.what;
        EXPECT_EQ(e.create, c.expected.create) << c.what;
        EXPECT_EQ(e.login, c.expected.login) << c.what;
        EXPECT_EQ(e.saveLogin, c.expected.saveLogin) << c.what;
        EXPECT_EQ(e.deleteLogin, c.expected.deleteLogin) << c.what;
    }
}

TEST(ChairmanCardTest, RowsEndAtTheirBorders)
{
    const std::tuple<int, int, int> cases[] = {{300, 40, 0},  {300, 41, 1},  {300, 70, 1}, {300, 71, 0},
                                               {300, 72, 2},  {300, 412, 0}, {300, 411, 12}, {259, 50, 0},
                                               {700, 50, 1},  {701, 50, 0}};
    for (const auto& [x, y, row] : cases)
        EXPECT_EQ(chairmanRowAt(x, y), row) << x << "," << y;
    EXPECT_EQ(chairmanRowAction(2), RowAction::Copy);
    EXPECT_EQ(chairmanRowAction(4), RowAction::Open);
}

TEST(ZorsTabLook, BalanceFontShrinksWithItsDigits)
{
    EXPECT_EQ(balanceLook(-5).fontHeight, 48);
    EXPECT_EQ(balanceLook(9).top, 35);
    EXPECT_EQ(balanceLook(10).fontHeight, 44);
    EXPECT_EQ(balanceLook(123456).fontHeight, 28);
    EXPECT_EQ(balanceLook(123456).top, 45);
    EXPECT_EQ(balanceLook(1000000).fontHeight, 24);
}

TEST(TabBackground, GradientRunsFromTopColourToBottomColour)
{
    QImage image(TabPictureWidth, TabPictureHeight, QImage::Format_RGB32);
    Canvas canvas(&image);
    paintTabBackground(canvas);
    EXPECT_EQ(canvas.pixel(0, 0), hexColor(0x6464FF));
    EXPECT_EQ(canvas.pixel(701, 451), hexColor(0x64FFFF));
}

TEST_F(ClubWindowTest, GameUnderWayLocksTheAccount)
{
    ClubSession session;
    joinAs(session, "Vasya");
    ClubWindow window(session, *accounts, context(true, true));
    window.show();
    for (QWidget* w : std::initializer_list<QWidget*>{window.nickEdit, window.passwordEdit, window.ratingBox,
                                                      window.createButton, window.loginButton,
                                                      window.saveLoginButton, window.deleteLoginButton})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
}

TEST_F(ClubWindowTest, RatingChoiceOnlyAtNewGame)
{
    ClubSession session;
    joinAs(session, "Vasya");
    {
        ClubWindow fromIcon(session, *accounts, context(false, false));
        fromIcon.show();
        EXPECT_FALSE(fromIcon.ratingBox->isEnabled());
    }
    ClubWindow atNewGame(session, *accounts, context(true, false));
    atNewGame.show();
    ASSERT_TRUE(atNewGame.ratingBox->isEnabled());
    atNewGame.ratingBox->click();
    EXPECT_EQ(session.AccState, PlayingRated);
    atNewGame.ratingBox->click();
    EXPECT_EQ(session.AccState, LoggedIn);
}

TEST_F(ClubWindowTest, NewPlayerCreatesAnAccountAndSavesTheLoginOnceThePointerMoved)
{
    ClubSession session;
    ClubWindow window(session, *accounts, context(true, false));
    window.show();
    EXPECT_FALSE(window.createButton->isEnabled());
    window.nickEdit->setFocus();
    for (auto [edit, text] : {std::pair{window.nickEdit, "Anna"}, {window.cityEdit, "Omsk"},
                              {window.passwordEdit, "secret1"}, {window.eMailEdit, "anna@mail.ru"}}) {
        edit->clear();
        edit->insert(QString::fromLatin1(text)); // as typed: textEdited fires
    }
    window.nickEdit->insert(QStringLiteral(" ")); // a blank is refused by the typing filter
    EXPECT_EQ(window.nickEdit->text(), "Anna");
    EXPECT_FALSE(window.saveLoginButton->isEnabled()); // the pointer never moved over the tab
    ASSERT_TRUE(window.createButton->isEnabled());
    {
        ModalCloser closer;
        window.createButton->click();
        EXPECT_EQ(closer.closed, 1);
    }
    EXPECT_EQ(session.AccState, LoggedIn);
    EXPECT_EQ(session.CurUser.city, "Omsk");
    EXPECT_EQ(session.CurUser.dateR.size(), 10u);
    EXPECT_TRUE(window.saveLoginButton->isEnabled());
    window.saveLoginButton->click();
    EXPECT_TRUE(session.userFileSaved);
    EXPECT_FALSE(window.saveLoginButton->isEnabled());
    EXPECT_TRUE(window.deleteLoginButton->isEnabled());

    // Signed out, the login typed again enables Save only after the pointer moved over the tab.
    window.deleteLoginButton->click();
    EXPECT_FALSE(session.userFileSaved);
    window.loginButton->click();
    EXPECT_EQ(session.AccState, NotLoggedIn);
    emit window.tabPictures[ClubWindow::AccountTab]->mouseMove(5, 5);
    window.passwordEdit->insert(QStringLiteral("2"));
    EXPECT_TRUE(window.saveLoginButton->isEnabled());
}

TEST_F(ClubWindowTest, WrongPasswordReportsLoginFailed)
{
    ClubSession joined;
    joinAs(joined, "Anna");
    ClubSession session;
    session.CurUser.nick = "Anna";
    session.CurUser.pw = "wrong-pw";
    ClubWindow window(session, *accounts, context());
    window.show();
    ModalCloser closer;
    window.loginButton->click();
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(session.AccState, NotLoggedIn);
}

TEST_F(ClubWindowTest, TransferButtonAndRefusals)
{
    ClubSession anna, vasya;
    joinAs(anna, "Anna");
    joinAs(vasya, "Vasya");
    ASSERT_EQ(runServiceCommand(folder.path(), {"--refill", "Anna", "20"}), 0);
    anna.CurUser.r04 = 20;
    ClubWindow window(anna, *accounts, context());
    window.show();
    window.tabs->setCurrentIndex(ClubWindow::ZorsTab);
    EXPECT_EQ(window.transferAmountSpin->maximum(), 20);
    window.transferAmountSpin->setValue(5);
    window.transferNickEdit->setText("Anna");
    window.onTransferNickEdited("Anna");
    EXPECT_FALSE(window.transferButton->isEnabled()); // to oneself
    window.onTransferNickEdited("anna");
    EXPECT_TRUE(window.transferButton->isEnabled()); // another member, as far as the window knows
    {
        ModalCloser closer; // closes the question: no transfer
        window.transferButton->click();
    }
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 20);

    // The service knows no "anna": nothing moves, and the player is told so.
    ModalCloser yes(true);
    window.transferButton->click();
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 20);
    window.onTransferNickEdited("Vasya");
    window.transferButton->click();
    EXPECT_EQ(yes.notices, QStringList({"There is no club member with that nick!", "Transfer is successful!"}));
    EXPECT_EQ(anna.CurUser.r04, 15);
    EXPECT_EQ(accounts->ReadZors("Vasya", "secret1").value(), 5);
}

TEST(ProfilePhotoTest, OnlyAJpegOf200By250IsTaken)
{
    QTemporaryDir dir;
    const std::tuple<int, int, const char*, bool> cases[] = {
        {200, 250, "JPG", true}, {250, 200, "JPG", false}, {199, 250, "JPG", false}, {200, 250, "PNG", false}};
    for (const auto& [w, h, format, taken] : cases) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir.path() + QStringLiteral("/photo%1x%2.%3").arg(w).arg(h).arg(format);
        ASSERT_TRUE(image.save(path, format));
        JpegPicture picture;
        EXPECT_EQ(loadProfilePhoto(path, picture).has_value(), taken) << w << "x" << h << " " << format;
    }
}

TEST_F(ClubWindowTest, ProfileEditorSavesTextsAndUploadsThePhoto)
{
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    AccountService withFtp(http, addresses(ftp.port()));
    ClubSession session;
    joinAs(session, "Vasya");
    QTemporaryDir dir;
    const QString photo = dir.path() + "/me.jpg";
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(jpegOfSize(200, 250));
    }
    ProfileEditor editor(session, withFtp);
    editor.show();
    EXPECT_FALSE(editor.updateInfoButton->isEnabled());
    EXPECT_EQ(editor.closeButton->text(), QStringLiteral("Закрыть"));
    editor.fieldEdits[2]->setText("I know $ and ~");
    editor.fieldEdits[5]->setText("https://vasya.example");
    ASSERT_TRUE(editor.updateInfoButton->isEnabled());
    editor.updateInfoButton->click();
    EXPECT_FALSE(editor.updateInfoButton->isEnabled());
    EXPECT_EQ(session.CurUser.info.about, "I know   and  ");
    EXPECT_EQ(session.CurUser.info.webSite, "https://vasya.example");

    editor.choosePhotoFile = [] { return QString(); };
    editor.onPhotoBoxClick();
    EXPECT_FALSE(editor.uploadPhotoButton->isEnabled()); // cancelled: nothing changes
    editor.choosePhotoFile = [photo] { return photo; };
    editor.onPhotoBoxClick();
    ASSERT_TRUE(editor.uploadPhotoButton->isEnabled());
    editor.uploadPhotoButton->click();
    EXPECT_TRUE(session.ownPhotoLoaded);
    EXPECT_EQ(session.ownPhoto.width(), 200);
    EXPECT_FALSE(editor.uploadPhotoButton->isEnabled());
    if (qEnvironmentVariableIsSet("CLUB_SHOTS"))
        editor.grab().save(qEnvironmentVariable("CLUB_SHOTS") + "/profile-editor.png");

    // Being the chairman, the card shows the new texts and photo.
    ASSERT_TRUE(registerRatedGame(session, withFtp));
    ClubWindow window(session, withFtp, context());
    window.openProfileEditor = [] {};
    window.show();
    window.editProfileButton->click();
    EXPECT_TRUE(session.chairPhotoLoaded);
    EXPECT_EQ(session.ChairInfo.about, "I know   and  ");
}

TEST_F(ClubWindowTest, UnreachableClubLeavesEveryReadingUnloaded)
{
    ClubSession session;
    joinAs(session, "Vasya");
    session.gameLoaded = session.membersLoaded = true;
    service.stop();
    ClubWindow window(session, *accounts, context());
    window.show();
    EXPECT_FALSE(session.top10Loaded);
    EXPECT_FALSE(session.gameLoaded);
    EXPECT_FALSE(session.membersLoaded);
    EXPECT_FALSE(session.chairPhotoLoaded);
    EXPECT_TRUE(window.loginButton->isEnabled()); // signing out needs no service
}
