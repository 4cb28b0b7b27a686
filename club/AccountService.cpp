/*
 * Turns each account operation into one blocking club call. A wire builder makes the fields, and
 * call() posts them through a RequestFrame after setting read or save time-outs on the shared
 * HttpClient. A reader then turns the answer into the result, and a fixed failure value stands in
 * when nothing came back. call() and LoadPhoto both record whether the last exchange went
 * unanswered. Photos take their own paths: LoadPhoto fetches by HTTP GET with a separate client,
 * and UploadPhoto stores by FTP and keeps the SHA-256 digest of the stored bytes; ConfirmPhoto
 * sends that digest, so it needs a successful UploadPhoto on the same service first.
 */
#include "club/AccountService.h"

#include "wire/HiddenStrings.h"
#include "wire/AnswerShapes.h"
#include "wire/Cp1251.h"
#include "online/RequestFrame.h"
#include "club/ClubTabPainting.h"
#include "platform/Http.h"
#include "platform/JpegPicture.h"
#include "platform/TextCodec.h"

#include <QCryptographicHash>
#include <QUrl>

using namespace MoxOnline;

namespace {

// The upload of a photo of at most LargestPhotoBytes, connection included.
constexpr int PhotoUploadTimeoutMs = 30000;

std::string revealed(const std::string& hidden, std::uint16_t key)
{
    // Hidden values stay hidden in ClubAddresses and are revealed only here, just before use; each
    // caller passes the key the header lists for that field.
    return Hidden::RevealString(hidden, key);
}

// A nick that can name a file: not empty, no folder separator and no control character.
bool isFileNick(const std::string& nick)
{
    // Empty, "." and ".." are refused outright; every other nick is checked byte by byte below.
    if (nick.empty() || nick == "." || nick == "..")
        return false;
    // A slash or backslash would reach another folder, and bytes below 0x20 are control
    // characters. Bytes from 0x80 up, the Windows-1251 letters, pass because the cast makes them
    // unsigned.
    for (const char ch : nick)
        if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20)
            return false;
    return true;
}

} // namespace

AccountService::AccountService(HttpClient& http, ClubAddresses addresses, std::shared_ptr<AbortSignal> abort)
    : http_(http), addresses_(std::move(addresses)), abort_(std::move(abort))
{
}

std::optional<std::string> AccountService::call(const Fields& fields, BodyKind kind, CallKind callKind)
{
    // The address is asked for on every call, so a change made elsewhere takes effect at the next
    // call; with no provider set, the post goes to an empty address.
    const QString address = QString::fromStdString(addresses_.clubAddress ? addresses_.clubAddress() : std::string());
    const bool save = callKind == CallKind::Save;
    // Both time-outs are set again before every call, so a save's longer limits never carry over
    // into the next read.
    http_.readTimeoutMs = save ? SaveReadTimeoutMs : ServiceFirstReadTimeoutMs;
    http_.totalTimeoutMs = save ? SaveCallDeadlineMs : ServiceCallDeadlineMs;
    RequestFrame frame(http_, addresses_.clientTag);
    // A FieldList body goes through postFieldList and any other kind through postPreparedBody;
    // each public method picks the kind its call needs.
    auto answer = kind == BodyKind::FieldList ? frame.postFieldList(address, fields) : frame.postPreparedBody(address, fields);
    // An empty optional counts as unanswered; the value stays until the next call or photo
    // download overwrites it.
    lastCallUnanswered_ = !answer;
    return answer;
}

int AccountService::CreateAccount(const ZorUser& user)
{
    const auto answer = call(createAccountFields(user), BodyKind::Prepared, CallKind::Save);
    // No answer maps to 2, the same code as a refusal; only lastCallUnanswered() tells the two
    // apart.
    return answer ? readCreateAccountAnswer(*answer) : 2;
}

Reading<ZorUser> AccountService::LoginAccount(const std::string& nick, const std::string& pw)
{
    const auto answer = call(loginFields(nick, pw), BodyKind::FieldList);
    // With no answer, the caller still gets a record built from the typed nick and password plus
    // defaults, marked as failed.
    if (!answer)
        return {loginDefaults(nick, pw), false};
    return readLoginAnswer(*answer, nick, pw);
}

Reading<Top10Table> AccountService::ReadTop10()
{
    const auto answer = call(readTop10Fields(), BodyKind::FieldList);
    return answer ? readTop10Answer(*answer) : Reading<Top10Table>{};
}

int AccountService::ReadRatingPlace(double rating)
{
    const auto answer = call(readRatingPlaceFields(rating), BodyKind::Prepared);
    // A missing answer and an unreadable number both give -1; ReadMembersCount below works the
    // same way.
    const auto place = answer ? readNumberAnswer(*answer) : std::nullopt;
    return place ? *place : -1;
}

int AccountService::ReadMembersCount()
{
    const auto answer = call(readMembersCountFields(), BodyKind::Prepared);
    const auto count = answer ? readNumberAnswer(*answer) : std::nullopt;
    return count ? *count : -1;
}

Reading<ZorGame> AccountService::ReadGame(const std::string& nick, const std::string& pw)
{
    const auto answer = call(readGameFields(nick, pw), BodyKind::FieldList);
    return answer ? readGameAnswer(*answer) : Reading<ZorGame>{};
}

Reading<ZorGame> AccountService::ReadGameBest(const std::string& nick, const std::string& pw)
{
    const auto answer = call(readGameBestFields(nick, pw), BodyKind::FieldList);
    return answer ? readGameBestAnswer(*answer) : Reading<ZorGame>{};
}

