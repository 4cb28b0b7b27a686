#include "club/ClubWindow.h"

#include "club/AccountService.h"
#include "club/AnsiText.h"
#include "club/ClubPictures.h"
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
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

using namespace MoxOnline;

namespace {

constexpr int ClientWidth = 730;
constexpr int ClientHeight = 610;



Font canvasFont(int height, Color color = clr::Red, bool bold = true)
{
    Font f;
    f.name = QStringLiteral("Comic Sans MS");
    f.height = height;
    f.bold = bold;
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
        const int check = byte ? CheckAccountField(*byte, TypedCharacter) : 1;
        if (check == 1 || (check == 2 && !allowRussian_))
            return Invalid;
    }
    return Acceptable;
}

ClubWindow::ClubWindow(ClubSession& session, AccountService& accounts, ClubWindowContext context, QWidget* parent)
    : GameDialog(parent, &backgroundImage_), session_(session), accounts_(accounts), context_(std::move(context))
{
    setFixedSize(ClientWidth, ClientHeight);
    accountTabUntouched_ = true;
    readClub();
    Media::LoadJpegResource(QStringLiteral("BGAccount"), clubBackground_);
    backgroundImage_ = clubBackground_.image();
    placeControls();
    connectHandlers();
    tabs->setCurrentIndex(AccountTab);
    hidePasswordBox->setChecked(true);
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
        ProfileEditor editor(session_, accounts_, nullptr);
        editor.exec();
    };
}

ClubWindow::~ClubWindow() = default;

void ClubWindow::readClub()
{
    ClubSession& s = session_;
    const auto top = accounts_.ReadTop10();
    s.Top10 = top.record;
    s.top10Loaded = top.ok;
    if (accounts_.lastCallUnanswered()) {
        // The club cannot be reached: every other reading would wait as long again.
        s.gameLoaded = s.membersLoaded = s.ownPhotoLoaded = s.chairPhotoLoaded = false;
        s.ChairInfo = Info14{};
        return;
    }
    if (s.loggedIn()) {
        const auto game = accounts_.ReadGame(s.CurUser.nick, s.CurUser.pw);
        s.CurGame = game.record;
        s.gameLoaded = game.ok;
        s.CurGame.place = accounts_.ReadRatingPlace(s.CurGame.rating);
    }
    s.MembersCount = accounts_.ReadMembersCount();
    s.membersLoaded = s.MembersCount >= 0;
    if (s.loggedIn()) {
        s.ownPhotoLoaded = accounts_.LoadPhoto(s.CurUser.nick, s.ownPhoto);
        s.CurUser.info = accounts_.ReadInfo(s.CurUser.nick);
    }
    readChairman();
}

void ClubWindow::readChairman()
{
    ClubSession& s = session_;
    if (s.chairmanNick().empty()) {
        s.ChairInfo = Info14{};
        s.chairPhotoLoaded = false;
        return;
    }
    s.ChairInfo = accounts_.ReadInfo(s.chairmanNick());
    s.chairPhotoLoaded = accounts_.LoadPhoto(s.chairmanNick(), s.chairPhoto);
}

