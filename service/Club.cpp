/*
 * Builds the club's dispatch table as a constant array, handed out by clubOperations as a span.
 * Each entry pairs a name and a test on the raw request fields with a body encoding and a handler
 * from ClubCalls.h. The saves, the transfer and the photo confirmation also name Pace::Waits and
 * Caller::Writer, and four reads name Pace::Quick. The label tests look for one field each; the
 * game tests tell calls apart by a marker, by whether a nick comes with it, and for the two public
 * reads by the marker being the only field.
 */
#include "service/Club.h"

#include "service/ClubCalls.h"

#include <array>

namespace MoxService {
namespace {

// Entries are tried in order, and a save carries anymxbest4 as well as nick. SaveGame must
// therefore stand before ReadGame, and ReadGame before ReadGameBest.
bool withNick(const RawFields& f, std::string_view marker)
{
    return has(f, "nick") && has(f, marker);
}

// Tried in this order: the label fields first, then the game fields with and without a nick.
constexpr std::array<Operation, 14> Operations = {{
    {"PhotoConfirm", [](const RawFields& f) { return has(f, "labelphotoconfirm"); }, BodyEncoding::Prepared,
     confirmPhoto, Pace::Waits, Caller::Writer},
    {"TransferZors", [](const RawFields& f) { return has(f, "labelzortransfer"); }, BodyEncoding::Prepared,
     transferZors, Pace::Waits, Caller::Writer},
    {"SaveZors", [](const RawFields& f) { return has(f, "labelzorsave"); }, BodyEncoding::Prepared, saveZors,
     Pace::Waits, Caller::Writer},
    {"ReadZors", [](const RawFields& f) { return has(f, "labelzorread"); }, BodyEncoding::FieldList, readZors},
    {"SaveInfo", [](const RawFields& f) { return has(f, "labelinfosave"); }, BodyEncoding::Prepared, saveInfo,
     Pace::Waits, Caller::Writer},
    {"ReadInfo", [](const RawFields& f) { return has(f, "labelinforead"); }, BodyEncoding::FieldList, readInfo, Pace::Quick},
    {"LoginAccount", [](const RawFields& f) { return has(f, "label0"); }, BodyEncoding::FieldList, loginAccount},
    {"ReadMembersCount", [](const RawFields& f) { return has(f, "label1"); }, BodyEncoding::Prepared,
     readMembersCount, Pace::Quick},
    {"CreateAccount", [](const RawFields& f) { return has(f, "dater"); }, BodyEncoding::Prepared, createAccount},
    {"SaveGame", [](const RawFields& f) { return withNick(f, "anymxkon"); }, BodyEncoding::Prepared, saveGame,
     Pace::Waits, Caller::Writer},
    {"ReadGame", [](const RawFields& f) { return withNick(f, "anymxbest4"); }, BodyEncoding::FieldList,
     readGame},
    {"ReadGameBest", [](const RawFields& f) { return withNick(f, "anymxbest"); }, BodyEncoding::FieldList,
     readGameBest},
    {"ReadTop10", [](const RawFields& f) { return has(f, "anymxkon") && f.size() == 1; },
     BodyEncoding::FieldList, readTop10, Pace::Quick},
    {"ReadRatingPlace", [](const RawFields& f) { return has(f, "anymxrating") && f.size() == 1; },
     BodyEncoding::Prepared, readRatingPlace, Pace::Quick},
}};

} // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const Operation> clubOperations()
{
    return Operations;
}

} // namespace MoxService
