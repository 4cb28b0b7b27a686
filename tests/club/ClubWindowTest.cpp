// The club window and the profile editor off screen, against the running service.
#include "tests/support/LoopbackSocket.h"
#include "ClubServiceFixture.h"
#include "LosingProxy.h"
#include "../online/RecordingListener.h"
#include "bench/SilentListener.h"

#include "club/AccountTabRules.h"
#include "club/ClubTabPainting.h"
#include "club/ClubTexts.h"
#include "club/ClubAccountPage.h"
#include "club/ClubTexts.h"
#include "club/ClubWindow.h"
#include "common/Texts.h"
#include "club/ClubZorsPage.h"
#include "club/ProfileEditor.h"
#include "club/RatedGames.h"
#include "club/StartUpLogin.h"
#include "club/UserFile.h"
#include "common/PillButton.h"
#include "countries/FlagImageLists.h"
#include "platform/ImageBox.h"

#include "common/NoticeWindow.h"
#include "wire/HiddenStrings.h"

#include <poll.h>
#include <atomic>
#include <thread>

#include <QApplication>
#include <QBuffer>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QMessageBox>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// One FlagImageLists is built on first use and shared by every window's context through a pointer,
// so it outlives each window.
const FlagImageLists& flags()
{
    static const FlagImageLists lists;
    return lists;
}

// Answers every modal window that opens while it lives: closes notices (keeping their
// headlines) and answers questions with Yes or, by default, No.
class ModalCloser {
public:
    // A 20 ms timer looks for the active modal widget. It fires only while an event loop runs,
    // such as waitForClub, qWait or a modal's own exec, so a modal opened by a click is answered
    // from inside that modal's loop.
    explicit ModalCloser(bool answerYes = false)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, answerYes] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // Every modal seen is counted, whatever its kind, so tests can compare `closed` with 1
            // or 0 to learn how many windows opened.
            ++closed;
            // The headline is recorded before the window is closed, so `notices` keeps the texts
            // in the order the windows appeared.
            if (auto* notice = qobject_cast<NoticeWindow*>(modal))
                notices << notice->headlineLabel->text();
            // A message box has its Yes or No button clicked, so the code that opened it sees that
            // answer; a box without that button is simply closed, and any other modal widget is
            // closed.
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
    // The timer is a member, so polling stops when the closer is destroyed; scoping a closer in a
    // block limits which modals it answers.
    QTimer timer_;
};

// A photo host that takes each connection, counts it and closes it without a word: every
// photo asked of it goes unanswered at once.
class MutePhotoHost {
public:
    // Listens on a loopback port that `LoopbackSocket::listen` fills into `port_`, and a
    // background thread accepts connections until `stop_` is set.
    MutePhotoHost()
    {
        fd_ = LoopbackSocket::listen(8, &port_);
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                // The short poll timeout keeps the loop checking `stop_` often, so the
                // destructor's join is not held up by a quiet socket.
                if (poll(&p, 1, 20) <= 0)
                    continue;
                const int c = accept(fd_, nullptr, nullptr);
                if (c < 0)
                    continue;
                // The count rises on accept, before anything is read, so a client that connects
                // and gives up still counts.
                ++connections;
                char buffer[2048];
                pollfd readable{c, POLLIN, 0};
                // Waits up to a second for the request and reads one chunk of it, then closes, so
                // the client sees its connection end with no reply bytes.
                if (poll(&readable, 1, 1000) > 0)
                    recv(c, buffer, sizeof buffer, 0);
                close(c);
            }
        });
    }
    ~MutePhotoHost()
    {
        // `stop_` is set before the join so the loop ends, and the listening descriptor is closed
        // only after the thread has finished with it.
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    // This is a plain folder URL; tests hide it with the password key before storing it as
    // `photoFolder`.
    std::string folder() const { return "http://127.0.0.1:" + std::to_string(port_) + "/photos/"; }
    std::atomic<int> connections{0};

private:
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

class ClubWindowTest : public ClubServiceTest {
protected:
    // Each window gets the shared flag lists and a user file path inside this fixture's temporary
    // directory, so each test's saved login lives in its own folder.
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
    // A registered rated game and a saved win give this member results, so the tabs have content
    // to draw.
    ASSERT_TRUE(registerRatedGame(session, *accounts));
    ASSERT_TRUE(saveWonRatedGame(session, *accounts, 5, 1500));
    ClubWindow window(session, addresses(), context());
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    // The window has six tabs, indices 0 to 5, and each one is shown and grabbed in turn.
    for (int tab = 0; tab < 6; ++tab) {
        window.tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        // When CLUB_SHOTS is set it names a folder, and each tab's grab is saved there as
        // club-tab<N>.png; the checks run either way.
        if (qEnvironmentVariableIsSet("CLUB_SHOTS"))
            shot.save(QStringLiteral("%1/club-tab%2.png").arg(qEnvironmentVariable("CLUB_SHOTS")).arg(tab));
        // The window grabs at 730 x 610. A tab picture's visible bounding rect of exactly 702 x
        // 452 at the origin means no part of it is clipped.
        EXPECT_EQ(shot.size(), QSize(730, 610));
        // The tab's whole picture shows: its page holds all of it, down to the bottom row.
        const QWidget* page = window.tabs->currentWidget();
        EXPECT_GE(page->width(), 702) << "tab " << tab;
        EXPECT_GE(page->height(), 452) << "tab " << tab;
        EXPECT_EQ(window.tabPictures[std::size_t(tab)]->visibleRegion().boundingRect(), QRect(0, 0, 702, 452))
            << "tab " << tab;
    }
}

// The account tab's check boxes are as high as their text's line in either language, so the
// letters that hang below it ("Play global rating", "Скрыть пароль") are drawn whole.
TEST_F(ClubWindowTest, CheckBoxesHoldTheirWholeText)
{
    // `Texts::languageIndex` is shared by every test, so after both languages are tried it is set
    // back to 0.
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        Texts::languageIndex = language;
        ClubSession session;
        ClubWindow window(session, addresses(), context());
        window.show();
        QApplication::processEvents();
        for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
            SCOPED_TRACE(box->text().toStdString());
            ASSERT_FALSE(box->text().isEmpty());
            // The font's bounding rect includes the part of letters below the baseline, so a box
            // at least that high shows them whole.
            EXPECT_GE(box->height(), box->fontMetrics().boundingRect(box->text()).height());
        }
        window.close();
    }
    Texts::languageIndex = 0;
}

