/*
 * Builds and runs the profile window: fourteen single-line edits in two columns of seven, each
 * with an icon, plus a clickable photo box, a notice line and three stacked buttons. onShow fills
 * the edits from the session's member info, but only on the first showing. Typing marks the info
 * as edited, and clicking the photo box checks a chosen JPEG and marks it for upload. Saving and
 * uploading both go through ask, which runs the service call on a worker and applies the answer on
 * the window's thread. startWaiting and endWaiting bracket each call, and applyEnabling decides
 * which buttons may be pressed from infoEdited_, photoChosen_ and waiting_.
 */
#include "club/ProfileEditor.h"

#include "club/AccountService.h"
#include "club/AnsiText.h"
#include "club/ClubPictures.h"
#include "club/ClubReads.h"
#include "club/ClubSession.h"
#include "club/ClubTexts.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace MoxOnline;

namespace {

// One row of the table below: the name of the picture drawn beside an edit, the edit's character
// limit, and the tooltip text pair given to Tx.
struct FieldLook {
    const char* icon;
    int maxLength;
    TextPair hint;
};

// Kept in step with profileFields and fieldEdits: entry i describes the edit that shows and saves
// *profileFields(info)[i], so reordering one of the three without the others mixes the fields up.
const FieldLook ProfileFields[14] = {
    {"GAcName1", 20, {"Your name", "Ваше имя"}},
    {"GAcName2", 20, {"Your last name", "Ваша Фамилия"}},
    {"GAcAbout", 50, {"Brief information about you", "Краткая информация о Вас"}},
    {"GAcTelephone", 20, {"Your phone number", "Ваш телефон"}},
    {"GAcEMail", 50, {"Your e-mail", "Ваш E-Mail"}},
    {"GAcWebSite", 50, {"Your web site", "Ваш Web Site"}},
    {"GAcSkype", 50, {"Your skype", "Ваш Skype"}},
    {"GAcOK", 50, {"Your OK", "Ваш страничка в одноклассниках"}},
    {"GAcVK", 50, {"Your VK", "Ваш страничка в контакте"}},
    {"GAcTelegram", 50, {"Your Telegram", "Ваш Telegram"}},
    {"GAcFaceBook", 60, {"Your Facebook", "Ваш страничка в FaceBook`е"}},
    {"GAcTwitter", 50, {"Your Twitter", "Ваш Twitter"}},
    {"GAcInstagramm", 50, {"Your Instagramm", "Ваш Instagramm"}},
    {"GAcYouTube", 50, {"Your YouTube", "Ваш канал на YouTube"}},
};

// Pointers into the given Info14, in the window's order, valid only while i lives; they let onShow
// read and onUpdateInfoClick write the same fields with one loop index.
std::array<std::string*, 14> profileFields(Info14& i)
{
    return {&i.name1, &i.name2, &i.about, &i.telephone, &i.eMailO, &i.webSite, &i.skype,
            &i.ok,    &i.vk,    &i.telegram, &i.faceBook, &i.twitter, &i.instagramm, &i.youTube};
}

// All three buttons get the game look at size 16; only the close button is passed false for
// greying when disabled.
void styleButton(PillButton* button, bool greyWhenDisabled)
{
    applyGameButtonLook(button, 16);
    button->setGreyWhenDisabled(greyWhenDisabled);
}

} // namespace

// Refuses the file before reading when its size already exceeds LargestPhotoBytes, then reads at
// most one byte past the limit, so a file that grew after the size check still fails the second
// size test.
std::optional<QByteArray> loadProfilePhoto(const QString& path, JpegPicture& picture)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestPhotoBytes)
        return std::nullopt;
    const QByteArray bytes = file.read(LargestPhotoBytes + 1);
    JpegPicture candidate;
    // Any decoded size other than exactly ProfilePhotoWidth by ProfilePhotoHeight is refused; for
    // example, 200 x 249 fails.
    candidate.setSizeLimit(ProfilePhotoWidth, ProfilePhotoHeight);
    if (bytes.size() > LargestPhotoBytes || !candidate.loadFromBytes(bytes) || candidate.width() != ProfilePhotoWidth
        || candidate.height() != ProfilePhotoHeight)
        return std::nullopt;
    // picture is written only on success; on any failure the caller's picture keeps its earlier
    // contents.
    picture = candidate;
    return bytes;
}

