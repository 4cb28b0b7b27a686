#pragma once
// The profile editor: a logged-in member edits the fourteen texts of the profile other
// members see and uploads a photo of exactly 200 x 250 pixels, which the club then confirms
// as the member's own. The save and the upload run on the editor's own workers: the window
// stays responsive, Esc cancels the wait and closing the editor ends the calls.
#include "club/ClubLine.h"
#include "common/GameDialog.h"
#include "platform/BackgroundWork.h"
#include "platform/JpegPicture.h"

#include <QByteArray>
#include <array>
#include <functional>

class ImageBox;
class PillButton;
class QLabel;
class QLineEdit;
class ClubSession;

constexpr int ProfilePhotoWidth = 200;
constexpr int ProfilePhotoHeight = 250;

// The chosen photo file: its bytes when it is a JPEG of exactly 200 x 250 pixels and at most
// LargestPhotoBytes long, decoded into picture; nothing otherwise.
std::optional<QByteArray> loadProfilePhoto(const QString& path, JpegPicture& picture);

class ProfileEditor : public GameDialog {
    Q_OBJECT
public:
    // session must outlive the editor.
    ProfileEditor(ClubSession& session, const ClubAddresses& addresses, QWidget* parent = nullptr);
    ~ProfileEditor() override;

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

    // Whether the editor waits for the club (a save or an upload).
    bool waiting() const { return waiting_; }
    // Handles events until no call of the editor is under way or ms have passed; true when
    // none is. For tests.
    bool waitForClub(int ms);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

private:
    void drawPhoto(const QImage& photo);
    void applyEnabling();
    void startWaiting();
    void endWaiting();
    // fn(accounts) on a worker; then done(result) here, unless the editor has closed or the
    // wait has been cancelled by then.
    template <class Result>
    void ask(std::function<Result(AccountService&)> fn, std::function<void(Result)> done)
    {
        club_.call<Result>(this, std::move(fn), [this, round = waitRound_, done = std::move(done)](Result result) {
            if (!closed_ && round == waitRound_)
                done(std::move(result));
        });
    }

    ClubSession& session_;
    BackgroundWork work_;
    ClubLine club_;
    QString chosenFile_;
    bool firstShow_ = true;
    bool infoEdited_ = false;  // a text changed since the last save
    bool photoChosen_ = false; // a photo waits for its upload
    bool waiting_ = false;
    int waitRound_ = 0;
    bool closed_ = false;
};
