#pragma once
// The about window TFormAbout: the game's caption picture, icon and logo over the game's
// background, version and date, the credits, a link to the game's site and a mail link,
// three small animations and "Ok", in the interface language of the moment it is shown.
#include "common/GameDialog.h"

#include <QString>
#include <array>

class AnimatedGif;
class ImageBox;
class QFrame;
class QLabel;
class TLinkLabel;
class TZorSuperButton;

// The values of this installation the window shows, English first and Russian second.
struct TAboutSettings {
    std::array<QString, 2> AuthorCreditHeading;
    std::array<QString, 2> AuthorCredit;
    std::array<QString, 2> CoAuthorCredit;
    std::array<QString, 2> AuthorTown;
    std::array<QString, 2> SiteAddresses;
    QString ContactMail;
};

class TFormAbout : public TGameDialog {
    Q_OBJECT
public:
    // background: the game's background picture, painted at (0, 0); it must outlive the window.
    TFormAbout(const TAboutSettings& settings, const QImage* background, QWidget* parent = nullptr);

    ImageBox* Image1 = nullptr;  // icon
    ImageBox* Image4 = nullptr;  // caption picture
    QFrame* Bevel1 = nullptr;
    QLabel* Label2 = nullptr;    // version
    QLabel* Label3 = nullptr;    // date
    QLabel* Label15 = nullptr;   // town
    ImageBox* Image2 = nullptr;  // portrait
    AnimatedGif* RxGIFAn3 = nullptr;
    ImageBox* Image3 = nullptr;  // logo
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LabelBog1 = nullptr;
    QLabel* LabelBog2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QFrame* Panel1 = nullptr;
    AnimatedGif* RxGIFAn1 = nullptr;
    QLabel* Label1 = nullptr;
    TLinkLabel* LabelSite = nullptr;
    AnimatedGif* RxGIFAn2 = nullptr;
    QLabel* Label6 = nullptr;
    TLinkLabel* LabelMail = nullptr;
    TZorSuperButton* Button1 = nullptr;

    void FormShow() override;
    void FormClose();
    void Button1Click();
    void LabelSiteClick();
    void LabelMailClick();

protected:
    void done(int result) override;

private:
    void PlaceControls();
    void SetFonts();
    void SetTexts();
    void PaintPictures();

    TAboutSettings settings_;
};

// "mailto:" + address + "?subject=The Game "Moxaline" V 1.5&body=%0d", joined as it stands.
QString AboutMailLink(const QString& address);

// The one about window, created at start.
inline TFormAbout* FormAbout = nullptr;