// club_ is constructed from work_, which the class declares before it, so work_ already exists
// when club_ is built.
ProfileEditor::ProfileEditor(ClubSession& session, const ClubAddresses& addresses, QWidget* parent)
    : GameDialog(parent, nullptr), session_(session), club_(MoxOnline::ServiceLine(work_, addresses.clientTag), addresses)
{
    setFixedSize(745, 450);
    Font editFont = gameFont(16, true);
    editFont.italic = true;
    // Entries 0 to 6 go in the left column and 7 to 13 in the right, 35 pixels apart from y = 5;
    // e.g. i = 9 gives column 1 and top 5 + 35 * 2 = 75, with the icon at x 255 and the edit at x
    // 290.
    for (int i = 0; i < 14; ++i) {
        const int column = i < 7 ? 0 : 1;
        const int top = 5 + 35 * (i % 7);
        fieldIcons[std::size_t(i)] = new ImageBox(this);
        fieldIcons[std::size_t(i)]->setGeometry(column ? 255 : 5, top, 32, 32);
        auto* edit = new QLineEdit(this);
        edit->setGeometry(column ? 290 : 40, top, 200, 32);
        edit->setMaxLength(ProfileFields[i].maxLength);
        edit->setFont(makeQFont(editFont));
        fieldEdits[std::size_t(i)] = edit;
    }
    photoBox = new ImageBox(this);
    photoBox->setGeometry(500, 5, 240, 290);
    photoBox->setCursor(Qt::PointingHandCursor);
    noticeLabel = new QLabel(this);
    noticeLabel->setGeometry(5, 255, 485, 40);
    noticeLabel->setAlignment(Qt::AlignCenter);
    noticeLabel->setWordWrap(true);
    Font labelFont = editFont;
    labelFont.height = 13;
    noticeLabel->setFont(makeQFont(labelFont));
    updateInfoButton = new PillButton(this);
    uploadPhotoButton = new PillButton(this);
    closeButton = new PillButton(this);
    styleButton(updateInfoButton, true);
    styleButton(uploadPhotoButton, true);
    styleButton(closeButton, false);
    updateInfoButton->setGeometry(5, 305, 735, 45);
    uploadPhotoButton->setGeometry(5, 350, 735, 45);
    closeButton->setGeometry(5, 395, 735, 45);
    // A member rather than a direct call so tests can replace the dialog; onPhotoBoxClick treats
    // an empty path as a cancel.
    choosePhotoFile = [this] {
        return openFileDialog(this, Tx(tp::club::RefreshPhoto), QStringLiteral("JPEG (*.jpg *.jpeg)"));
    };
    // Every text change sets infoEdited_, including those onShow makes while filling the edits;
    // onShow clears the flag again afterwards.
    for (QLineEdit* edit : fieldEdits)
        connect(edit, &QLineEdit::textChanged, this, [this] {
            infoEdited_ = true;
            applyEnabling();
        });
    connect(updateInfoButton, &QPushButton::clicked, this, &ProfileEditor::onUpdateInfoClick);
    connect(uploadPhotoButton, &QPushButton::clicked, this, &ProfileEditor::onUploadPhotoClick);
    // Closing goes through accept and so through done, which ends any call still under way.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(photoBox, &ImageBox::clicked, this, &ProfileEditor::onPhotoBoxClick);
}

// The session's data is loaded once only; later showings keep whatever the member has typed since.
void ProfileEditor::onShow()
{
    if (!firstShow_)
        return;
    firstShow_ = false;
    setWindowTitle(Tx(tp::club::MyAccount));
    noticeLabel->setText(Tx(tp::club::ProfileNotice));
    uploadPhotoButton->setText(Tx(tp::club::RefreshPhoto));
    updateInfoButton->setText(Tx(tp::club::UpdateInfo));
    closeButton->setText(QString::fromUtf8(tl::club::Close));
    const auto texts = profileFields(session_.member.info);
    for (std::size_t i = 0; i < 14; ++i) {
        Canvas& canvas = fieldIcons[i]->canvas();
        // Each icon box is filled with the palette's button colour before its picture is drawn on
        // top.
        canvas.brush = Brush{fromQColor(palette().color(QPalette::Button)), BrushStyle::Solid};
        canvas.fillRect(Rect{0, 0, 32, 32});
        canvas.draw(0, 0, clubPicture(QString::fromLatin1(ProfileFields[i].icon)));
        fieldIcons[i]->update();
        fieldEdits[i]->setToolTip(Tx(ProfileFields[i].hint));
        // The stored texts are in ANSI form; onUpdateInfoClick converts the edits back with
        // typedToAnsi.
        fieldEdits[i]->setText(fromAnsi(*texts[i]));
    }
    // Without a loaded own photo, a placeholder is shown: sex "M" picks one picture, and any other
    // value picks the other.
    drawPhoto(session_.ownPhotoLoaded ? session_.ownPhoto.image()
                                      : clubPicture(session_.member.sex == "M" ? QStringLiteral("GAcNoM")
                                                                                : QStringLiteral("GAcNoF")));
    // Clears the edited flag that the setText calls above have just set.
    infoEdited_ = photoChosen_ = false;
    applyEnabling();
}

ProfileEditor::~ProfileEditor() = default;

bool ProfileEditor::waitForClub(int ms)
{
    return work_.waitForIdle(ms);
}

void ProfileEditor::done(int result)
{
    closed_ = true;
    work_.abortAll();
    GameDialog::done(result);
}

