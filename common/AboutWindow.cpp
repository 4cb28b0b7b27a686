/*
 * Builds and fills the about dialog. The constructor fixes the size, places every control at set
 * coordinates and connects Ok and the two links. onShow runs each time the window is shown and
 * sets colours, fonts, texts, pictures, animations and a randomly chosen site address in the
 * current language. Closing by any route reaches done, which stops the three animations before the
 * dialog finishes. Fixed texts are English/Russian pairs here; the installation's texts come from
 * AboutSettings.
 */
#include "common/AboutWindow.h"

#include "common/Texts.h"
#include "common/FittedLabel.h"
#include "common/MediaHelpers.h"
#include "common/PillButton.h"
#include "platform/AnimatedGif.h"
#include "platform/GameApplication.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/PngPicture.h"
#include "platform/Shell.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <exception>
#include <random>

namespace {

// The window's own texts, English first.
using AboutPair = std::array<const char*, 2>;
constexpr AboutPair CaptionText = {"About", "О программе"};
constexpr AboutPair DateText = {"9 May, 2020", "9 Мая, 2020"};
constexpr AboutPair ProgrammingPhp = {"Programming php:", "Программирование php:"};
constexpr AboutPair SpecialThanks = {"Special thanks to:", "Отдельное спасибо:"};
constexpr AboutPair ThanksText = {
    "The program has been used by many graphics and sound fragments. Many thanks to their authors.",
    "В  программе  было  использовано много графических и звуковых фрагментов. Большое спасибо их авторам."};
constexpr AboutPair OfficialSite = {"Official site:", "Официальный сайт:"};
constexpr AboutPair EMail = {"E-Mail:", "Электронная почта:"};
const QString version = QStringLiteral("V 1.5");
const QString MailSubject = QStringLiteral("The Game \"Moxaline\" V 1.5");

// Any language index other than 0 picks the second entry of a pair, so an unknown language shows
// the Russian text.
int language()
{
    return Texts::languageIndex == 0 ? 0 : 1;
}
QString inLanguage(const AboutPair& pair)
{
    return QString::fromUtf8(pair[language()]);
}
QString inLanguage(const std::array<QString, 2>& pair)
{
    return pair[language()];
}

// Sets the label's game font at the given pixel height and weight, optionally underlined, and its
// text colour through the WindowText palette role.
void setLook(QLabel* label, int height, bool bold, Color color, bool underline = false)
{
    Font font = gameFont(height, bold);
    font.underline = underline;
    label->setFont(makeQFont(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(color));
    label->setPalette(palette);
}

// A null image when the resource cannot be loaded, so the picture box then shows only the
// background.
QImage resourcePng(const QString& name)
{
    PngPicture png;
    return png.loadFromResource(name) ? png.toImage() : QImage();
}

} // namespace

// Address, subject and body are joined without any encoding; the body "%0d" is already
// percent-encoded, a single carriage return.
QString aboutMailLink(const QString& address)
{
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + MailSubject
        + QStringLiteral("&body=") + QStringLiteral("%0d");
}

// Only layout and connections here; contents are set in onShow, so they follow the language at
// each showing.
AboutWindow::AboutWindow(const AboutSettings& settings, const QImage* background, QWidget* parent)
    : GameDialog(parent, background), settings_(settings)
{
    setFixedSize(436, 395);
    placeControls();
    connect(okButton, &QPushButton::clicked, this, &AboutWindow::onOkClick);
    connect(siteLink, &LinkLabel::clicked, this, &AboutWindow::onSiteClick);
    connect(mailLink, &LinkLabel::clicked, this, &AboutWindow::onMailClick);
}

void AboutWindow::placeControls()
{
    // Each helper creates a child of the given parent at left, top, width, height; labels are
    // centred, top-aligned and never read as markup.
    auto image = [](QWidget* parent, int left, int top, int width, int height) {
        auto* box = new ImageBox(parent);
        box->setGeometry(left, top, width, height);
        return box;
    };
    auto label = [](QWidget* parent, int left, int top, int width, int height) {
        auto* l = new FittedLabel(parent);
        l->setGeometry(left, top, width, height);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto gif = [](QWidget* parent, int left, int top, int width, int height) {
        auto* g = new AnimatedGif(parent);
        g->setGeometry(left, top, width, height);
        return g;
    };

    iconPicture = image(this, 64, 5, 48, 48);
    captionPicture = image(this, 180, 5, 250, 45);
    headerRule = new QFrame(this);
    headerRule->setGeometry(0, 58, 435, 2);
    versionLabel = label(this, 5, 65, 170, 20);
    dateLabel = label(this, 5, 80, 170, 20);
    townLabel = label(this, 4, 95, 170, 20);
    portraitPicture = image(this, 5, 108, 170, 210);
    // Same rectangle as portraitPicture and created after it, so the animation stacks in front of
    // the still portrait.
    portraitAnimation = gif(this, 5, 108, 170, 210);
    logoPicture = image(this, 60, 323, 64, 64);
    creditHeadingLabel = label(this, 180, 65, 255, 15);
    creditLabel = label(this, 180, 80, 255, 15);
    coAuthorHeadingLabel = label(this, 181, 100, 255, 15);
    coAuthorLabel = label(this, 181, 115, 255, 15);
    thanksHeadingLabel = label(this, 180, 135, 255, 15);
    thanksLabel = label(this, 185, 150, 236, 45);
    contactPanel = new QFrame(this);
    contactPanel->setGeometry(180, 200, 251, 126);
    // Children of contactPanel: their coordinates are inside the panel, which itself starts at
    // (180, 200).
    welcomeAnimation = gif(contactPanel, 60, 5, 130, 28);
    siteHeadingLabel = label(contactPanel, 5, 35, 241, 15);
    siteLink = label(contactPanel, 5, 50, 241, 15);
    mailAnimation = gif(contactPanel, 56, 78, 35, 35);
    mailHeadingLabel = label(contactPanel, 100, 81, 111, 15);
    mailLink = label(contactPanel, 100, 96, 111, 15);
    okButton = new PillButton(this);
    okButton->setGeometry(180, 340, 250, 45);

    // The town's lower edge runs over the portrait's top: the label stands in front of it.
    townLabel->raise();
    headerRule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    thanksLabel->setWordWrap(true);
    thanksHeadingLabel->setToolTip(QStringLiteral("Подробнее в помощи"));
    contactPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    contactPanel->setLineWidth(2);
    // Needed for the panel to fill itself with the Window colour that onShow sets.
    contactPanel->setAutoFillBackground(true);
    siteLink->setCursor(Qt::PointingHandCursor);
    mailLink->setCursor(Qt::PointingHandCursor);
    okButton->setText(QStringLiteral("Ok"));
}

void AboutWindow::setFonts()
{
    setLook(versionLabel, 20, true, clr::Aqua);
    setLook(dateLabel, 20, true, clr::Yellow);
    setLook(townLabel, 20, true, clr::Red);
    setLook(creditHeadingLabel, 16, true, clr::Aqua);
    setLook(creditLabel, 16, false, clr::Yellow);
    setLook(coAuthorHeadingLabel, 16, true, clr::Aqua);
    setLook(coAuthorLabel, 16, false, clr::Yellow);
    setLook(thanksHeadingLabel, 16, true, clr::Aqua);
    setLook(thanksLabel, 16, false, clr::Yellow);
    setLook(siteHeadingLabel, 16, true, clr::Navy);
    setLook(siteLink, 16, false, clr::Blue, true);
    setLook(mailHeadingLabel, 16, true, clr::Maroon);
    setLook(mailLink, 16, false, clr::Red, true);
    applyOkButtonLook(okButton, 22);
}

void AboutWindow::setTexts()
{
    // siteLink is not set here; onShow sets it after this call.
    setWindowTitle(inLanguage(CaptionText));
    versionLabel->setText(version);
    dateLabel->setText(inLanguage(DateText));
    townLabel->setText(inLanguage(settings_.authorTown));
    creditHeadingLabel->setText(inLanguage(settings_.authorCreditHeading));
    creditLabel->setText(inLanguage(settings_.authorCredit));
    coAuthorHeadingLabel->setText(inLanguage(ProgrammingPhp));
    coAuthorLabel->setText(inLanguage(settings_.coAuthorCredit));
    thanksHeadingLabel->setText(inLanguage(SpecialThanks));
    thanksLabel->setText(inLanguage(ThanksText));
    siteHeadingLabel->setText(inLanguage(OfficialSite));
    mailHeadingLabel->setText(inLanguage(EMail));
    mailLink->setText(settings_.contactMail);
}

void AboutWindow::paintPictures()
{
    PngPicture caption;
    // A caption that fails to load, resize or paint leaves captionPicture unpainted, and the
    // window opens anyway.
    if (caption.loadFromResource(language() == 0 ? QStringLiteral("CAPTIONE") : QStringLiteral("CAPTIONR"))) {
        try {
            Media::ResizePng(caption, captionPicture->width(), captionPicture->height());
            paintOverBackground(captionPicture, caption.toImage());
        } catch (const std::exception& error) {
            reportError(QString::fromUtf8(error.what())); // the window opens without its caption
        }
    }
    // Each of these shows just the background under its box when its resource is missing.
    paintOverBackground(iconPicture, resourcePng(QStringLiteral("Icon48")));
    paintOverBackground(portraitPicture, resourcePng(QStringLiteral("Author")));
    paintOverBackground(logoPicture, resourcePng(QStringLiteral("Logo")));
}

void AboutWindow::onShow()
{
    QPalette panel = contactPanel->palette();
    panel.setColor(QPalette::Window, toQColor(hexColor(0xD2F0F0)));
    contactPanel->setPalette(panel);
    welcomeAnimation->loadResource(QStringLiteral("Welcome"));
    mailAnimation->loadResource(QStringLiteral("MailAt"));
    portraitAnimation->loadResource(QStringLiteral("Author"));
    // Fonts and texts come before paintPictures, and all of it happens before the window first
    // paints, since GameDialog calls onShow ahead of QDialog's show handling.
    setFonts();
    setTexts();
    paintPictures();
    // Seeded anew each time, so each showing picks index 0 or 1 of siteAddresses with even odds.
    std::mt19937 random{std::random_device{}()};
    siteLink->setText(settings_.siteAddresses[std::uniform_int_distribution<int>(0, 1)(random)]);
}

void AboutWindow::onClose()
{
    welcomeAnimation->stop();
    mailAnimation->stop();
    portraitAnimation->stop();
}

void AboutWindow::onOkClick()
{
    close();
}

void AboutWindow::onSiteClick()
{
    openAddress(siteLink->text());
}

void AboutWindow::onMailClick()
{
    // When the mail program cannot be opened, a plain message box tells the player.
    if (!openAddress(aboutMailLink(mailLink->text()))) {
        // The plain message box: the program's title, no icon, an OK button.
        QMessageBox box(QMessageBox::NoIcon, applicationTitle(),
                        QStringLiteral("Auto method failed."), QMessageBox::Ok, this);
        box.exec();
    }
}

// Ok, Escape and the title-bar close all call close(), which QDialog turns into reject() and so
// done(); stopping the animations here covers every route.
void AboutWindow::done(int result)
{
    onClose();
    QDialog::done(result);
}