// Each case fixes the seven inputs of `accountTabEnabling` and the six expected flags, in the
// order fields, ratingBox, create, login, saveLogin, deleteLogin.
TEST(AccountTabRulesTest, EnablingByStateChecksAndGame)
{
    const Lamp R = Lamp::Red, Y = Lamp::Yellow, G = Lamp::Green;
    // `valid` has Yellow in its second slot and still enables create in the first case; `redNick`
    // differs by Red in the first slot, which turns create and login off.
    const AccountFieldChecks valid{G, Y, G, G}, redNick{R, G, G, G};
    struct Case {
        const char* what;
        int accState;
        AccountFieldChecks checks;
        bool ratingChoiceOpen, ratingGameOn, gameUnderWay, userFileSaved, saveAllowed;
        AccountTabEnabling expected;
    };
    // Tracing the fourth case: logged in with the rating choice open, a saved user file and saving
    // not allowed, only ratingBox, login and deleteLogin are on. Once a game is under way or a
    // rated game runs, all six flags are off.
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

// At x = 300, y = 40 is above the rows and gives 0. Rows 41 to 70 give row 1, y = 71 is a border
// that gives 0, and y = 72 starts row 2. Further down, 411 is still row 12 and 412 is outside. For
// columns, x = 259 and 701 fall outside while 700 is inside.
TEST(ChairmanCardTest, RowsEndAtTheirBorders)
{
    const std::tuple<int, int, int> cases[] = {{300, 40, 0},  {300, 41, 1},  {300, 70, 1}, {300, 71, 0},
                                               {300, 72, 2},  {300, 412, 0}, {300, 411, 12}, {259, 50, 0},
                                               {700, 50, 1},  {701, 50, 0}};
    for (const auto& [x, y, row] : cases)
        EXPECT_EQ(chairmanRowAt(x, y), row) << x << "," << y;
    // Row 2 copies and row 4 opens.
    EXPECT_EQ(chairmanRowAction(2), RowAction::Copy);
    EXPECT_EQ(chairmanRowAction(4), RowAction::Open);
}

// The font height drops by 4 for each digit: one digit gives 48, two give 44, six give 28 (48 - 4
// x 5) and seven give 24. The top moves down as the font shrinks, from 35 at one digit to 45 at
// six. A one-digit negative balance keeps 48.
TEST(ZorsTabLook, BalanceFontShrinksWithItsDigits)
{
    EXPECT_EQ(balanceLook(-5).fontHeight, 48);
    EXPECT_EQ(balanceLook(9).top, 35);
    EXPECT_EQ(balanceLook(10).fontHeight, 44);
    EXPECT_EQ(balanceLook(123456).fontHeight, 28);
    EXPECT_EQ(balanceLook(123456).top, 45);
    EXPECT_EQ(balanceLook(1000000).fontHeight, 24);
}

// The top-left pixel is exactly the top colour and the last pixel (701, 451) is exactly the bottom
// colour, so the gradient spans the whole 702 x 452 picture.
TEST(TabBackground, GradientRunsFromTopColourToBottomColour)
{
    QImage image(TabPictureWidth, TabPictureHeight, QImage::Format_RGB32);
    Canvas canvas(&image);
    paintTabBackground(canvas);
    EXPECT_EQ(canvas.pixel(0, 0), hexColor(0x6464FF));
    EXPECT_EQ(canvas.pixel(701, 451), hexColor(0x64FFFF));
}

// Only a JPEG of exactly 200 x 250 is a member's photo: anything else downloaded is no photo.
TEST(PhotoDownload, OnlyAJpegOf200By250IsShown)
{
    // The listener answers the photo request with whatever bytes `answerWith` last set, one
    // setting per case.
    RecordingListener photoHost;
    ClubAddresses addresses;
    addresses.photoFolder = Hidden::HideString(photoHost.url("/photos/"), Hidden::PasswordKey);
    HttpClient http;
    AccountService accounts(http, addresses);
    // A PNG of the right size shows that the format is checked, not only the size.
    QByteArray png;
    {
        QImage image(200, 250, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const struct {
        const char* what;
        QByteArray bytes;
        bool shown;
    } cases[] = {
        {"200 x 250", jpegOfSize(200, 250), true},     {"1500 x 1500", jpegOfSize(1500, 1500), false},
        {"250 x 200", jpegOfSize(250, 200), false},    {"200 x 251", jpegOfSize(200, 251), false},
        {"199 x 250", jpegOfSize(199, 250), false},    {"100 x 125", jpegOfSize(100, 125), false},
        {"PNG 200 x 250", png, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        photoHost.answerWith(c.bytes.toStdString(), "image/jpeg");
        // A fresh picture for each case makes `empty()` reflect this case alone.
        JpegPicture picture;
        EXPECT_EQ(accounts.LoadPhoto("Anna", picture), c.shown);
        EXPECT_EQ(picture.empty(), !c.shown);
    }
}

// A photo is drawn inside its box only; a picture of another size shows as no photo.
TEST(PhotoDrawing, APhotoStaysInItsBox)
{
    // Paints the chairman tab for a session whose top-ten first entry has a sex set, loading the
    // given photo through JPEG bytes only when `loaded` is true.
    const auto paint = [](const QImage& photo, bool loaded) {
        ClubSession session;
        session.clubTopTen[0].sex = "M";
        session.chairPhotoLoaded = loaded;
        if (loaded) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            photo.save(&buffer, "JPG", 90);
            EXPECT_TRUE(session.chairPhoto.loadFromBytes(bytes));
        }
        QImage image(TabPictureWidth, TabPictureHeight, QImage::Format_RGB32);
        Canvas canvas(&image);
        PaintChairmanTab(canvas, session);
        return image;
    };
    // The tab painted with no photo serves as the baseline for both the inside and the outside
    // comparisons.
    const QImage none = paint({}, false);
    // The box at (30, 60), 200 x 250, is where the chairman's photo is drawn.
    const QRect box(30, 60, 200, 250);
    const struct {
        int width, height;
        bool shown;
    } cases[] = {{200, 250, true}, {1500, 1500, false}, {400, 500, false}, {100, 100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        QImage photo(c.width, c.height, QImage::Format_RGB32);
        photo.fill(QColor(200, 120, 40));
        const QImage painted = paint(photo, true);
        // Inside the box the picture differs from the no-photo baseline only for a 200 x 250
        // photo; larger or smaller ones paint as no photo.
        EXPECT_EQ(painted.copy(box) != none.copy(box), c.shown);
        // The box is blacked out in both copies and then the whole images are compared, so any
        // pixel drawn outside the box would make them differ.
        QImage outside = painted, outsideNone = none;
        for (QImage* image : {&outside, &outsideNone})
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    image->setPixel(x, y, 0);
        EXPECT_EQ(outside, outsideNone);
    }
}

TEST_F(ClubWindowTest, GameUnderWayLocksTheAccount)
{
    ClubSession session;
    joinAs(session, "Vasya");
    // Both the rating choice and a game under way are on; the game must lock every account control
    // even though the choice is open.
    ClubWindow window(session, addresses(), context(true, true));
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    for (QWidget* w : std::initializer_list<QWidget*>{window.account->nickEdit, window.account->passwordEdit, window.account->ratingBox,
                                                      window.account->createButton, window.account->loginButton,
                                                      window.account->saveLoginButton, window.account->deleteLoginButton})
        EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
}

TEST_F(ClubWindowTest, RatingChoiceOnlyAtNewGame)
{
    ClubSession session;
    joinAs(session, "Vasya");
    {
        // In its own block, this window is destroyed before the second one is built over the same
        // session.
        ClubWindow fromIcon(session, addresses(), context(false, false));
        fromIcon.show();
        EXPECT_FALSE(fromIcon.account->ratingBox->isEnabled());
    }
    ClubWindow atNewGame(session, addresses(), context(true, false));
    atNewGame.show(); // the choice needs no answer of the club
    ASSERT_TRUE(atNewGame.account->ratingBox->isEnabled());
    // Each click flips the session's AccState directly, between PlayingRated and LoggedIn.
    atNewGame.account->ratingBox->click();
    EXPECT_EQ(session.AccState, PlayingRated);
    atNewGame.account->ratingBox->click();
    EXPECT_EQ(session.AccState, LoggedIn);
}

TEST_F(ClubWindowTest, NewPlayerCreatesAnAccountAndSavesTheLoginOnceThePointerMoved)
{
    ClubSession session;
    ClubWindow window(session, addresses(), context(true, false));
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    // Create stays disabled until the fields are filled.
    EXPECT_FALSE(window.account->createButton->isEnabled());
    window.account->nickEdit->setFocus();
    for (auto [edit, text] : {std::pair{window.account->nickEdit, "Anna"}, {window.account->cityEdit, "Omsk"},
                              {window.account->passwordEdit, "secret1"}, {window.account->eMailEdit, "anna@mail.ru"}}) {
        edit->clear();
        edit->insert(QString::fromLatin1(text)); // as typed: textEdited fires
    }
    window.account->nickEdit->insert(QStringLiteral(" ")); // a blank is refused by the typing filter
    EXPECT_EQ(window.account->nickEdit->text(), "Anna");
    EXPECT_FALSE(window.account->saveLoginButton->isEnabled()); // the pointer never moved over the tab
    ASSERT_TRUE(window.account->createButton->isEnabled());
    {
        // The closer is scoped to the creation; exactly one modal, the success notice, is
        // expected.
        ModalCloser closer;
        window.account->createButton->click();
        EXPECT_TRUE(window.waiting());
        EXPECT_FALSE(window.account->nickEdit->isEnabled()); // the account stays as it was sent
        ASSERT_TRUE(window.waitForClub(30000));
        EXPECT_EQ(closer.closed, 1);
    }
    // After creation the session is logged in, the member list is loaded and its count reads back
    // 1.
    EXPECT_EQ(session.AccState, LoggedIn);
    EXPECT_TRUE(session.membersLoaded);
    EXPECT_EQ(session.MembersCount, 1);
    EXPECT_EQ(session.member.city, "Omsk");
    // The registration date comes back as ten characters, in the dd.MM.yyyy form.
    EXPECT_EQ(session.member.dateR.size(), 10u);
    EXPECT_TRUE(window.account->saveLoginButton->isEnabled());
    window.account->saveLoginButton->click();
    EXPECT_TRUE(session.userFileSaved);
    EXPECT_FALSE(window.account->saveLoginButton->isEnabled());
    EXPECT_TRUE(window.account->deleteLoginButton->isEnabled());

    // Signed out, the login typed again enables Save only after the pointer moved over the tab.
    window.account->deleteLoginButton->click();
    EXPECT_FALSE(session.userFileSaved);
    window.account->loginButton->click(); // signing out calls nobody
    EXPECT_FALSE(window.waiting());
    EXPECT_EQ(session.AccState, NotLoggedIn);
    // Emitting mouseMove on the account tab's picture acts as the pointer moving over the tab;
    // after it, an edit enables Save.
    emit window.tabPictures[ClubWindow::AccountTab]->mouseMove(5, 5);
    window.account->passwordEdit->insert(QStringLiteral("2"));
    EXPECT_TRUE(window.account->saveLoginButton->isEnabled());
}

// Right after "Create an account" and its Ok the window is logged in, and looks it, even when
// the reads that follow go unanswered; the first click on the login button signs out, the
// next logs in again.
TEST_F(ClubWindowTest, ANewAccountShowsLoggedInAtOnce)
{
    // Calls go through a proxy, so chosen answers can be dropped while the requests still reach
    // the service.
    LosingProxy proxy(service.port());
    ClubAddresses viaProxy = addresses();
    viaProxy.clubAddress = [base = proxy.baseUrl()] { return base + "/club"; };
    ClubSession session;
    ClubWindow window(session, viaProxy, context());
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    // A copy of the logged-out icon is kept to compare with the icon after login and after signing
    // out.
    const QImage loggedOutIcon = window.clubIcon->picture().copy();
    for (auto [edit, text] : {std::pair{window.account->nickEdit, "Anna"}, {window.account->cityEdit, "Omsk"},
                              {window.account->passwordEdit, "secret1"}, {window.account->eMailEdit, "anna@mail.ru"}}) {
        edit->clear();
        edit->insert(QString::fromLatin1(text));
    }
    ASSERT_TRUE(window.account->createButton->isEnabled());
    proxy.loseAnswers({"label1", "label0"}); // the member count and the login read after it
    {
        ModalCloser closer;
        window.account->createButton->click();
        ASSERT_TRUE(window.waitForClub(30000));
        EXPECT_EQ(closer.notices, QStringList({"Your account has been successfully created!"}));
    }
    // Both answers were dropped, yet the window shows the member as logged in from the creation's
    // answer alone.
    EXPECT_EQ(proxy.lost(), 2);
    EXPECT_EQ(session.AccState, LoggedIn);
    EXPECT_EQ(window.account->loginButton->text(), "Sign out");
    // The registration field shows today's date in dd.MM.yyyy; after signing out it reads
    // 00.00.0000.
    EXPECT_EQ(window.account->registrationEdit->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(window.account->cityEdit->text(), "Omsk");
    EXPECT_NE(window.clubIcon->picture(), loggedOutIcon);
    EXPECT_TRUE(window.account->loginButton->isEnabled());

    window.account->loginButton->click();
    EXPECT_EQ(session.AccState, NotLoggedIn);
    EXPECT_EQ(window.account->loginButton->text(), "Login to account");
    EXPECT_EQ(window.account->registrationEdit->text(), "00.00.0000");
    EXPECT_EQ(window.clubIcon->picture(), loggedOutIcon);
    // The proxy has already lost its two answers, so this login is answered.
    window.account->loginButton->click();
    ASSERT_TRUE(window.waitForClub(30000));
    EXPECT_EQ(session.AccState, LoggedIn);
    EXPECT_EQ(window.account->loginButton->text(), "Sign out");
}

TEST_F(ClubWindowTest, WrongPasswordReportsLoginFailed)
{
    // The first session only serves to create the member on the service; the window's session then
    // tries that nick with a wrong password.
    ClubSession joined;
    joinAs(joined, "Anna");
    ClubSession session;
    session.member.nick = "Anna";
    session.member.pw = "wrong-pw";
    ClubWindow window(session, addresses(), context());
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    ModalCloser closer;
    window.account->loginButton->click();
    ASSERT_TRUE(window.waitForClub(30000));
    // One modal, the failure notice, opened and was closed.
    EXPECT_EQ(closer.closed, 1);
    EXPECT_EQ(session.AccState, NotLoggedIn);
    EXPECT_TRUE(window.account->loginButton->isEnabled());
}

TEST_F(ClubWindowTest, TransferButtonAndRefusals)
{
    ClubSession anna, vasya;
    joinAs(anna, "Anna");
    joinAs(vasya, "Vasya");
    // The refill credits 20 Zors on the service, and the session's balance is set by hand to match
    // it.
    ASSERT_EQ(runServiceCommand(folder.path(), {"--refill", "Anna", "20"}), 0);
    anna.member.zorsBalance = 20;
    ClubWindow window(anna, addresses(), context());
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    window.tabs->setCurrentIndex(ClubWindow::ZorsTab);
    // The amount spin is capped at the member's balance.
    EXPECT_EQ(window.zors->transferAmountSpin->maximum(), 20);
    window.zors->transferAmountSpin->setValue(5);
    window.zors->transferNickEdit->setText("Anna");
    // `setText` does not emit textEdited, so the handler is called directly after it.
    window.zors->onTransferNickEdited("Anna");
    EXPECT_FALSE(window.zors->transferButton->isEnabled()); // to oneself
    // The check against one's own nick is case-sensitive: "anna" enables Send even though the
    // service knows no such member.
    window.zors->onTransferNickEdited("anna");
    EXPECT_TRUE(window.zors->transferButton->isEnabled()); // another member, as far as the window knows
    {
        ModalCloser closer; // closes the question: no transfer
        window.zors->transferButton->click();
    }
    // With the question answered No, the service balance stays at 20.
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 20);

    // The service knows no "anna": nothing moves, and the player is told so.
    ModalCloser yes(true);
    window.zors->transferButton->click();
    EXPECT_FALSE(window.zors->transferButton->isEnabled()); // while the club answers
    ASSERT_TRUE(window.waitForClub(30000));
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 20);
    window.zors->onTransferNickEdited("Vasya");
    window.zors->transferButton->click();
    ASSERT_TRUE(window.waitForClub(30000));
    // The refusal notice comes first, then the success notice, in the order the transfers were
    // tried.
    EXPECT_EQ(yes.notices, QStringList({"There is no club member with that nick!", "Transfer is successful!"}));
    // 20 - 5 leaves 15 in the session, and the receiver's account on the service holds 5.
    EXPECT_EQ(anna.member.zorsBalance, 15);
    EXPECT_EQ(accounts->ReadZors("Vasya", "secret1").value(), 5);
}

// A transfer whose answer is lost: the balance is read again at once, and the player's repeat
// of the same transfer goes under the same id, so the Zors move once.
TEST_F(ClubWindowTest, ATransferWhoseAnswerWasLostMovesOnce)
{
    ClubSession anna, vasya;
    joinAs(anna, "Anna");
    joinAs(vasya, "Vasya");
    ASSERT_EQ(runServiceCommand(folder.path(), {"--refill", "Anna", "500"}), 0);
    anna.member.zorsBalance = 500;
    LosingProxy proxy(service.port());
    ClubAddresses viaProxy = addresses();
    viaProxy.clubAddress = [base = proxy.baseUrl()] { return base + "/club"; };
    ClubWindow window(anna, viaProxy, context());
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    window.tabs->setCurrentIndex(ClubWindow::ZorsTab);
    window.zors->transferAmountSpin->setValue(100);
    window.zors->onTransferNickEdited("Vasya");
    ModalCloser yes(true);
    // The service performs the transfer, but the proxy drops its answer.
    proxy.loseAnswers({"labelzortransfer"});
    window.zors->transferButton->click();
    ASSERT_TRUE(window.waitForClub(30000));
    EXPECT_EQ(proxy.lost(), 1);
    // The balance is read back after the lost answer: 500 - 100 = 400.
    EXPECT_EQ(anna.member.zorsBalance, 400); // read again: the tab shows what the service holds
    EXPECT_EQ(window.zors->transferAmountSpin->maximum(), 400);

    window.zors->transferAmountSpin->setValue(100);
    window.zors->transferButton->click();
    ASSERT_TRUE(window.waitForClub(30000));
    // "No Connect!" reports the lost answer. The repeat goes under the same id, so the service
    // moves nothing more: the balances stay 400 and 100, not 300 and 200.
    EXPECT_EQ(yes.notices, QStringList({"No Connect!", "Transfer is successful!"}));
    EXPECT_EQ(anna.member.zorsBalance, 400);
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 400);
    EXPECT_EQ(accounts->ReadZors("Vasya", "secret1").value(), 100);

    // Another transfer after it gets an id of its own.
    window.zors->transferButton->click();
    ASSERT_TRUE(window.waitForClub(30000));
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 300);
    EXPECT_EQ(accounts->ReadZors("Vasya", "secret1").value(), 200);
}

// A transfer of 100 from Anna's 500 to Vasya whose answer the line holds back (the service
// has made it long before its answer arrives), interrupted as a player would: the Zors move
// once, what the window shows is what the service holds, and the member shown is the one
// logged in.
enum class TransferInterruption { Esc, ClosingTheWindow, AnotherMemberLogsIn };

// One test body runs once for each TransferInterruption value listed in INSTANTIATE_TEST_SUITE_P.
class TransferInterruptedTest : public ClubWindowTest, public testing::WithParamInterface<TransferInterruption> {};

TEST_P(TransferInterruptedTest, MovesTheZorsOnceAndShowsWhatTheServiceHolds)
{
    ClubSession anna, vasya, boris;
    joinAs(anna, "Anna");
    joinAs(vasya, "Vasya");
    joinAs(boris, "Boris");
    ASSERT_EQ(runServiceCommand(folder.path(), {"--refill", "Anna", "500"}), 0);
    ASSERT_EQ(runServiceCommand(folder.path(), {"--refill", "Boris", "50"}), 0);
    anna.member.zorsBalance = 500;
    LosingProxy proxy(service.port());
    ClubAddresses viaProxy = addresses();
    viaProxy.clubAddress = [base = proxy.baseUrl()] { return base + "/club"; };
    auto window = std::make_unique<ClubWindow>(anna, viaProxy, context());
    window->show();
    ASSERT_TRUE(window->waitForClub(30000));
    window->tabs->setCurrentIndex(ClubWindow::ZorsTab);
    window->zors->transferAmountSpin->setValue(100);
    window->zors->onTransferNickEdited("Vasya");
    // The proxy holds back the transfer's answer, so each interruption below happens while that
    // answer is still on its way.
    proxy.holdAnswers("labelzortransfer", 2000);
    // The closer lives on the heap so it can be destroyed before the final balance reads.
    auto yes = std::make_unique<ModalCloser>(true);
    window->zors->transferButton->click();
    // qWait runs the event loop, so the request goes out; the proxy has let exactly one transfer
    // request through.
    QTest::qWait(700);
    ASSERT_EQ(proxy.passed("labelzortransfer"), 1);
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 400); // made; its answer is on its way

    switch (GetParam()) {
    case TransferInterruption::Esc:
        // After Esc the window stays open and stops waiting, but Send stays disabled until the
        // late answer settles the balance.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->waiting());
        EXPECT_EQ(window->waitingSign->text(), "Not known yet: it will be checked");
        EXPECT_FALSE(window->zors->transferButton->isEnabled()); // no repeat before the balance is known
        ASSERT_TRUE(window->waitForClub(30000));
        // The answer came after Esc: applied, and said nowhere but on the tab.
        EXPECT_EQ(anna.member.zorsBalance, 400);
        EXPECT_EQ(window->zors->transferAmountSpin->maximum(), 400);
        EXPECT_TRUE(window->zors->transferButton->isEnabled());
        EXPECT_FALSE(window->waitingSign->isVisible());
        EXPECT_FALSE(anna.unansweredTransfer);
        EXPECT_TRUE(yes->notices.isEmpty());
        break;
    case TransferInterruption::ClosingTheWindow: {
        window->close();
        // The window is destroyed while the answer is held; the session keeps the unanswered
        // transfer and marks its balance as unsure.
        window.reset();
        EXPECT_TRUE(anna.unansweredTransfer); // the record outlives the window
        EXPECT_TRUE(anna.balanceUnsure);
        // An empty hold releases the proxy, so the new window's reads and the repeat are answered.
        proxy.holdAnswers({}, 0);
        // The next opening reads the balance back before Send is enabled; the player's repeat
        // goes under the same id, and the service moves nothing.
        window = std::make_unique<ClubWindow>(anna, viaProxy, context());
        window->show();
        ASSERT_TRUE(window->waitForClub(30000));
        EXPECT_EQ(anna.member.zorsBalance, 400);
        window->tabs->setCurrentIndex(ClubWindow::ZorsTab);
        window->zors->transferAmountSpin->setValue(100);
        window->zors->onTransferNickEdited("Vasya");
        ASSERT_TRUE(window->zors->transferButton->isEnabled());
        // The repeat reaches the service as a second transfer request but reuses the first id, so
        // the balances do not move again.
        window->zors->transferButton->click();
        ASSERT_TRUE(window->waitForClub(30000));
        EXPECT_EQ(yes->notices, QStringList({"Transfer is successful!"}));
        EXPECT_EQ(proxy.passed("labelzortransfer"), 2);
        EXPECT_FALSE(anna.unansweredTransfer);
        break;
    }
    case TransferInterruption::AnotherMemberLogsIn: {
        // Esc, sign out, then another member logs in on the same session object; the late transfer
        // answer must not overwrite the new member's balance.
        QTest::keyClick(window.get(), Qt::Key_Escape);
        window->tabs->setCurrentIndex(ClubWindow::AccountTab);
        window->account->loginButton->click(); // signs out
        for (auto [edit, text] : {std::pair{window->account->nickEdit, "Boris"}, {window->account->passwordEdit, "secret1"}}) {
            edit->clear();
            QTest::keyClicks(edit, QString::fromLatin1(text));
        }
        window->account->loginButton->click();
        ASSERT_TRUE(window->waitForClub(30000));
        EXPECT_EQ(anna.member.nick, "Boris");
        EXPECT_EQ(anna.member.zorsBalance, 50); // Boris's balance, not what Anna's transfer left
        window->tabs->setCurrentIndex(ClubWindow::ZorsTab);
        EXPECT_EQ(window->zors->transferAmountSpin->maximum(), 50);
        EXPECT_TRUE(yes->notices.isEmpty());
        break;
    }
    }
    // In all three cases the end state is one move of 100: sender 400, receiver 100, and the third
    // member untouched at 50.
    yes.reset();
    EXPECT_EQ(accounts->ReadZors("Anna", "secret1").value(), 400);
    EXPECT_EQ(accounts->ReadZors("Vasya", "secret1").value(), 100);
    EXPECT_EQ(accounts->ReadZors("Boris", "secret1").value(), 50);
}

