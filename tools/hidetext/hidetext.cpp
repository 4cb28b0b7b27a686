// hidetext hide|reveal path|password [TEXT]
// Prints the hidden form of TEXT (or the plain form of a hidden TEXT) made with the path key
// (service directory, tournament, statistics and payment addresses) or the password key
// (club address, photo folder and upload account, stored passwords). Plain texts are
// converted to Windows-1251 first, as the game keeps them. Without TEXT the first line of
// standard input is taken, so a password need not appear in the process list or the history.
#include "wire/HiddenStrings.h"
#include "platform/TextCodec.h"

#include <QString>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

int usage()
{
    std::fputs("usage: hidetext hide|reveal path|password [TEXT]\n"
               "  without TEXT the first line of standard input is read\n"
               "  hide    prints the hidden form of the plain TEXT\n"
               "  reveal  prints the plain form of the hidden TEXT\n"
               "  path     the key of the service directory, tournament, statistics and payment addresses\n"
               "  password the key of the club address, the photo folder and account, stored passwords\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return usage();
    const bool hide = std::strcmp(argv[1], "hide") == 0;
    if (!hide && std::strcmp(argv[1], "reveal") != 0)
        return usage();
    std::uint16_t key = 0;
    if (std::strcmp(argv[2], "path") == 0)
        key = Hidden::PathKey;
    else if (std::strcmp(argv[2], "password") == 0)
        key = Hidden::PasswordKey;
    else
        return usage();

    QString text;
    if (argc == 4) {
        text = QString::fromLocal8Bit(argv[3]);
    } else {
        std::string line;
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
            line += char(c);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text = QString::fromLocal8Bit(line);
    }
    QString result;
    if (hide)
        result = QString::fromLatin1(Hidden::HideString(toAnsi(text), key));
    else
        result = fromAnsi(Hidden::RevealString(text.toStdString(), key));
    std::printf("%s\n", result.toLocal8Bit().constData());
    return 0;
}
