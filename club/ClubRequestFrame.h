#pragma once
// The request frame of the club calls: one POST of a field list or a prepared body to the
// club address through the main window's HTTP client, with the ClientTag as User-Agent, and
// the answer's bytes as 8-bit text. Only http and https addresses are asked.
#include "online/AccountWire.h"

#include <QString>
#include <optional>
#include <string>

class HttpClient;

// The answer text, or nothing when the address is no web address, the connection failed or
// timed out, or the service answered with an error status.
std::optional<std::string> postClubCall(HttpClient& http, const QString& clientTag, const std::string& address,
                                        const MoxOnline::Fields& fields, MoxOnline::BodyKind kind);

// Whether an address may be asked: http or https only.
bool isServiceAddress(const std::string& address);