// Gives each parameter a readable name for the generated test names.
std::string interruptionName(const testing::TestParamInfo<TransferInterruption>& info)
{
    switch (info.param) {
    case TransferInterruption::Esc: return "Esc";
    case TransferInterruption::ClosingTheWindow: return "ClosingTheWindow";
    case TransferInterruption::AnotherMemberLogsIn: break;
    }
    return "AnotherMemberLogsIn";
}

INSTANTIATE_TEST_SUITE_P(Interruptions, TransferInterruptedTest,
                         testing::Values(TransferInterruption::Esc, TransferInterruption::ClosingTheWindow,
                                         TransferInterruption::AnotherMemberLogsIn),
                         interruptionName);

// The start-up login answers while the club window is open: the window shows the login it
// brought, or, when the player logged in by hand meanwhile, the answer is dropped. Either way
// the button says what a click on it does.
TEST_F(ClubWindowTest, AStartUpLoginAnsweringLateIsShownOrDropped)
{
    ClubSession anna, vasya;
    joinAs(anna, "Anna");
    joinAs(vasya, "Vasya");
    // This is the same path `context()` gives the window, so the start-up login and the window
    // share this saved nick and hidden password.
    const QString file = userFiles.path() + "/ZorUser.zor";
    ASSERT_TRUE(SaveUserFile(file, {"Anna", Hidden::HideString("secret1", Hidden::PasswordKey)}));
    LosingProxy proxy(service.port());
    ClubAddresses viaProxy = addresses();
    viaProxy.clubAddress = [base = proxy.baseUrl()] { return base + "/club"; };
    // Only the start-up login goes through the proxy; the window itself uses `addresses()`
    // directly, so holding the login request delays only that login.
    const ClubLine heldLine(MoxOnline::ServiceLine(work, clientTag()), viaProxy);
    for (const bool loginByHand : {false, true}) {
        SCOPED_TRACE(loginByHand ? "logged in by hand meanwhile" : "left alone");
        ClubSession session;
        // The hold is set again for each pass, so the start-up login's answer arrives after the
        // window has opened.
        proxy.holdAnswers("label0", 1500);
        QObject mainWindow;
        // The start-up login sends its request over the held line with `mainWindow` as its
        // receiver, which lives until the end of the pass.
        StartUpLogin(session, heldLine, file, &mainWindow, {});
        ClubWindow window(session, addresses(), context());
        window.show();
        ASSERT_TRUE(window.waitForClub(30000));
        // While the start-up answer is held, the window shows the logged-out button.
        EXPECT_EQ(window.account->loginButton->text(), "Login to account");
        if (loginByHand) {
            for (auto [edit, text] : {std::pair{window.account->nickEdit, "Vasya"}, {window.account->passwordEdit, "secret1"}}) {
                edit->clear();
                QTest::keyClicks(edit, QString::fromLatin1(text));
            }
            window.account->loginButton->click();
            ASSERT_TRUE(window.waitForClub(30000));
        }
        // Waits for the background work, which includes the late start-up answer.
        ASSERT_TRUE(work.waitForIdle(30000)); // the start-up login's answer
        ASSERT_TRUE(window.waitForClub(30000)); // and what the window reads of its member
        // When the player logged in by hand, that member stays and the late answer for the saved
        // login is dropped.
        EXPECT_EQ(session.member.nick, loginByHand ? "Vasya" : "Anna");
        EXPECT_EQ(session.AccState, LoggedIn);
        EXPECT_TRUE(session.gameLoaded); // the member's record is read
        EXPECT_EQ(window.account->loginButton->text(), "Sign out");
        EXPECT_EQ(window.account->nickEdit->text(), loginByHand ? "Vasya" : "Anna");
        // Signing out calls no service and leaves the session logged out for the next pass.
        window.account->loginButton->click();
        EXPECT_EQ(session.AccState, NotLoggedIn);
        EXPECT_EQ(window.account->loginButton->text(), "Login to account");
    }
}