void ClubWindow::placeControls()
{
    clubIcon = new ImageBox(this);
    clubIcon->setGeometry(5, 5, 48, 48);
    clubCaption = new ImageBox(this);
    clubCaption->setGeometry(58, 5, 605, 48);
    tabs = new QTabWidget(this);
    tabs->setGeometry(5, 60, 710, 480);
    for (int i = 0; i < 6; ++i) {
        auto* page = new QWidget;
        tabs->addTab(page, QString());
        tabPictures[std::size_t(i)] = new ImageBox(page);
        tabPictures[std::size_t(i)]->setGeometry(0, 0, TabPictureWidth, TabPictureHeight);
    }
    okButton = new PillButton(this);
    okButton->setGeometry(5, 550, 710, 45);
    styleClubButton(okButton, false);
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
    countryNameEdit = edit(10, 313, 15);
    registrationEdit = edit(240, 313, 20);
    countryNameEdit->setEnabled(false);
    registrationEdit->setEnabled(false);
    nickEdit->setValidator(new AccountCharacterValidator(true, nickEdit));
    cityEdit->setValidator(new AccountCharacterValidator(true, cityEdit));
    passwordEdit->setValidator(new AccountCharacterValidator(false, passwordEdit));
    eMailEdit->setValidator(new AccountCharacterValidator(false, eMailEdit));
    hidePasswordBox = new QCheckBox(page);
    hidePasswordBox->setGeometry(10, 198, 170, 17);
    continentList = new QComboBox(page);
    continentList->setGeometry(10, 250, 170, 26);
    countryList = new CountryComboBox(page);
    countryList->setGeometry(10, 283, 170, 26);
    sexList = new QComboBox(page);
    sexList->setGeometry(240, 250, 170, 26);
    ratingBox = new QCheckBox(page);
    ratingBox->setGeometry(255, 378, 271, 17);
    createButton = button(455, 80);
    loginButton = button(455, 155);
    saveLoginButton = button(455, 240);
    deleteLoginButton = button(455, 305);
    accountStar = new AnimatedGif(page);
    accountStar->setGeometry(194, 365, 55, 45);
    for (QWidget* w : std::initializer_list<QWidget*>{continentList, countryList, sexList})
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
    refreshResultsButton = refresh(tabs->widget(ResultsTab), 325, 400);
    refreshTop10Button = refresh(tabs->widget(Top10Tab), 325, 400);
    QWidget* zors = tabs->widget(ZorsTab);
    refreshZorsButton = refresh(zors, 200, 40);
    addZorsButton = new PillButton(zors);
    addZorsButton->setGeometry(250, 135, 200, 45);
    styleClubButton(addZorsButton, true, 13);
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
    deskGlobe = new AnimatedGif(zors);
    deskGlobe->setGeometry(630, 365, 60, 75);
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
    for (QWidget* w : std::initializer_list<QWidget*>{nickEdit, passwordEdit, cityEdit, eMailEdit, countryNameEdit,
                                                      registrationEdit, continentList, countryList, sexList,
                                                      hidePasswordBox, ratingBox}) {
        w->setFont(font);
        w->setStyleSheet(look);
    }
    // A hidden password shows "#" for each character.
    passwordEdit->setStyleSheet(look + QStringLiteral(" lineedit-password-character: 35;"));
    Font tahoma = canvasFont(21, clr::Maroon);
    tahoma.name = QStringLiteral("Tahoma");
    transferAmountSpin->setFont(makeQFont(tahoma));
    transferAmountSpin->setStyleSheet(QStringLiteral("background-color: #FAAFBE; color: #800000;"));
    transferNickEdit->setFont(makeQFont(tahoma));
    transferNickEdit->setStyleSheet(QStringLiteral("background-color: #FAF8CC; color: #FF0000;"));
}

