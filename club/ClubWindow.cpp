#include "club/ClubWindow.h"

#include "club/AccountService.h"
#include "club/AnsiText.h"
#include "club/ClubPictures.h"
#include "club/ClubReads.h"
#include "club/ClubSession.h"
#include "club/ClubTabPainting.h"
#include "club/ClubTexts.h"
#include "club/ProfileEditor.h"
#include "common/MediaHelpers.h"
#include "common/PillButton.h"
#include "countries/CountryComboBox.h"
#include "wire/AccountFieldCheck.h"
#include "wire/Cp1251.h"
#include "platform/AnimatedGif.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

using namespace MoxOnline;

namespace {

// The style of the password edit: a hidden password shows "#" for each character. Qt asks the
// mask character of the widget's style (a style sheet's setting does not reach it there).
class PasswordMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

constexpr int ClientWidth = 730;
constexpr int ClientHeight = 610;



Font canvasFont(int height, Color color = clr::Red, bool bold = true)
{
    Font f = gameFont(height, bold);
    f.color = color;
    return f;
}

void styleClubButton(PillButton* button, bool greyWhenDisabled, int fontHeight = 16)
{
    applyGameButtonLook(button, fontHeight);
    button->setGreyWhenDisabled(greyWhenDisabled);
}

} // namespace

QValidator::State AccountCharacterValidator::validate(QString& input, int&) const
{
    for (const QChar ch : input) {
        const auto byte = Utf8ToCp1251(QString(ch).toStdString());
        const Lamp lamp = byte ? fieldLamp(*byte, TypedCharacter) : Lamp::Red;
        if (lamp == Lamp::Red || (lamp == Lamp::Yellow && !allowRussian_))
            return Invalid;
    }
    return Acceptable;
}

ClubWindow::ClubWindow(ClubSession& session, ClubAddresses addresses, ClubWindowContext context, QWidget* parent)
    : GameDialog(parent, &backgroundImage_),
      session_(session),
      club_(MoxOnline::ServiceLine(work_, addresses.clientTag), addresses),
      context_(std::move(context))
{
    setFixedSize(ClientWidth, ClientHeight);
    accountTabUntouched_ = true;
    Media::LoadJpegResource(QStringLiteral("BGAccount"), clubBackground_);
    backgroundImage_ = clubBackground_.image();
    placeControls();
    connectHandlers();
    tabs->setCurrentIndex(AccountTab);
    hidePasswordBox_->setChecked(true);
    passwordEdit->setEchoMode(QLineEdit::Password);
    saveLoginAllowed_ = !session_.userFileSaved && session_.loggedIn();
    if (session_.AccState == NotLoggedIn) {
        ZorUser& u = session_.CurUser;
        u.city.clear();
        u.eMail.clear();
        u.country2 = "1-001";
        u.country1 = "Russia";
        u.sex = "M";
        u.dateR = "00.00.0000";
    }
    styleFieldControls();
    openProfileEditor = [this] {
        ProfileEditor editor(session_, club_.addresses(), nullptr);
        editor.exec();
    };
    readClub();
}

ClubWindow::~ClubWindow() = default;

bool ClubWindow::waitForClub(int ms)
{
    return work_.waitForIdle(ms);
}

void ClubWindow::done(int result)
{
    // Whatever is still under way ends now, and what it brings back is dropped.
    closed_ = true;
    reads_.clear();
    work_.abortAll();
    GameDialog::done(result);
}

void ClubWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && waiting()) {
        cancelWaiting();
        e->accept();
        return;
    }
    GameDialog::keyPressEvent(e);
}

void ClubWindow::startWaiting(Waiting kind)
{
    waiting_ = kind;
    waitingSign->setText(Tx(tp::club::Waiting));
    waitingSign->show();
    applyWaitingLocks();
}

void ClubWindow::endWaiting()
{
    waiting_ = Waiting::Nothing;
    reads_.clear();
    waitingSign->hide();
    applyWaitingLocks();
    emit waitEnded();
}

void ClubWindow::cancelWaiting()
{
    // The calls run on to their end on the workers; their answers are dropped.
    ++waitRound_;
    endWaiting();
    waitingSign->setText(Tx(tp::club::Cancelled));
    waitingSign->show();
}