// The six tab headers fit the window whole in both languages (no scrolling strip, no cut
// header), and the waiting sign, in its longest form, covers no control.
TEST_F(ClubWindowTest, TheTabHeadersFitAndTheSignCoversNoControl)
{
    for (const std::uint8_t language : {0, 1}) {
        SCOPED_TRACE(int(language));
        Texts::languageIndex = language;
        ClubSession session;
        ClubWindow window(session, addresses(), context());
        window.show();
        ASSERT_TRUE(window.waitForClub(30000));
        const QTabBar* bar = window.tabs->tabBar();
        // A size hint no wider than the tab widget means the bar needs no scroll buttons.
        EXPECT_LE(bar->sizeHint().width(), window.tabs->width()); // no scrolling strip
        for (int i = 0; i < bar->count(); ++i) // no header cut
            EXPECT_GT(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i))) << i;
        EXPECT_LE(bar->tabRect(bar->count() - 1).right(), bar->width());

        // The sign is set to its unknown-outcome text and shown by hand, as the longest form to
        // check against the controls.
        window.waitingSign->setText(Tx(tp::club::OutcomeUnknown));
        window.waitingSign->show();
        if (qEnvironmentVariableIsSet("CLUB_SHOTS"))
            window.grab().save(QStringLiteral("%1/club-sign-%2.png").arg(qEnvironmentVariable("CLUB_SHOTS")).arg(language));
        const QRect sign = window.waitingSign->geometry();
        const QFontMetrics metrics(window.waitingSign->font());
        // The text, wrapped and aligned right and vertically centred inside the sign's rectangle,
        // must fit within that rectangle.
        EXPECT_TRUE(sign.contains(
            metrics.boundingRect(sign, Qt::TextWordWrap | Qt::AlignRight | Qt::AlignVCenter, window.waitingSign->text())));
        for (QWidget* control : window.findChildren<QWidget*>()) {
            // Skipped are the sign itself, hidden widgets, the sign's ancestors (which contain it
            // by nature) and anything that is not a button, line edit or tab bar.
            if (control == window.waitingSign || !control->isVisible() || control->isAncestorOf(window.waitingSign)
                || !(qobject_cast<QAbstractButton*>(control) || qobject_cast<QLineEdit*>(control)
                     || qobject_cast<QTabBar*>(control)))
                continue;
            // The control's rectangle in window coordinates, compared with the sign's geometry.
            const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
            EXPECT_FALSE(sign.intersects(at)) << control->metaObject()->className();
        }
    }
    Texts::languageIndex = 0;
}