void ClubWindow::connectHandlers()
{
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(tabs, &QTabWidget::currentChanged, this, &ClubWindow::paintTab);
    connect(createButton, &QPushButton::clicked, this, &ClubWindow::onCreateClick);
    connect(loginButton, &QPushButton::clicked, this, &ClubWindow::onLoginClick);
    connect(saveLoginButton, &QPushButton::clicked, this, &ClubWindow::onSaveLoginClick);
    connect(deleteLoginButton, &QPushButton::clicked, this, &ClubWindow::onDeleteLoginClick);
    connect(nickEdit, &QLineEdit::textEdited, this, &ClubWindow::onNickEdited);
    connect(passwordEdit, &QLineEdit::textEdited, this, &ClubWindow::onPasswordEdited);
    connect(cityEdit, &QLineEdit::textEdited, this, &ClubWindow::onCityEdited);
    connect(eMailEdit, &QLineEdit::textEdited, this, &ClubWindow::onEMailEdited);
    connect(hidePasswordBox, &QCheckBox::clicked, this, &ClubWindow::onHidePasswordClick);
    connect(ratingBox, &QCheckBox::clicked, this, &ClubWindow::onRatingBoxClick);
    connect(continentList, &QComboBox::activated, this, &ClubWindow::onContinentChosen);
    connect(countryList, &QComboBox::activated, this, &ClubWindow::onCountryChosen);
    connect(sexList, &QComboBox::activated, this, &ClubWindow::onSexChosen);
    connect(tabPictures[AccountTab], &ImageBox::mouseMove, this, &ClubWindow::accountTabTouched);
    tabPictures[AccountTab]->setMouseTracking(true);
    connect(refreshResultsButton, &QPushButton::clicked, this, &ClubWindow::onRefreshResultsClick);
    connect(refreshTop10Button, &QPushButton::clicked, this, &ClubWindow::onRefreshTop10Click);
    connect(refreshZorsButton, &QPushButton::clicked, this, &ClubWindow::onRefreshZorsClick);
    connect(addZorsButton, &QPushButton::clicked, this, &ClubWindow::onAddZorsClick);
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
    clubCaption->canvas().draw(-clubCaption->x(), -clubCaption->y(), backgroundImage_);
    clubCaption->canvas().brush.style = BrushStyle::Clear;
    clubCaption->canvas().font = canvasFont(40, clr::Yellow);
    Media::TextOutShadowed(Tx(tp::club::ClubName), 0, clubCaption->width(), 5, clubCaption->canvas(), clr::Yellow, 'c');
    clubCaption->update();
    setWindowTitle(Tx(tp::club::ClubName));
    const TextPair* captions[6] = {&tp::club::MyAccount, &tp::club::MyResults, &tp::club::Top10,
                                   &tp::club::Zors,      &tp::club::AboutMe,   &tp::club::Chairman};
    for (int i = 0; i < 6; ++i)
        tabs->setTabText(i, Tx(*captions[i]));
    okButton->setText(QString::fromLatin1(tl::club::Ok));
    paintTab(tabs->currentIndex());
    // The country list's choice names the country, as a choice by the player does.
    if (context_.flagLists)
        onCountryChosen(countryList->currentIndex());
}

void ClubWindow::paintTab(int index)
{
    ImageBox* picture = tabPictures[std::size_t(std::clamp(index, 0, 5))];
    switch (index) {
    case AccountTab: PaintAccountTab(); break;
    case ResultsTab: PaintResultsTab(picture->canvas(), session_); break;
    case Top10Tab: PaintTop10Tab(picture->canvas(), session_, context_.flagLists); break;
    case ZorsTab:
        deskGlobe->loadResource(QStringLiteral("GGlobusD"));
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
    paintAccountIcon(*clubIcon, backgroundImage_, session_.AccState);
}

bool ClubWindow::accountLocked() const
{
    return session_.RatingGameOn || context_.gameUnderWay;
}

void ClubWindow::showStar()
{
    const char* stars[] = {"StarR0", "StarY0", "StarG0"};
    accountStar->loadResource(QString::fromLatin1(stars[std::clamp(session_.AccState, 1, 3) - 1]));
}

void ClubWindow::onRefreshResultsClick()
{
    if (session_.loggedIn()) {
        const auto game = accounts_.ReadGame(session_.CurUser.nick, session_.CurUser.pw);
        session_.CurGame = game.record;
        session_.gameLoaded = game.ok;
        session_.CurGame.place = accounts_.ReadRatingPlace(session_.CurGame.rating);
    }
    paintTab(ResultsTab);
}

void ClubWindow::onRefreshTop10Click()
{
    const auto top = accounts_.ReadTop10();
    session_.Top10 = top.record;
    session_.top10Loaded = top.ok;
    paintTab(Top10Tab);
}