// While the window waits, nothing that calls the club can be started, and during a step the
// account fields cannot change under it.
void ClubWindow::applyWaitingLocks()
{
    checkFieldsAndApplyRules();
    for (QWidget* w : std::initializer_list<QWidget*>{refreshResultsButton_, refreshTop10Button_, refreshZorsButton_})
        w->setEnabled(!waiting());
    applyZorsEnabling();
    editProfileButton->setEnabled(session_.loggedIn() && !waiting());
}

void ClubWindow::readClub()
{
    photosSkipped_ = false;
    reads_.clear();
    reads_.push_back([this] {
        struct TopTen {
            Reading<Top10Table> table;
            bool unanswered = false;
        };
        ask<TopTen>(
            [](AccountService& accounts) {
                TopTen top{accounts.ReadTop10()};
                top.unanswered = accounts.lastCallUnanswered();
                return top;
            },
            [this](TopTen top) {
                ClubSession& s = session_;
                s.Top10 = top.table.record;
                s.top10Loaded = top.table.ok;
                if (top.unanswered) {
                    // The club cannot be reached: every other reading would wait as long again.
                    reads_.clear();
                    s.gameLoaded = s.membersLoaded = s.ownPhotoLoaded = s.chairPhotoLoaded = false;
                    s.ChairInfo = Info14{};
                }
                repaintReadTabs();
                nextRead();
            });
    });
    queueMemberReads();
    queueChairmanReads();
    startWaiting(Waiting::Reads);
    nextRead();
}

// What a login reads besides the account: the record and its place, the member count, the
// photo and profile, the chairman's profile and photo.
void ClubWindow::readAfterLogin()
{
    photosSkipped_ = false;
    reads_.clear();
    queueMemberReads();
    queueChairmanReads();
    reads_.push_back([this] {
        showStar();
        PaintAccountTab();
        nextRead();
    });
    startWaiting(Waiting::Reads);
    nextRead();
}

void ClubWindow::queueMemberReads()
{
    reads_.push_back([this] {
        if (!session_.loggedIn())
            return nextRead();
        ask<RatingRecord>(
            [nick = session_.CurUser.nick, pw = session_.CurUser.pw](AccountService& accounts) {
                return readRatingRecord(accounts, nick, pw);
            },
            [this](RatingRecord record) {
                applyRatingRecord(session_, record);
                repaintReadTabs();
                nextRead();
            });
    });
    reads_.push_back([this] {
        ask<int>([](AccountService& accounts) { return accounts.ReadMembersCount(); },
                 [this](int count) {
                     session_.MembersCount = count;
                     session_.membersLoaded = count >= 0;
                     if (tabs->currentIndex() == AccountTab)
                         PaintAccountTab();
                     nextRead();
                 });
    });
    reads_.push_back([this] {
        if (!session_.loggedIn())
            return nextRead();
        struct Own {
            PhotoReading photo;
            Info14 info;
        };
        ask<Own>(
            [nick = session_.CurUser.nick](AccountService& accounts) {
                Own own;
                own.photo = readPhoto(accounts, nick);
                own.info = accounts.ReadInfo(nick);
                return own;
            },
            [this](Own own) {
                session_.ownPhoto = own.photo.picture;
                session_.ownPhotoLoaded = own.photo.loaded;
                photosSkipped_ = photosSkipped_ || own.photo.unanswered;
                session_.CurUser.info = own.info;
                repaintReadTabs();
                nextRead();
            });
    });
}

void ClubWindow::queueChairmanReads()
{
    reads_.push_back([this] {
        ClubSession& s = session_;
        if (s.chairmanNick().empty()) {
            s.ChairInfo = Info14{};
            s.chairPhotoLoaded = false;
            return nextRead();
        }
        struct Chairman {
            Info14 info;
            PhotoReading photo;
        };
        ask<Chairman>(
            [nick = s.chairmanNick(), skipPhoto = photosSkipped_](AccountService& accounts) {
                Chairman chairman;
                chairman.info = accounts.ReadInfo(nick);
                if (!skipPhoto)
                    chairman.photo = readPhoto(accounts, nick);
                return chairman;
            },
            [this](Chairman chairman) {
                session_.ChairInfo = chairman.info;
                session_.chairPhoto = chairman.photo.picture;
                session_.chairPhotoLoaded = chairman.photo.loaded;
                photosSkipped_ = photosSkipped_ || chairman.photo.unanswered;
                repaintReadTabs();
                nextRead();
            });
    });
}

