#pragma once
// The profile editor: a logged-in member edits the fourteen texts of the profile other
// members see and uploads a photo of exactly 200 x 250 pixels, which the club then confirms
// as the member's own.
#include "common/GameDialog.h"
#include "platform/JpegPicture.h"

#include <QByteArray>
#include <array>
#include <functional>

class AccountService;
class ImageBox;
class PillButton;
class QLabel;
class QLineEdit;
struct ClubSession;

constexpr int ProfilePhotoWidth = 200;
constexpr int ProfilePhotoHeight = 250;

// The chosen photo file: its bytes when it is a JPEG of exactly 200 x 250 pixels and at most
// LargestPhotoBytes long, decoded into picture; nothing otherwise.
std::optional<QByteArray> loadProfilePhoto(const QString& path, JpegPicture& picture);

class ProfileEditor : public GameDialog {
    Q_OBJECT
public:
    ProfileEditor(ClubSession& session, AccountService& accounts, QWidget* parent = nullptr);

    // The fields in the window's order: Name1, Name2, About, Telephone, EMailO, WebSite,
    // Skype, OK, VK, Telegram, FaceBook, Twitter, Instagramm, YouTube.
    std::array<QLineEdit*, 14> fieldEdits{};
    std::array<ImageBox*, 14> fieldIcons{};
    ImageBox* photoBox = nullptr;
    QLabel* noticeLabel = nullptr;
    PillButton* updateInfoButton = nullptr;
    PillButton* uploadPhotoButton = nullptr;
    PillButton* closeButton = nullptr;

    // The photo file dialog; tests replace it.
    std::function<QString()> choosePhotoFile;

    void onShow() override;
    void onUpdateInfoClick();
    void onPhotoBoxClick();
    void onUploadPhotoClick();

private:
    void drawPhoto(const QImage& photo);

    ClubSession& session_;
    AccountService& accounts_;
    QString chosenFile_;
    bool firstShow_ = true;
};
