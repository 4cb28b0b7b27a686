#pragma once
// The club's account calls: each posts to the club address and reads its answer; none shows
// anything to the player. Also the photos: download by HTTP GET (a client of their own with
// the service client's time-outs) and upload by FTP, confirmed with the member's password.
// Every call blocks its thread: the windows make an AccountService per piece of work on a
// worker (club/ClubLine.h) and never call it on theirs.
#include "wire/AccountWire.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class AbortSignal;
class HttpClient;
class JpegPicture;

// Where the club lives. Hidden values are revealed just before each use.
struct ClubAddresses {
    QString clientTag;                         // User-Agent of every club call
    std::function<std::string()> clubAddress;  // the club address in plain form, asked per call
    std::string photoFolder;                   // hidden (PasswordKey): photos by HTTP GET
    std::string photoHost;                     // hidden (PasswordKey): the FTP upload server
    int photoPort = 8621;
    std::string photoUser;                     // hidden (PasswordKey)
    std::string photoUploadFolder;             // hidden (PasswordKey)
    std::string photoPassword;                 // hidden (PasswordKey)
    std::string paymentPage;                   // hidden (PathKey): the Zors refill page
};

// The largest photo taken from the photo folder or a file: the upload server's limit.
constexpr qint64 LargestPhotoBytes = 1024 * 1024;

// The refill page with "100" appended; empty when none is set.
QString paymentAddress(const ClubAddresses& addresses);

class AccountService {
public:
    // http must outlive the service; abort, when given, ends the photo transfers too.
    AccountService(HttpClient& http, ClubAddresses addresses, std::shared_ptr<AbortSignal> abort = {});

    // 0 created, 1 the nick is taken, 2 refused or failed.
    int CreateAccount(const MoxOnline::ZorUser& user);
    // The record (the inputs and defaults on failure) and whether the login succeeded.
    MoxOnline::Reading<MoxOnline::ZorUser> LoginAccount(const std::string& nick, const std::string& pw);
    MoxOnline::Reading<MoxOnline::Top10Table> ReadTop10();
    // The place of a rating in the club; -1 on failure.
    int ReadRatingPlace(double rating);
    // The number of members; -1 on failure.
    int ReadMembersCount();
    MoxOnline::Reading<MoxOnline::ZorGame> ReadGame(const std::string& nick, const std::string& pw);
    MoxOnline::Reading<MoxOnline::ZorGame> ReadGameBest(const std::string& nick, const std::string& pw);
    // played: the fields of the game behind the save (its deal ticket, and with a result its
    // moves), sent after the design's fields.
    bool SaveGame(const std::string& nick, const std::string& pw, const MoxOnline::ZorGame& game,
                  const MoxOnline::Fields& played = {});
    std::optional<std::int32_t> ReadZors(const std::string& nick, const std::string& pw);
    // The reward of a rated game: the service pays it once, after the game's result was saved.
    bool SaveZors(const std::string& nick, const std::string& pw, std::int32_t amount);
    // One transaction: the sender's password is checked and nothing moves without the funds.
    // A transfer under a transferId is made once: the same call again moves nothing.
    MoxOnline::TransferOutcome TransferZors(const std::string& nick, const std::string& pw, const std::string& toNick,
                                std::int32_t amount, const std::string& transferId = {});
    // The profile; empty texts when refused or unanswered.
    MoxOnline::Info14 ReadInfo(const std::string& nick);
    bool SaveInfo(const std::string& nick, const std::string& pw, const MoxOnline::Info14& info);
    // Makes the photo just uploaded (by UploadPhoto) the member's own: the service confirms
    // only the upload whose digest this call carries, so that no upload of someone else under
    // the member's nick becomes the member's photo. False when nothing was uploaded.
    bool ConfirmPhoto(const std::string& nick, const std::string& pw);

    // Downloads the member's photo into picture; false (and picture empty) when there is none
    // or it is no JPEG of at most LargestPhotoBytes and exactly 200 x 250 pixels.
    bool LoadPhoto(const std::string& nick, JpegPicture& picture);
    // Stores the JPEG bytes as "<nick>.jpg" on the upload server in passive mode.
    bool UploadPhoto(const std::string& nick, const QByteArray& jpegBytes);

    const ClubAddresses& addresses() const { return addresses_; }

    // The last club call or photo download got no answer at all (no connection, a time-out;
    // for a club call an error status too): a window that reads several things in a row stops
    // there instead of waiting once more for each of them.
    bool lastCallUnanswered() const { return lastCallUnanswered_; }

private:
    // A read or a save: a save waits for its answer with the save time-outs.
    enum class CallKind { Read, Save };
    std::optional<std::string> call(const MoxOnline::Fields& fields, MoxOnline::BodyKind kind,
                                    CallKind callKind = CallKind::Read);

    HttpClient& http_;
    ClubAddresses addresses_;
    std::shared_ptr<AbortSignal> abort_;
    bool lastCallUnanswered_ = false;
    std::string uploadedDigest_; // of the last photo UploadPhoto stored, in hex
};