TEST_F(ClubWindowTest, AHiddenPasswordShowsHashes)
{
    ClubSession session;
    ClubWindow window(session, addresses(), context());
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    window.account->passwordEdit->setText(QStringLiteral("secret1"));
    window.account->passwordEdit->setEchoMode(QLineEdit::Password);
    // Seven characters show as seven '#', so the password echo uses '#' rather than the platform's
    // dot.
    EXPECT_EQ(window.account->passwordEdit->displayText(), QStringLiteral("#######"));
    window.account->passwordEdit->setEchoMode(QLineEdit::Normal);
    EXPECT_EQ(window.account->passwordEdit->displayText(), QStringLiteral("secret1"));
}

TEST(ProfilePhotoTest, OnlyAJpegOf200By250IsTaken)
{
    QTemporaryDir dir;
    // Each case gives a width, height, save format and whether `loadProfilePhoto` returns a value,
    // which means the file was taken.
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
    // The upload server stores into the fixture's folder, and its port goes into the addresses, so
    // the editor uploads there.
    PhotoUploadServer ftp(folder.path());
    ASSERT_TRUE(ftp.ready());
    ClubSession session;
    joinAs(session, "Vasya");
    QTemporaryDir dir;
    const QString photo = writePhotoFile(dir);
    ASSERT_FALSE(photo.isEmpty());
    ProfileEditor editor(session, addresses(ftp.port()));
    editor.show();
    // Update info stays disabled until a field changes.
    EXPECT_FALSE(editor.updateInfoButton->isEnabled());
    EXPECT_EQ(editor.closeButton->text(), QStringLiteral("Закрыть"));
    editor.fieldEdits[2]->setText("I know $ and ~");
    editor.fieldEdits[5]->setText("https://vasya.example");
    ASSERT_TRUE(editor.updateInfoButton->isEnabled());
    editor.updateInfoButton->click();
    EXPECT_TRUE(editor.waiting());
    ASSERT_TRUE(editor.waitForClub(30000));
    EXPECT_FALSE(editor.updateInfoButton->isEnabled());
    EXPECT_EQ(session.member.info.about, "I know   and  ");
    EXPECT_EQ(session.member.info.webSite, "https://vasya.example");

    // `choosePhotoFile` is replaced so no file dialog opens; an empty string acts as a cancelled
    // choice.
    editor.choosePhotoFile = [] { return QString(); };
    editor.onPhotoBoxClick();
    EXPECT_FALSE(editor.uploadPhotoButton->isEnabled()); // cancelled: nothing changes
    editor.choosePhotoFile = [photo] { return photo; };
    editor.onPhotoBoxClick();
    ASSERT_TRUE(editor.uploadPhotoButton->isEnabled());
    editor.uploadPhotoButton->click();
    EXPECT_FALSE(editor.uploadPhotoButton->isEnabled());
    ASSERT_TRUE(editor.waitForClub(30000));
    EXPECT_TRUE(session.ownPhotoLoaded);
    // After the upload the photo is loaded back into the session as its own photo, 200 wide.
    EXPECT_EQ(session.ownPhoto.width(), 200);
    EXPECT_FALSE(editor.uploadPhotoButton->isEnabled());
    if (qEnvironmentVariableIsSet("CLUB_SHOTS"))
        editor.grab().save(qEnvironmentVariable("CLUB_SHOTS") + "/profile-editor.png");

    // Being the chairman, the card shows the new texts and photo.
    ASSERT_TRUE(registerRatedGame(session, *accounts));
    ClubWindow window(session, addresses(ftp.port()), context());
    // Made a no-op so that clicking Edit profile opens no editor; the reads checked afterwards
    // come from the window itself.
    window.openProfileEditor = [] {};
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    // The chairman's photo flag and info are cleared, so the checks below prove the click read
    // them again.
    session.chairPhotoLoaded = false;
    session.ChairInfo = {};
    window.editProfileButton->click();
    ASSERT_TRUE(window.waitForClub(30000));
    EXPECT_TRUE(session.chairPhotoLoaded);
    EXPECT_EQ(session.ChairInfo.about, "I know   and  ");
}