void ClubWindow::nextRead()
{
    if (closed_)
        return;
    if (reads_.empty()) {
        endWaiting();
        return;
    }
    const std::function<void()> read = std::move(reads_.front());
    reads_.pop_front();
    read();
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
    for (int i = 0; i < 6; ++i) {
        auto* page = new QWidget;
        tabs->addTab(page, QString());
        tabPictures[std::size_t(i)] = new ImageBox(page);
        tabPictures[std::size_t(i)]->setGeometry(0, 0, TabPictureWidth, TabPictureHeight);
    }
    waitingSign = new QLabel(this);
    waitingSign->setStyleSheet(QStringLiteral("color: #FFFF00; font-weight: bold; padding: 0 6px;"));
    tabs->setCornerWidget(waitingSign, Qt::TopRightCorner);
    waitingSign->hide();
    okButton_ = new PillButton(this);
    okButton_->setGeometry(5, 550, 710, 45);
    styleClubButton(okButton_, false);
    placeAccountControls(tabs->widget(AccountTab));
    placeOtherControls();
}

void ClubWindow::placeAccountControls(QWidget* page)
{
    auto edit = [page](int left, int top, int maxLength) {
        auto* e = new QLineEdit(page);
        e->setGeometry(left, top, 170, 21);
        e->setMaxLength(maxLength);
        return e;
    };
    auto button = [page](int left, int top) {
        auto* b = new PillButton(page);
        b->setGeometry(left, top, 240, 45);
        styleClubButton(b, true);
        return b;
    };
    nickEdit = edit(10, 89, 12);
    passwordEdit = edit(10, 163, 12);
    cityEdit = edit(240, 89, 15);
    eMailEdit = edit(240, 163, 30);
    countryNameEdit_ = edit(10, 313, 15);
    registrationEdit = edit(240, 313, 20);
    countryNameEdit_->setEnabled(false);
    registrationEdit->setEnabled(false);
    nickEdit->setValidator(new AccountCharacterValidator(true, nickEdit));
    cityEdit->setValidator(new AccountCharacterValidator(true, cityEdit));
    passwordEdit->setValidator(new AccountCharacterValidator(false, passwordEdit));
    eMailEdit->setValidator(new AccountCharacterValidator(false, eMailEdit));
    hidePasswordBox_ = new QCheckBox(page);
    hidePasswordBox_->setGeometry(10, 198, 170, 17);
    continentList_ = new QComboBox(page);
    continentList_->setGeometry(10, 250, 170, 26);
    countryList_ = new CountryComboBox(page);
    countryList_->setGeometry(10, 283, 170, 26);
    sexList_ = new QComboBox(page);
    sexList_->setGeometry(240, 250, 170, 26);
    ratingBox = new QCheckBox(page);
    ratingBox->setGeometry(255, 378, 271, 17);
    createButton = button(455, 80);
    loginButton = button(455, 155);
    saveLoginButton = button(455, 240);
    deleteLoginButton = button(455, 305);
    accountStar_ = new AnimatedGif(page);
    accountStar_->setGeometry(194, 365, 55, 45);
    for (QWidget* w : std::initializer_list<QWidget*>{continentList_, countryList_, sexList_})
        w->setCursor(Qt::PointingHandCursor);
}

