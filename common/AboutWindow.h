#pragma once
// The about window: the game's caption picture, icon and logo over the game's
// background, version and date, the credits, a link to the game's site and a mail link,
// three small animations and "Ok", in the interface language of the moment it is shown.
#include "common/GameDialog.h"

#include <QString>
#include <array>

class AnimatedGif;
class ImageBox;
class QFrame;
class QLabel;
class LinkLabel;
class PillButton;

// The values of this installation the window shows, English first and Russian second.
struct AboutSettings {
    std::array<QString, 2> authorCreditHeading;
    std::array<QString, 2> authorCredit;
    std::array<QString, 2> coAuthorCredit;
    std::array<QString, 2> authorTown;
    std::array<QString, 2> siteAddresses;
    QString contactMail;
};

class AboutWindow : public GameDialog {
    Q_OBJECT
public:
    // background: the game's background picture, painted at (0, 0); it must outlive the window.
    AboutWindow(const AboutSettings& settings, const QImage* background, QWidget* parent = nullptr);

    ImageBox* iconPicture = nullptr;  // icon
    ImageBox* captionPicture = nullptr;  // caption picture
    QFrame* headerRule = nullptr;
    QLabel* versionLabel = nullptr;    // version
    QLabel* dateLabel = nullptr;    // date
    QLabel* townLabel = nullptr;   // town
    ImageBox* portraitPicture = nullptr;  // portrait
    AnimatedGif* portraitAnimation = nullptr;
    ImageBox* logoPicture = nullptr;  // logo
    QLabel* creditHeadingLabel = nullptr;
    QLabel* creditLabel = nullptr;
    QLabel* coAuthorHeadingLabel = nullptr;
    QLabel* coAuthorLabel = nullptr;
    QLabel* thanksHeadingLabel = nullptr;
    QLabel* thanksLabel = nullptr;
    QFrame* contactPanel = nullptr;
    AnimatedGif* welcomeAnimation = nullptr;
    QLabel* siteHeadingLabel = nullptr;
    LinkLabel* siteLink = nullptr;
    AnimatedGif* mailAnimation = nullptr;
    QLabel* mailHeadingLabel = nullptr;
    LinkLabel* mailLink = nullptr;
    PillButton* okButton = nullptr;

    void onShow() override;
    void onClose();
    void onOkClick();
    void onSiteClick();
    void onMailClick();

protected:
    void done(int result) override;

private:
    void placeControls();
    void setFonts();
    void setTexts();
    void paintPictures();

    AboutSettings settings_;
};

// "mailto:" + address + "?subject=The Game "Moxaline" V 1.5&body=%0d", joined as it stands.
QString aboutMailLink(const QString& address);
