// Every reader of outside text takes any input: random lines and texts never crash them, and
// what they promise still holds (a resealed table of ours passes, a place is 0..10).
#include "app/ChampionRules.h"
#include "app/ProgramConfig.h"
#include "app/ServiceDirectory.h"
#include "app/Settings.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Random 8-bit text rich in the characters the readers look for.
QString randomText(std::mt19937& rng, int maxLength)
{
    // Besides the characters the readers split and match on, the alphabet holds carriage return,
    // line feed and three bytes above 127 for the code-page decoding.
    static const std::string alphabet = "#=-:RLMW0123456789 \r\nabcXYZ+/\xEB\xC0\xFF";
    std::string bytes(std::uniform_int_distribution<int>(0, maxLength)(rng), ' ');
    // One byte in four takes any value from 0 to 255. The rest come from the alphabet, so the
    // texts stay close to real input.
    for (char& c : bytes)
        c = std::uniform_int_distribution<int>(0, 3)(rng) == 0
            ? char(std::uniform_int_distribution<int>(0, 255)(rng))
            : alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
    return fromAnsi(bytes);
}

QStringList randomLines(std::mt19937& rng, int maxLines, int maxLength)
{
    QStringList lines;
    const int count = std::uniform_int_distribution<int>(0, maxLines)(rng);
    for (int i = 0; i < count; ++i)
        lines.append(randomText(rng, maxLength));
    return lines;
}

} // namespace

TEST(ParsersFuzz, RandomInputNeverBreaksAReader)
{
    // A fixed seed feeds every run the same inputs, so a failure repeats.
    std::mt19937 rng(20200509);
    const QString keys[] = {"WTGamesPatt", "StatPath", "AccPath", "NewsMoxaline1.4", "X"};
    for (int round = 0; round < 3000; ++round) {
        Settings values;
        readSettingsLines(randomLines(rng, 18, 8), values);
        // Whatever the lines say, the settings reader keeps a size of 4..8, a nick of at most
        // twelve characters and a sex of M or W.
        EXPECT_TRUE(values.boardSize >= 4 && values.boardSize <= 8);
        EXPECT_LE(values.wtNick.size(), 12);
        EXPECT_TRUE(values.wtSex == "M" || values.wtSex == "W");

        QString text = randomText(rng, 120);
        // Odd rounds plant a key at a random place. round % 5 over odd rounds runs 1, 3, 0, 2, 4,
        // so every key gets planted.
        if (round % 2)
            text.insert(std::uniform_int_distribution<int>(0, int(text.size()))(rng), keys[round % 5]);
        for (const QString& key : keys)
            ServiceDirectory::directoryValueIn(text, key);
        ServiceDirectory::readNews(text);
        readProgramConfig(text);

        QStringList table = randomLines(rng, 14, 30);
        Champions::championLinesValid(table, u'5');
        const int score = std::uniform_int_distribution<int>(0, 3000)(rng);
        const int place = Champions::placeChampion(table, Champions::championEntry("Fuzz", score, 5), score);
        EXPECT_TRUE(place >= 0 && place <= 10);
        // Placing leaves the table at least its full line count long, which makes index 10 safe to
        // write below.
        EXPECT_EQ(table.size() >= Champions::ChampionLineCount, true);
        table[10] = "Mx5 Moxaline table";
        Champions::SealChampionFile(table);
        EXPECT_TRUE(Champions::championLinesValid(table, u'5')) << "a resealed table of ours passes";
    }
}