void ClubWindow::placeOtherControls()
{
    auto refresh = [](QWidget* page, int left, int top) {
        auto* b = new PillButton(page);
        b->setGeometry(left, top, 54, 45);
        styleClubButton(b, false);
        b->setGlyph(clubPicture(QStringLiteral("GRefresh")));
        return b;
    };
    refreshResultsButton_ = refresh(tabs->widget(ResultsTab), 325, 400);
    refreshTop10Button_ = refresh(tabs->widget(Top10Tab), 325, 400);
    QWidget* zors = tabs->widget(ZorsTab);
    refreshZorsButton_ = refresh(zors, 200, 40);
    addZorsButton_ = new PillButton(zors);
    addZorsButton_->setGeometry(250, 135, 200, 45);
    styleClubButton(addZorsButton_, true, 13);
    transferAmountSpin = new QSpinBox(zors);
    transferAmountSpin->setGeometry(500, 95, 180, 35);
    transferAmountSpin->setMinimum(0);
    transferNickEdit = new QLineEdit(zors);
    transferNickEdit->setGeometry(500, 140, 180, 33);
    transferNickEdit->setMaxLength(12);
    transferNickEdit->setValidator(new AccountCharacterValidator(true, transferNickEdit));
    transferButton = new PillButton(zors);
    styleClubButton(transferButton, true, 13);
    transferButton->setGeometry(500, 187, 180, 30);
    transferButton->setHeightClass(Z30);
    deskGlobe_ = new AnimatedGif(zors);
    deskGlobe_->setGeometry(630, 365, 60, 75);
    editProfileButton = new PillButton(tabs->widget(AboutMeTab));
    editProfileButton->setGeometry(10, 364, 240, 45);
    styleClubButton(editProfileButton, true);
    tabPictures[ChairmanTab]->setMouseTracking(true);
}