TEST_F(ClubWindowTest, UnreachableClubLeavesEveryReadingUnloaded)
{
    ClubSession session;
    joinAs(session, "Vasya");
    // These flags are set true before the service stops; an unreachable club must reset them to
    // false.
    session.gameLoaded = session.membersLoaded = true;
    service.stop();
    ClubWindow window(session, addresses(), context());
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    EXPECT_FALSE(session.top10Loaded);
    EXPECT_FALSE(session.gameLoaded);
    EXPECT_FALSE(session.membersLoaded);
    EXPECT_FALSE(session.chairPhotoLoaded);
    EXPECT_TRUE(window.account->loginButton->isEnabled()); // signing out needs no service
}

// The window is there with its controls at once, whatever the club does; closing it in the
// middle of its reads ends them, and what they bring back is not applied.
TEST_F(ClubWindowTest, OpensAtOnceBeforeASilentClubAnswersAndClosingEndsItsCalls)
{
    // The listener never takes a connection, so every club call made by the window waits.
    SilentListener silent;
    ClubAddresses silentClub = addresses();
    const std::string base = "http://127.0.0.1:" + std::to_string(silent.port());
    silentClub.clubAddress = [base] { return base + "/club"; };
    ClubSession session;
    session.member.nick = "Vasya";
    session.member.pw = "secret1";
    session.AccState = LoggedIn;
    // These values, as a previous opening would have left them, must survive the close unchanged.
    session.clubTopTen[0].nick = "Anna"; // what the last opening read
    session.top10Loaded = session.gameLoaded = session.membersLoaded = true;

    auto window = std::make_unique<ClubWindow>(session, silentClub, context());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(window->waiting());
    EXPECT_TRUE(window->waitingSign->isVisible());
    EXPECT_TRUE(window->account->loginButton->isVisible());
    EXPECT_FALSE(window->account->loginButton->isEnabled()); // nothing calls the club while it reads
    EXPECT_FALSE(window->editProfileButton->isEnabled());

    // The top ten's call waits for a connection the listener never takes (2 s at most); the
    // close ends it well before that.
    window->close();
    // The wait of 1500 is shorter than the call's 2 s limit, so passing shows that the close ended
    // the call.
    EXPECT_TRUE(window->waitForClub(1500));
    // The flags stay true and the top ten keeps its nick: nothing read was applied after the
    // close.
    EXPECT_TRUE(session.top10Loaded);
    EXPECT_EQ(session.clubTopTen[0].nick, "Anna");
    EXPECT_TRUE(session.gameLoaded);
    EXPECT_TRUE(session.membersLoaded);
    window.reset();
}

