// sealchampions FILE...
// Reseals each champion file (Moxaline.cl4 .. Moxaline.cl8) in place: line 12 keeps its first
// ten characters (the distribution label among them) and gets the three check sums of lines
// 1 to 11. The entries themselves are not checked; keep them 20 characters, best first.
#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <QString>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: sealchampions FILE...\n", stderr);
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QStringList lines;
        if (!Champions::readChampionLines(path, lines)) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            ++failures;
            continue;
        }
        Champions::SealChampionFile(lines);
        std::vector<std::string> raw;
        for (const QString& line : lines)
            raw.push_back(toAnsi(line));
        if (!writeTextLinesSafely(path, raw)) {
            std::fprintf(stderr, "%s: cannot write\n", argv[i]);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
