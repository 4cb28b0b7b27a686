#include "club/ProfileEditor.h"

#include "club/AccountService.h"
#include "club/AnsiText.h"
#include "club/ClubPictures.h"
#include "club/ClubSession.h"
#include "club/ClubTexts.h"
#include "common/NoticeWindow.h"
#include "common/PillButton.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace MoxOnline;

namespace {

struct FieldLook {
    const char* icon;
    int maxLength;
    TextPair hint;
};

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

std::array<std::string*, 14> profileFields(Info14& i)
{
    return {&i.name1, &i.name2, &i.about, &i.telephone, &i.eMailO, &i.webSite, &i.skype,
            &i.ok,    &i.vk,    &i.telegram, &i.faceBook, &i.twitter, &i.instagramm, &i.youTube};
}

void styleButton(PillButton* button, bool greyWhenDisabled)
{
    applyGameButtonLook(button, 16);
    button->setGreyWhenDisabled(greyWhenDisabled);
}

} // namespace

std::optional<QByteArray> loadProfilePhoto(const QString& path, JpegPicture& picture)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestPhotoBytes)
        return std::nullopt;
    const QByteArray bytes = file.read(LargestPhotoBytes + 1);
    JpegPicture candidate;
    candidate.setSizeLimit(ProfilePhotoWidth, ProfilePhotoHeight);
    if (bytes.size() > LargestPhotoBytes || !candidate.loadFromBytes(bytes) || candidate.width() != ProfilePhotoWidth
        || candidate.height() != ProfilePhotoHeight)
        return std::nullopt;
    picture = candidate;
    return bytes;
}

ProfileEditor::ProfileEditor(ClubSession& session, AccountService& accounts, QWidget* parent)
    : GameDialog(parent, nullptr), session_(session), accounts_(accounts)
{
    setFixedSize(745, 450);
    Font editFont;
    editFont.name = QStringLiteral("Comic Sans MS");
    editFont.height = 16;
    editFont.bold = true;
    editFont.italic = true;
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
    choosePhotoFile = [this] {
        return openFileDialog(this, Tx(tp::club::RefreshPhoto), QStringLiteral("JPEG (*.jpg *.jpeg)"));
    };
    for (QLineEdit* edit : fieldEdits)
        connect(edit, &QLineEdit::textChanged, this, [this] { updateInfoButton->setEnabled(true); });
    connect(updateInfoButton, &QPushButton::clicked, this, &ProfileEditor::onUpdateInfoClick);
    connect(uploadPhotoButton, &QPushButton::clicked, this, &ProfileEditor::onUploadPhotoClick);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(photoBox, &ImageBox::clicked, this, &ProfileEditor::onPhotoBoxClick);
}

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
    const auto texts = profileFields(session_.CurUser.info);
    for (std::size_t i = 0; i < 14; ++i) {
        Canvas& canvas = fieldIcons[i]->canvas();
        canvas.brush = Brush{fromQColor(palette().color(QPalette::Button)), BrushStyle::Solid};
        canvas.fillRect(Rect{0, 0, 32, 32});
        canvas.draw(0, 0, clubPicture(QString::fromLatin1(ProfileFields[i].icon)));
        fieldIcons[i]->update();
        fieldEdits[i]->setToolTip(Tx(ProfileFields[i].hint));
        fieldEdits[i]->setText(fromAnsi(*texts[i]));
    }
    drawPhoto(session_.ownPhotoLoaded ? session_.ownPhoto.image()
                                      : clubPicture(session_.CurUser.sex == "M" ? QStringLiteral("GAcNoM")
                                                                                : QStringLiteral("GAcNoF")));
    updateInfoButton->setEnabled(false);
    uploadPhotoButton->setEnabled(false);
}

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
    Info14 info;
    const auto fields = profileFields(info);
    for (std::size_t i = 0; i < 14; ++i)
        *fields[i] = typedToAnsi(fieldEdits[i]->text());
    info = cleanProfile(info);
    if (!accounts_.SaveInfo(session_.CurUser.nick, session_.CurUser.pw, info))
        return;
    updateInfoButton->setEnabled(false);
    session_.CurUser.info = accounts_.ReadInfo(session_.CurUser.nick);
}

void ProfileEditor::onPhotoBoxClick()
{
    const QString path = choosePhotoFile ? choosePhotoFile() : QString();
    if (path.isEmpty())
        return;
    JpegPicture picture;
    if (!loadProfilePhoto(path, picture)) {
        ShowNotice(Tx(tp::club::PhotoRefused));
        return;
    }
    chosenFile_ = path;
    drawPhoto(picture.image());
    uploadPhotoButton->setEnabled(true);
}

void ProfileEditor::onUploadPhotoClick()
{
    JpegPicture picture;
    const auto bytes = loadProfilePhoto(chosenFile_, picture);
    const bool uploaded = bytes && accounts_.UploadPhoto(session_.CurUser.nick, *bytes)
                          && accounts_.ConfirmPhoto(session_.CurUser.nick, session_.CurUser.pw);
    if (!uploaded) {
        ShowNotice(Tx(tp::club::UploadFailed));
        return;
    }
    session_.ownPhotoLoaded = accounts_.LoadPhoto(session_.CurUser.nick, session_.ownPhoto);
    if (session_.ownPhotoLoaded)
        drawPhoto(session_.ownPhoto.image());
    uploadPhotoButton->setEnabled(false);
}
