// Club photos: the member's confirmation that the photo just uploaded is the member's own.
#include "service/Answers.h"
#include "service/ClubCalls.h"
#include "service/ClubMembers.h"
#include "service/Photos.h"

namespace MoxService {

// PhotoConfirm: nick, pw, labelphotoconfirm. The nick's waiting upload becomes its photo.
std::string confirmPhoto(const CallContext& call, const Fields& fields)
{
    const auto id = authenticatedMember(call, fields);
    if (!id || !call.photos.confirm(*fieldValue(fields, "nick"), *id))
        return Refusal;
    return wordAnswer("ok");
}

} // namespace MoxService
