// The club's answers: every reader of an account call's answer over any text. Texts read into
// a record keep no control character.
#include "wire/AccountWire.h"
#include "wire/PrintableText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Aborts on any control character, which the fuzzer reports as a crash.
void requirePrintable(const std::string& text)
{
    for (const char ch : text)
        if (MoxOnline::isControlCharacter(static_cast<unsigned char>(ch)))
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace MoxOnline;
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    const int created = readCreateAccountAnswer(answer);
    // Any answer must map to a create result of 0, 1 or 2.
    if (created < 0 || created > 2)
        std::abort();
    // Whatever the answer holds, the login record must keep the nick and password passed in.
    const auto login = readLoginAnswer(answer, "Ivan", "secret");
    if (login.record.nick != "Ivan" || login.record.pw != "secret")
        std::abort();
    // City and mail come from the answer's text, so each is checked for control characters.
    requirePrintable(login.record.city);
    requirePrintable(login.record.eMail);
    // Every nick of the top-ten rows is held to the same rule.
    for (const auto& row : readTop10Answer(answer).record)
        requirePrintable(row.nick);
    readGameAnswer(answer);
    readGameBestAnswer(answer);
    readZorsAnswer(answer);
    const Info14 info = readInfoAnswer(answer);
    requirePrintable(info.about);
    // The cleaned profile's about text must contain neither '$' nor '~'.
    const Info14 clean = cleanProfile(info);
    for (const char ch : clean.about)
        if (ch == '$' || ch == '~')
            std::abort();
    readSaveAnswer(answer);
    readTransferAnswer(answer);
    return 0;
}