// Esc on a window that only reads (its opening, a login) closes it at once: one press, and
// nothing of what it read is applied afterwards.
TEST_F(ClubWindowTest, EscClosesAWindowThatOnlyReads)
{
    ClubSession anna;
    joinAs(anna, "Anna");
    SilentListener silent;
    ClubAddresses silentClub = addresses();
    // The opening's reads go to a silent listener, while logins go through a proxy that holds
    // their answers.
    silentClub.clubAddress = [base = "http://127.0.0.1:" + std::to_string(silent.port())] { return base + "/club"; };
    LosingProxy proxy(service.port());
    proxy.holdAnswers("label0", 20000); // every login waits
    ClubAddresses slowLogins = addresses();
    slowLogins.clubAddress = [base = proxy.baseUrl()] { return base + "/club"; };
    for (const bool duringLogin : {false, true}) {
        SCOPED_TRACE(duringLogin ? "a login" : "the opening's reads");
        ClubSession session;
        ClubWindow window(session, duringLogin ? slowLogins : silentClub, context());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(window.waiting());
        // Both paths show the same waiting text before Esc.
        EXPECT_EQ(window.waitingSign->text(), "Waiting for the club...");
        if (duringLogin) {
            ASSERT_TRUE(window.waitForClub(30000));
            for (auto [edit, text] : {std::pair{window.account->nickEdit, "Anna"}, {window.account->passwordEdit, "secret1"}}) {
                edit->clear();
                QTest::keyClicks(edit, QString::fromLatin1(text));
            }
            window.account->loginButton->click();
            ASSERT_TRUE(window.waiting());
        }
        // A single Esc hides the window in both passes.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        // The closer is created after Esc, so any failure notice arriving late would be counted.
        ModalCloser closer;
        ASSERT_TRUE(window.waitForClub(30000)); // closing ended the calls at once
        EXPECT_EQ(closer.closed, 0); // no "Login failed!" from a closed window
        EXPECT_EQ(session.AccState, NotLoggedIn);
    }
}

