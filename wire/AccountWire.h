#pragma once
// The club calls on the wire: the fields each call sends, in their order, and the reader of
// each answer. Pure: the request frame posts the fields and hands the answer text back.
// Calls that touch a member's own data carry the password (pw) as well as the nick.
#include "wire/AccountRecords.h"
#include "wire/FormEncoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MoxOnline {

using Fields = std::vector<FormField>;

// How a call's body is built.
enum class BodyKind { FieldList, Prepared };

// ----- Requests -----
Fields createAccountFields(const ZorUser& user);                      // prepared
Fields loginFields(const std::string& nick, const std::string& pw);   // list
Fields readTop10Fields();                                              // list
Fields readRatingPlaceFields(double rating);                           // prepared
Fields readMembersCountFields();                                       // prepared
Fields readGameFields(const std::string& nick, const std::string& pw);     // list
Fields readGameBestFields(const std::string& nick, const std::string& pw); // list
Fields saveGameFields(const std::string& nick, const std::string& pw, const ZorGame& game); // prepared
Fields readZorsFields(const std::string& nick, const std::string& pw);     // list
Fields saveZorsFields(const std::string& nick, const std::string& pw, std::int32_t amount); // prepared
// transferId: the game's id of the transfer, sent after the other fields when not empty.
Fields transferZorsFields(const std::string& nick, const std::string& pw, const std::string& toNick,
                          std::int32_t amount, const std::string& transferId = {});          // prepared
Fields readInfoFields(const std::string& nick);                                               // list
Fields saveInfoFields(const std::string& nick, const std::string& pw, const Info14& info);  // prepared
// digest: SHA-256 of the uploaded bytes in 64 lowercase hex digits, after the other fields.
Fields confirmPhotoFields(const std::string& nick, const std::string& pw, const std::string& digest); // prepared

// ----- Answers -----

// CreateAccount: 0 created ("ok"), 1 the nick is taken ("is", also beside "ok"), 2 anything else.
int readCreateAccountAnswer(std::string_view answer);

// What a record call read: the record (defaults where nothing was read) and whether the call
// succeeded. A failure part-way leaves the fields read before it filled.
template <class Record>
struct Reading {
    Record record;
    bool ok = false;
};

// LoginAccount: a refusal fails; otherwise the record's space tokens 1 to 12 fill town,
// country name, code, sex (first character of a non-empty token), e-mail, date, R01-R03 and
// R04-R06 (integers; one that is not fails). Nick and pw come from the inputs.
Reading<ZorUser> readLoginAnswer(std::string_view answer, const std::string& nick, const std::string& pw);
// The record a login starts from: the inputs and the defaults, as a failed login leaves it.
ZorUser loginDefaults(const std::string& nick, const std::string& pw);

// ReadTop10: up to ten records of place, nick, town, country name, country code, sex, rating;
// a fifth token (the code) replaces the fourth as the row's country. Rows without a record
// keep their defaults.
Reading<Top10Table> readTop10Answer(std::string_view answer);

// ReadGame: Kon, best4..best8, rating, R1, R2. ReadGameBest: Kon, best4, rating, Sessions,
// KonL, Score, R1, R2. An answer without a record (a refusal, or a page that some proxy or
// portal put in the service's place) fails: a record of zeros would pass for the member's own.
Reading<ZorGame> readGameAnswer(std::string_view answer);
Reading<ZorGame> readGameBestAnswer(std::string_view answer);

// ReadZors: the balance, unless refused.
std::optional<std::int32_t> readZorsAnswer(std::string_view answer);

// ReadInfo: the fourteen texts at "~"; empty texts when refused or without a record.
Info14 readInfoAnswer(std::string_view answer);

// SaveGame, SaveZors, SaveInfo, ConfirmPhoto: accepted when "ok" stands in the answer and it
// is no refusal.
bool readSaveAnswer(std::string_view answer);

// What became of a transfer of Zors. NoConnect: no answer at all (never read from an answer).
enum class TransferOutcome { Done, NoFunds, NoMember, Refused, NoConnect };
TransferOutcome readTransferAnswer(std::string_view answer);

// A profile text made fit to be stored: every "$" and "~" (the answers' separators) becomes a
// blank, and every control character is dropped.
std::string cleanProfileText(std::string_view text);
Info14 cleanProfile(const Info14& info);

} // namespace MoxOnline