bool AccountService::SaveGame(const std::string& nick, const std::string& pw, const ZorGame& game,
                              const Fields& played)
{
    Fields fields = saveGameFields(nick, pw, game);
    // The played fields go after the design's own fields, in the order given.
    fields.insert(fields.end(), played.begin(), played.end());
    const auto answer = call(fields, BodyKind::Prepared, CallKind::Save);
    // True only when an answer came and its reader accepts it as a save.
    return answer && readSaveAnswer(*answer);
}

std::optional<std::int32_t> AccountService::ReadZors(const std::string& nick, const std::string& pw)
{
    const auto answer = call(readZorsFields(nick, pw), BodyKind::FieldList);
    return answer ? readZorsAnswer(*answer) : std::nullopt;
}

bool AccountService::SaveZors(const std::string& nick, const std::string& pw, std::int32_t amount)
{
    const auto answer = call(saveZorsFields(nick, pw, amount), BodyKind::Prepared, CallKind::Save);
    return answer && readSaveAnswer(*answer);
}

TransferOutcome AccountService::TransferZors(const std::string& nick, const std::string& pw, const std::string& toNick,
                                             std::int32_t amount, const std::string& transferId)
{
    const auto answer = call(transferZorsFields(nick, pw, toNick, amount, transferId), BodyKind::Prepared, CallKind::Save);
    // No answer is reported as NoConnect, kept apart from the outcomes the reader takes from an
    // answer.
    return answer ? readTransferAnswer(*answer) : TransferOutcome::NoConnect;
}

Info14 AccountService::ReadInfo(const std::string& nick)
{
    const auto answer = call(readInfoFields(nick), BodyKind::FieldList);
    return answer ? readInfoAnswer(*answer) : Info14{};
}

bool AccountService::SaveInfo(const std::string& nick, const std::string& pw, const Info14& info)
{
    const auto answer = call(saveInfoFields(nick, pw, cleanProfile(info)), BodyKind::Prepared, CallKind::Save);
    return answer && readSaveAnswer(*answer);
}

bool AccountService::ConfirmPhoto(const std::string& nick, const std::string& pw)
{
    // Without a digest from a successful UploadPhoto there is nothing to confirm, so no call is
    // made.
    if (uploadedDigest_.empty())
        return false;
    const auto answer = call(confirmPhotoFields(nick, pw, uploadedDigest_), BodyKind::Prepared, CallKind::Save);
    return answer && readSaveAnswer(*answer);
}

bool AccountService::LoadPhoto(const std::string& nick, JpegPicture& picture)
{
    // Emptied first, so that every false return below leaves the picture empty.
    picture = JpegPicture();
    const std::string folder = revealed(addresses_.photoFolder, Hidden::PasswordKey);
    // Reset first: the early return below makes no request and must not report the previous call
    // as unanswered.
    lastCallUnanswered_ = false;
    // Only an address isServiceAddress accepts is fetched, and the nick must be usable as a file
    // name.
    if (!isServiceAddress(QString::fromStdString(folder)) || !isFileNick(nick))
        return false;
    // The nick is decoded with fromAnsi and percent-encoded, so spaces and non-ASCII letters form
    // a valid path segment.
    const QByteArray name = QUrl::toPercentEncoding(fromAnsi(nick));
    // The photo folder's own client, with the service client's time-outs.
    HttpClient client(nullptr, abort_);
    client.connectTimeoutMs = ServiceConnectTimeoutMs;
    client.readTimeoutMs = ServiceFirstReadTimeoutMs;
    client.totalTimeoutMs = ServiceCallDeadlineMs;
    const HttpResult result = client.get(QString::fromStdString(folder) + QString::fromLatin1(name) + ".jpg");
    // Only status 0 counts as unanswered here; an HTTP error status does not stop a window's run
    // of reads.
    lastCallUnanswered_ = result.status == 0;
    // A body over LargestPhotoBytes is refused before any decoding is tried.
    if (!result.ok || result.body.size() > LargestPhotoBytes)
        return false;
    picture.setSizeLimit(PhotoWidth, PhotoHeight); // a larger one is not even decoded
    // The size must match exactly: a JPEG one row short decodes fine but is still rejected and
    // cleared.
    if (picture.loadFromBytes(result.body) && picture.width() == PhotoWidth && picture.height() == PhotoHeight)
        return true;
    // Clearing again drops a picture that decoded with the wrong size.
    picture = JpegPicture();
    return false;
}

bool AccountService::UploadPhoto(const std::string& nick, const QByteArray& jpegBytes)
{
    if (!isFileNick(nick) || jpegBytes.size() > LargestPhotoBytes)
        return false;
    const FtpResult result =
        ftpUpload(QString::fromStdString(revealed(addresses_.photoHost, Hidden::PasswordKey)), addresses_.photoPort,
                  QString::fromStdString(revealed(addresses_.photoUser, Hidden::PasswordKey)),
                  QString::fromStdString(revealed(addresses_.photoPassword, Hidden::PasswordKey)),
                  QString::fromStdString(revealed(addresses_.photoUploadFolder, Hidden::PasswordKey)),
                  fromAnsi(nick) + QStringLiteral(".jpg"), jpegBytes, PhotoUploadTimeoutMs, abort_);
    // The digest covers exactly the bytes stored. A failed upload clears it, so ConfirmPhoto
    // cannot confirm an earlier photo after a later failure.
    uploadedDigest_ = result.ok ? QCryptographicHash::hash(jpegBytes, QCryptographicHash::Sha256).toHex().toStdString()
                                : std::string();
    return result.ok;
}

QString paymentAddress(const ClubAddresses& addresses)
{
    const std::string page = revealed(addresses.paymentPage, Hidden::PathKey);
    // With no page set the result is empty rather than a bare "100".
    return page.empty() ? QString() : fromAnsi(page) + QStringLiteral("100");
}
