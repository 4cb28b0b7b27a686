/*
 * The About dialog. The constructor fixes the window size, creates every control at fixed pixel
 * positions and wires the three clicks. FormShow then colours the panel, loads the animations, and
 * applies fonts, texts and pictures in the current language. It also shows one of the two site
 * addresses, picked at random. The author texts and addresses come from the settings copy taken at
 * construction. done stops the animations on every way out of the dialog.
 */
#include "common/Zor_FAbout.h"

#include "app/Texts.h"
#include "common/FittedLabel.h"
#include "common/UGames.h"
#include "common/ZorSuperButton.h"
#include "platform/AnimatedGif.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/PngPicture.h"
#include "platform/Shell.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <random>

namespace {

// The window's own texts, English first.
using AboutPair = std::array<const char*, 2>;
// Each pair holds English in slot 0 and Russian in slot 1, chosen by Language().
constexpr AboutPair CaptionText = {"About", "О программе"};
constexpr AboutPair DateText = {"9 May, 2020", "9 Мая, 2020"};
constexpr AboutPair ProgrammingPhp = {"Programming php:", "Программирование php:"};
constexpr AboutPair SpecialThanks = {"Special thanks to:", "Отдельное спасибо:"};
constexpr AboutPair ThanksText = {
    "The program has been used by many graphics and sound fragments. Many thanks to their authors.",
    "В  программе  было  использовано много графических и звуковых фрагментов. Большое спасибо их авторам."};
constexpr AboutPair OfficialSite = {"Official site:", "Официальный сайт:"};
constexpr AboutPair EMail = {"E-Mail:", "Электронная почта:"};
const QString Version = QStringLiteral("V 1.5");
// This subject goes into the mailto link exactly as written, spaces and quotes included.
const QString MailSubject = QStringLiteral("The Game \"Moxaline\" V 1.5");

// Maps any nonzero language index to 1, so a pair is never indexed past its second slot.
int Language()
{
    return Texts::LanguageIndex == 0 ? 0 : 1;
}
QString InLanguage(const AboutPair& pair)
{
    return QString::fromUtf8(pair[Language()]);
}
// The same lookup for the QString pairs held in the settings.
QString InLanguage(const std::array<QString, 2>& pair)
{
    return pair[Language()];
}

// Sets a Comic Sans MS font of the given pixel height and sets only the WindowText colour of the
// label's palette; the other palette roles stay as they were.
void SetLook(QLabel* label, int height, bool bold, TColor color, bool underline = false)
{
    TFont font;
    font.Name = QStringLiteral("Comic Sans MS");
    font.Height = height;
    font.Bold = bold;
    font.Underline = underline;
    label->setFont(MakeQFont(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(palette);
}

// Gives an empty image when the resource does not load.
QImage ResourcePng(const QString& name)
{
    PngPicture png;
    return png.LoadFromResource(name) ? png.ToImage() : QImage();
}

} // namespace

// For "a@b" this gives mailto:a@b?subject=The Game "Moxaline" V 1.5&body=%0d, and %0d is a
// percent-encoded carriage return as the whole body.
QString AboutMailLink(const QString& address)
{
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + MailSubject
        + QStringLiteral("&body=") + QStringLiteral("%0d");
}

// The controls must exist before the connects, because the connects use their pointers. Texts,
// fonts and pictures wait until FormShow.
TFormAbout::TFormAbout(const TAboutSettings& settings, const QImage* background, QWidget* parent)
    : TGameDialog(parent, background), settings_(settings)
{
    setFixedSize(436, 395);
    PlaceControls();
    connect(Button1, &QPushButton::clicked, this, &TFormAbout::Button1Click);
    connect(LabelSite, &TLinkLabel::Click, this, &TFormAbout::LabelSiteClick);
    connect(LabelMail, &TLinkLabel::Click, this, &TFormAbout::LabelMailClick);
}

// Each control is owned by its Qt parent. The controls under Panel1 are placed relative to the
// panel, not the window.
void TFormAbout::PlaceControls()
{
    auto image = [](QWidget* parent, int left, int top, int width, int height) {
        auto* box = new ImageBox(parent);
        box->setGeometry(left, top, width, height);
        return box;
    };
    auto label = [](QWidget* parent, int left, int top, int width, int height) {
        auto* l = new TFittedLabel(parent);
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

    Image1 = image(this, 64, 5, 48, 48);
    Image4 = image(this, 180, 5, 250, 45);
    Bevel1 = new QFrame(this);
    Bevel1->setGeometry(0, 58, 435, 2);
    Label2 = label(this, 5, 65, 170, 20);
    Label3 = label(this, 5, 80, 170, 20);
    Label15 = label(this, 4, 95, 170, 20);
    Image2 = image(this, 5, 108, 170, 210);
    // Image2 and this animation share one rectangle. The animation is created later, so it stacks
    // above the picture.
    RxGIFAn3 = gif(this, 5, 108, 170, 210);
    Image3 = image(this, 60, 323, 64, 64);
    Label4 = label(this, 180, 65, 255, 15);
    Label5 = label(this, 180, 80, 255, 15);
    LabelBog1 = label(this, 181, 100, 255, 15);
    LabelBog2 = label(this, 181, 115, 255, 15);
    Label10 = label(this, 180, 135, 255, 15);
    Label11 = label(this, 185, 150, 236, 45);
    Panel1 = new QFrame(this);
    Panel1->setGeometry(180, 200, 251, 126);
    RxGIFAn1 = gif(Panel1, 60, 5, 130, 28);
    Label1 = label(Panel1, 5, 35, 241, 15);
    LabelSite = label(Panel1, 5, 50, 241, 15);
    RxGIFAn2 = gif(Panel1, 56, 78, 35, 35);
    Label6 = label(Panel1, 100, 81, 111, 15);
    LabelMail = label(Panel1, 100, 96, 111, 15);
    Button1 = new TZorSuperButton(this);
    Button1->setGeometry(180, 340, 250, 45);

    // The town's lower edge runs over the portrait's top: the label stands in front of it.
    Label15->raise();
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Label11->setWordWrap(true);
    Label10->setToolTip(QStringLiteral("Подробнее в помощи"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    // Without auto-fill, the Window colour that FormShow puts in the panel's palette would not be
    // painted.
    Panel1->setAutoFillBackground(true);
    LabelSite->setCursor(Qt::PointingHandCursor);
    LabelMail->setCursor(Qt::PointingHandCursor);
    Button1->setText(QStringLiteral("Ok"));
}

void TFormAbout::SetFonts()
{
    SetLook(Label2, 20, true, clr::Aqua);
    SetLook(Label3, 20, true, clr::Yellow);
    SetLook(Label15, 20, true, clr::Red);
    SetLook(Label4, 16, true, clr::Aqua);
    SetLook(Label5, 16, false, clr::Yellow);
    SetLook(LabelBog1, 16, true, clr::Aqua);
    SetLook(LabelBog2, 16, false, clr::Yellow);
    SetLook(Label10, 16, true, clr::Aqua);
    SetLook(Label11, 16, false, clr::Yellow);
    SetLook(Label1, 16, true, clr::Navy);
    SetLook(LabelSite, 16, false, clr::Blue, true);
    SetLook(Label6, 16, true, clr::Maroon);
    SetLook(LabelMail, 16, false, clr::Red, true);
    ApplyOkButtonLook(Button1, 22);
}

// Reads the language at the moment of the call, so a language switch shows the next time the
// dialog is filled. The mail label gets the raw address, and LabelMailClick builds its link from
// that text.
void TFormAbout::SetTexts()
{
    setWindowTitle(InLanguage(CaptionText));
    Label2->setText(Version);
    Label3->setText(InLanguage(DateText));
    Label15->setText(InLanguage(settings_.AuthorTown));
    Label4->setText(InLanguage(settings_.AuthorCreditHeading));
    Label5->setText(InLanguage(settings_.AuthorCredit));
    LabelBog1->setText(InLanguage(ProgrammingPhp));
    LabelBog2->setText(InLanguage(settings_.CoAuthorCredit));
    Label10->setText(InLanguage(SpecialThanks));
    Label11->setText(InLanguage(ThanksText));
    Label1->setText(InLanguage(OfficialSite));
    Label6->setText(InLanguage(EMail));
    LabelMail->setText(settings_.ContactMail);
}

// The language-specific title picture is stretched to Image4's 250 by 45 pixels. If it does not
// load, Image4 is left unpainted. ResizePng's exception for a PNG that is not RGB or RGBA is not
// caught here.
void TFormAbout::PaintPictures()
{
    PngPicture caption;
    if (caption.LoadFromResource(Language() == 0 ? QStringLiteral("CAPTIONE") : QStringLiteral("CAPTIONR"))) {
        UGames::ResizePng(caption, Image4->width(), Image4->height());
        PaintOverBackground(Image4, caption.ToImage());
    }
    PaintOverBackground(Image1, ResourcePng(QStringLiteral("Icon48")));
    PaintOverBackground(Image2, ResourcePng(QStringLiteral("Author")));
    PaintOverBackground(Image3, ResourcePng(QStringLiteral("Logo")));
}

void TFormAbout::FormShow()
{
    // Panel1 is light cyan, which is why its labels use dark navy and maroon.
    QPalette panel = Panel1->palette();
    panel.setColor(QPalette::Window, ToQColor(HexColor(0xD2F0F0)));
    Panel1->setPalette(panel);
    RxGIFAn1->LoadResource(QStringLiteral("Welcome"));
    RxGIFAn2->LoadResource(QStringLiteral("MailAt"));
    RxGIFAn3->LoadResource(QStringLiteral("Author"));
    SetFonts();
    SetTexts();
    PaintPictures();
    std::mt19937 random{std::random_device{}()};
    // A fresh engine is seeded on each show and picks index 0 or 1 evenly, so SiteAddresses must
    // hold at least two entries.
    LabelSite->setText(settings_.SiteAddresses[std::uniform_int_distribution<int>(0, 1)(random)]);
}

// Stops the three animations.
void TFormAbout::FormClose()
{
    RxGIFAn1->Stop();
    RxGIFAn2->Stop();
    RxGIFAn3->Stop();
}

void TFormAbout::Button1Click()
{
    close();
}

// Opens whichever address FormShow put in the label.
void TFormAbout::LabelSiteClick()
{
    OpenAddress(LabelSite->text());
}

// A message box appears only when OpenAddress reports failure.
void TFormAbout::LabelMailClick()
{
    if (!OpenAddress(AboutMailLink(LabelMail->text()))) {
        // The plain message box: the program's title, no icon, an OK button.
        QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                        QStringLiteral("Auto method failed."), QMessageBox::Ok, this);
        box.exec();
    }
}

// The close() in Button1Click also ends here, through the dialog's reject, so the animations stop
// however the dialog is dismissed.
void TFormAbout::done(int result)
{
    FormClose();
    QDialog::done(result);
}