TEST_F(ClubWindowTest, OneUnansweredPhotoSkipsTheOthersOfTheOpening)
{
    ClubSession session;
    joinAs(session, "Vasya");
    // Being chairman, the member has two photos to read at the opening: the own photo and the
    // chairman's.
    ASSERT_TRUE(registerRatedGame(session, *accounts)); // the chairman: two photos to read
    MutePhotoHost photos;
    ClubAddresses mute = addresses();
    mute.photoFolder = Hidden::HideString(photos.folder(), Hidden::PasswordKey);
    ClubWindow window(session, mute, context());
    window.show();
    ASSERT_TRUE(window.waitForClub(30000));
    // Only one connection reaches the host: after the first photo goes unanswered, the second is
    // never asked for.
    EXPECT_EQ(photos.connections, 1);
    EXPECT_FALSE(session.ownPhotoLoaded);
    EXPECT_FALSE(session.chairPhotoLoaded);
    EXPECT_TRUE(session.gameLoaded); // the club's own reads went on
    // The chairman's info stays empty, yet the chairman's nick is known, because the club's reads
    // went on without the photos.
    EXPECT_EQ(session.ChairInfo.name1, "");
    EXPECT_EQ(session.chairmanNick(), "Vasya");
}

// A save the club did not take says so, and Update info stays available with the texts kept.
TEST_F(ClubWindowTest, AFailedProfileSaveSaysSoAndMayBeRepeated)
{
    ClubSession session;
    joinAs(session, "Vasya");
    ProfileEditor editor(session, addresses());
    editor.show();
    editor.fieldEdits[0]->setText("Vasily");
    // The service stops after the edit and before the click, so the save fails.
    service.stop();
    editor.updateInfoButton->click();
    ASSERT_TRUE(editor.waitForClub(30000));
    EXPECT_TRUE(editor.updateInfoButton->isEnabled());
    EXPECT_EQ(editor.noticeLabel->text(), Tx(tp::club::InfoNotSaved));
    // The typed text stays in the field, while the session keeps the old value.
    EXPECT_EQ(editor.fieldEdits[0]->text(), "Vasily");
    EXPECT_NE(session.member.info.name1, "Vasily");
}

TEST_F(ClubWindowTest, ClosingTheProfileEditorEndsAnUploadToASilentHost)
{
    SilentListener silentFtp;
    ClubSession session;
    joinAs(session, "Vasya");
    QTemporaryDir dir;
    const QString photo = writePhotoFile(dir);
    ASSERT_FALSE(photo.isEmpty());
    // The upload port points at the silent listener, so the upload waits for a connection.
    ProfileEditor editor(session, addresses(silentFtp.port()));
    editor.show();
    editor.choosePhotoFile = [photo] { return photo; };
    editor.onPhotoBoxClick();
    editor.uploadPhotoButton->click();
    ASSERT_TRUE(editor.waiting());
    // Created before the close, so a failure notice opened by the ended upload would be counted.
    ModalCloser closer;
    // The upload's connection would wait its 30 s; the close ends it at once.
    editor.closeButton->click();
    // The wait of 1500 is far below the upload's 30 s, so passing shows that the close ended it.
    EXPECT_TRUE(editor.waitForClub(1500));
    EXPECT_EQ(closer.closed, 0); // no "Failed to upload" for a closed editor
    EXPECT_FALSE(session.ownPhotoLoaded);
}
