#include "service/Club.h"

#include "service/ClubCalls.h"

#include <array>

namespace MoxService {
namespace {

bool WithNick(const RawFields& f, std::string_view marker)
{
    return Has(f, "nick") && Has(f, marker);
}

// Tried in this order: the label fields first, then the game fields with and without a nick.
constexpr std::array<Operation, 13> Operations = {{
    {"TransferZors", [](const RawFields& f) { return Has(f, "labelzortransfer"); }, BodyEncoding::Prepared,
     TransferZors},
    {"SaveZors", [](const RawFields& f) { return Has(f, "labelzorsave"); }, BodyEncoding::Prepared, SaveZors},
    {"ReadZors", [](const RawFields& f) { return Has(f, "labelzorread"); }, BodyEncoding::FieldList, ReadZors},
    {"SaveInfo", [](const RawFields& f) { return Has(f, "labelinfosave"); }, BodyEncoding::Prepared, SaveInfo},
    {"ReadInfo", [](const RawFields& f) { return Has(f, "labelinforead"); }, BodyEncoding::FieldList, ReadInfo},
    {"LoginAccount", [](const RawFields& f) { return Has(f, "label0"); }, BodyEncoding::FieldList, LoginAccount},
    {"ReadMembersCount", [](const RawFields& f) { return Has(f, "label1"); }, BodyEncoding::Prepared,
     ReadMembersCount},
    {"CreateAccount", [](const RawFields& f) { return Has(f, "dater"); }, BodyEncoding::Prepared, CreateAccount},
    {"SaveGame", [](const RawFields& f) { return WithNick(f, "anymxkon"); }, BodyEncoding::Prepared, SaveGame},
    {"ReadGame", [](const RawFields& f) { return WithNick(f, "anymxbest4"); }, BodyEncoding::FieldList,
     ReadGame},
    {"ReadGameBest", [](const RawFields& f) { return WithNick(f, "anymxbest"); }, BodyEncoding::FieldList,
     ReadGameBest},
    {"ReadTop10", [](const RawFields& f) { return Has(f, "anymxkon") && f.size() == 1; },
     BodyEncoding::FieldList, ReadTop10},
    {"ReadRatingPlace", [](const RawFields& f) { return Has(f, "anymxrating") && f.size() == 1; },
     BodyEncoding::Prepared, ReadRatingPlace},
}};

} // namespace

std::span<const Operation> ClubOperations()
{
    return Operations;
}

} // namespace MoxService
