// Club photos: the member's confirmation that the photo just uploaded is the member's own.
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Photos.h"

namespace MoxService {
namespace {

bool isDigest(std::string_view text)
{
    return text.size() == 64
           && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

// PhotoConfirm: nick, pw, labelphotoconfirm, photodigest. The member's pending upload with
// that digest becomes its photo; without a digest nothing is confirmed.
std::string confirmPhoto(const CallContext& call, const Fields& fields)
{
    const auto digest = fieldValue(fields, "photodigest");
    if (!digest || !isDigest(*digest))
        return Refusal;
    const auto id = authenticatedMember(call, fields);
    if (!id || !call.photos.confirm(*id, *digest))
        return Refusal;
    return wordAnswer("ok");
}

} // namespace MoxService