void ClubWindow::styleFieldControls()
{
    Font f = canvasFont(20);
    const QFont font = makeQFont(f);
    const QString look = QStringLiteral("background-color: #FFFFC8; color: #FF0000;");
    for (QWidget* w : std::initializer_list<QWidget*>{nickEdit, passwordEdit, cityEdit, eMailEdit, countryNameEdit_,
                                                      registrationEdit, continentList_, countryList_, sexList_,
                                                      hidePasswordBox_, ratingBox}) {
        w->setFont(font);
        w->setStyleSheet(look);
    }
    // A hidden password shows "#" for each character.
    // The style outlives the edit: the window owns it, and its pages (the edit's parents)
    // were made before it, so they go first.
    if (!passwordMask_) {
        passwordMask_ = new PasswordMaskStyle;
        passwordMask_->setParent(this);
    }
    passwordEdit->setStyle(passwordMask_);
    passwordEdit->setEchoMode(QLineEdit::Normal); // the mask character is taken when hiding
    passwordEdit->setEchoMode(hidePasswordBox_->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
    Font tahoma = canvasFont(21, clr::Maroon);
    tahoma.name = QStringLiteral("Tahoma");
    transferAmountSpin->setFont(makeQFont(tahoma));
    transferAmountSpin->setStyleSheet(QStringLiteral("background-color: #FAAFBE; color: #800000;"));
    transferNickEdit->setFont(makeQFont(tahoma));
    transferNickEdit->setStyleSheet(QStringLiteral("background-color: #FAF8CC; color: #FF0000;"));
}

void ClubWindow::connectHandlers()
{
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(tabs, &QTabWidget::currentChanged, this, &ClubWindow::paintTab);
    connect(createButton, &QPushButton::clicked, this, &ClubWindow::onCreateClick);
    connect(loginButton, &QPushButton::clicked, this, &ClubWindow::onLoginClick);
    connect(saveLoginButton, &QPushButton::clicked, this, &ClubWindow::onSaveLoginClick);
    connect(deleteLoginButton, &QPushButton::clicked, this, &ClubWindow::onDeleteLoginClick);
    connect(nickEdit, &QLineEdit::textEdited, this, &ClubWindow::onNickEdited);
    connect(passwordEdit, &QLineEdit::textEdited, this, &ClubWindow::onPasswordEdited);
    connect(cityEdit, &QLineEdit::textEdited, this, &ClubWindow::onCityEdited);
    connect(eMailEdit, &QLineEdit::textEdited, this, &ClubWindow::onEMailEdited);
    connect(hidePasswordBox_, &QCheckBox::clicked, this, &ClubWindow::onHidePasswordClick);
    connect(ratingBox, &QCheckBox::clicked, this, &ClubWindow::onRatingBoxClick);
    connect(continentList_, &QComboBox::activated, this, &ClubWindow::onContinentChosen);
    connect(countryList_, &QComboBox::activated, this, &ClubWindow::onCountryChosen);
    connect(sexList_, &QComboBox::activated, this, &ClubWindow::onSexChosen);
    connect(tabPictures[AccountTab], &ImageBox::mouseMove, this, &ClubWindow::accountTabTouched);
    tabPictures[AccountTab]->setMouseTracking(true);
    connect(refreshResultsButton_, &QPushButton::clicked, this, &ClubWindow::onRefreshResultsClick);
    connect(refreshTop10Button_, &QPushButton::clicked, this, &ClubWindow::onRefreshTop10Click);
    connect(refreshZorsButton_, &QPushButton::clicked, this, &ClubWindow::onRefreshZorsClick);
    connect(addZorsButton_, &QPushButton::clicked, this, &ClubWindow::onAddZorsClick);
    connect(transferAmountSpin, &QSpinBox::valueChanged, this, &ClubWindow::onTransferAmountChanged);
    connect(transferNickEdit, &QLineEdit::textEdited, this, &ClubWindow::onTransferNickEdited);
    connect(transferButton, &QPushButton::clicked, this, &ClubWindow::onTransferClick);
    connect(editProfileButton, &QPushButton::clicked, this, &ClubWindow::onEditProfileClick);
    connect(tabPictures[ChairmanTab], &ImageBox::mouseMove, this, &ClubWindow::onChairmanCardMove);
    connect(tabPictures[ChairmanTab], &ImageBox::mouseUp, this, &ClubWindow::onChairmanCardClick);
}

void ClubWindow::onShow()
{
    DrawClubIcon();
    paintBackgroundBehind(*clubCaption_, backgroundImage_);
    clubCaption_->canvas().brush.style = BrushStyle::Clear;
    clubCaption_->canvas().font = canvasFont(40, clr::Yellow);
    Media::TextOutShadowed(Tx(tp::club::ClubName), 0, clubCaption_->width(), 5, clubCaption_->canvas(), clr::Yellow, 'c');
    clubCaption_->update();
    setWindowTitle(Tx(tp::club::ClubName));
    const TextPair* captions[6] = {&tp::club::MyAccount, &tp::club::MyResults, &tp::club::Top10,
                                   &tp::club::Zors,      &tp::club::AboutMe,   &tp::club::Chairman};
    for (int i = 0; i < 6; ++i)
        tabs->setTabText(i, Tx(*captions[i]));
    okButton_->setText(QString::fromLatin1(tl::club::Ok));
    paintTab(tabs->currentIndex());
    // The country list's choice names the country, as a choice by the player does.
    if (context_.flagLists)
        onCountryChosen(countryList_->currentIndex());
}

void ClubWindow::paintTab(int index)
{
    ImageBox* picture = tabPictures[std::size_t(std::clamp(index, 0, 5))];
    switch (index) {
    case AccountTab: PaintAccountTab(); break;
    case ResultsTab: PaintResultsTab(picture->canvas(), session_); break;
    case Top10Tab: PaintTop10Tab(picture->canvas(), session_, context_.flagLists); break;
    case ZorsTab:
        deskGlobe_->loadResource(QStringLiteral("GGlobusD"));
        PaintZorsTab();
        break;
    case AboutMeTab: PaintAboutTab(); break;
    case ChairmanTab: PaintChairmanTab(picture->canvas(), session_); break;
    default: break;
    }
    picture->update();
}

void ClubWindow::DrawClubIcon()
{
    paintAccountIcon(*clubIcon, backgroundImage_, accountLamp(session_.AccState));
}

bool ClubWindow::accountLocked() const
{
    return session_.RatingGameOn || context_.gameUnderWay;
}

void ClubWindow::showStar()
{
    accountStar_->loadResource(starPicture(accountLamp(session_.AccState)));
}

void ClubWindow::onRefreshResultsClick()
{
    if (!session_.loggedIn())
        return paintTab(ResultsTab);
    startWaiting(Waiting::Reads);
    ask<RatingRecord>(
        [nick = session_.CurUser.nick, pw = session_.CurUser.pw](AccountService& accounts) {
            return readRatingRecord(accounts, nick, pw);
        },
        [this](RatingRecord record) {
            applyRatingRecord(session_, record);
            endWaiting();
            paintTab(ResultsTab);
        });
}

void ClubWindow::onRefreshTop10Click()
{
    startWaiting(Waiting::Reads);
    ask<Reading<Top10Table>>([](AccountService& accounts) { return accounts.ReadTop10(); },
                             [this](Reading<Top10Table> top) {
                                 session_.Top10 = top.record;
                                 session_.top10Loaded = top.ok;
                                 endWaiting();
                                 paintTab(Top10Tab);
                             });
}
