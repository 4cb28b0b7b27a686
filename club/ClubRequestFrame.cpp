/*
 * Sends one club call as a URL-encoded POST and returns the answer's text. isServiceAddress gates
 * it, so only http and https addresses ever reach the HTTP client.
 */
#include "club/ClubRequestFrame.h"

#include "platform/Http.h"

std::optional<std::string> postClubCall(HttpClient& http, const QString& clientTag, const std::string& address,
                                        const MoxOnline::Fields& fields, MoxOnline::BodyKind kind)
{
    // A non-web address returns nothing before any body is encoded or the client is touched.
    if (!isServiceAddress(address))
        return std::nullopt;
    const std::string body = kind == MoxOnline::BodyKind::FieldList ? MoxOnline::encodeFieldList(fields)
                                                                    : MoxOnline::encodePreparedBody(fields);
    // Set on the shared client before each post, so the tag in effect is this call's.
    http.userAgent = clientTag;
    const HttpResult result = http.post(QString::fromStdString(address), QByteArray::fromStdString(body),
                                        QStringLiteral("application/x-www-form-urlencoded"));
    if (!result.ok)
        return std::nullopt;
    return result.body.toStdString();
}

bool isServiceAddress(const std::string& address)
{
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}