void ProfileEditor::keyPressEvent(QKeyEvent* e)
{
    // Esc during a wait bumps waitRound_, so the pending answer, which was captured with the old
    // round, fails ask's round check. Otherwise GameDialog handles the key.
    if (e->key() == Qt::Key_Escape && waiting_) {
        // The save or upload runs on to its end on its worker; its answer is dropped, and the
        // club window reads the profile back at its next opening.
        ++waitRound_;
        endWaiting();
        // Must follow endWaiting, which would otherwise leave ProfileNotice showing.
        noticeLabel->setText(Tx(tp::club::OutcomeUnknown));
        e->accept();
        return;
    }
    GameDialog::keyPressEvent(e);
}

// A button is enabled only when it has something to send and no call is waiting.
void ProfileEditor::applyEnabling()
{
    updateInfoButton->setEnabled(infoEdited_ && !waiting_);
    uploadPhotoButton->setEnabled(photoChosen_ && !waiting_);
}

void ProfileEditor::startWaiting()
{
    waiting_ = true;
    noticeLabel->setText(Tx(tp::club::Waiting));
    applyEnabling();
}

void ProfileEditor::endWaiting()
{
    waiting_ = false;
    noticeLabel->setText(Tx(tp::club::ProfileNotice));
    applyEnabling();
}

// The photo goes 20 pixels in from the corner and the frame picture is drawn over it, so the frame
// must come last.
void ProfileEditor::drawPhoto(const QImage& photo)
{
    Canvas& canvas = photoBox->canvas();
    canvas.brush = Brush{fromQColor(palette().color(QPalette::Window)), BrushStyle::Solid};
    canvas.fillRect(Rect{0, 0, photoBox->width(), photoBox->height()});
    canvas.draw(20, 20, photo);
    canvas.draw(0, 0, clubPicture(QStringLiteral("GAcFrame")));
    photoBox->update();
}

void ProfileEditor::onUpdateInfoClick()
{
    // The info is built entirely from the edits; cleanProfile then adjusts it before it is sent.
    Info14 info;
    const auto fields = profileFields(info);
    for (std::size_t i = 0; i < 14; ++i)
        *fields[i] = typedToAnsi(fieldEdits[i]->text());
    info = cleanProfile(info);
    startWaiting();
    // The worker saves first and reads the info back only on success, so the session takes the
    // club's copy rather than what was typed.
    ask<std::optional<Info14>>(
        [nick = session_.member.nick, pw = session_.member.pw, info](AccountService& accounts) {
            return accounts.SaveInfo(nick, pw, info) ? std::optional(accounts.ReadInfo(nick)) : std::nullopt;
        },
        [this](std::optional<Info14> saved) {
            // On failure infoEdited_ stays true, so the button stays enabled for another try.
            if (saved) {
                infoEdited_ = false;
                session_.member.info = *saved;
            }
            // endWaiting restores ProfileNotice, so the failure text has to be set after it.
            endWaiting();
            if (!saved)
                noticeLabel->setText(Tx(tp::club::InfoNotSaved));
        });
}

void ProfileEditor::onPhotoBoxClick()
{
    const QString path = choosePhotoFile ? choosePhotoFile() : QString();
    if (path.isEmpty())
        return;
    JpegPicture picture;
    // A refused file leaves chosenFile_ and any photo chosen earlier as they were.
    if (!loadProfilePhoto(path, picture)) {
        ShowNotice(Tx(tp::club::PhotoRefused));
        return;
    }
    chosenFile_ = path;
    drawPhoto(picture.image());
    photoChosen_ = true;
    applyEnabling();
}

// The file is read and checked again, since it may have changed since it was picked; the bytes
// sent come from this fresh read.
void ProfileEditor::onUploadPhotoClick()
{
    JpegPicture picture;
    const auto bytes = loadProfilePhoto(chosenFile_, picture);
    if (!bytes) {
        ShowNotice(Tx(tp::club::UploadFailed));
        return;
    }
    // The upload, the club's confirmation, then the photo as the club now gives it.
    struct Upload {
        bool uploaded = false;
        PhotoReading photo;
    };
    startWaiting();
    ask<Upload>(
        [nick = session_.member.nick, pw = session_.member.pw, bytes = *bytes](AccountService& accounts) {
            Upload upload;
            // ConfirmPhoto runs only after a successful upload, and the photo is read back only
            // when both succeed.
            upload.uploaded = accounts.UploadPhoto(nick, bytes) && accounts.ConfirmPhoto(nick, pw);
            if (upload.uploaded)
                upload.photo = readPhoto(accounts, nick);
            return upload;
        },
        [this](Upload upload) {
            endWaiting();
            if (!upload.uploaded) {
                ShowNotice(Tx(tp::club::UploadFailed));
                return;
            }
            // When the read-back photo did not load, the box keeps showing the chosen picture.
            session_.ownPhoto = upload.photo.picture;
            session_.ownPhotoLoaded = upload.photo.loaded;
            if (session_.ownPhotoLoaded)
                drawPhoto(session_.ownPhoto.image());
            // Cleared only on success; a failed upload leaves photoChosen_ set, so the member can
            // retry.
            photoChosen_ = false;
            applyEnabling();
        });
}
