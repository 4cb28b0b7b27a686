// Champion tables: the shipped files, the check, entering results and the file on disk.
#include "StorageTestHelpers.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "platform/TextCodec.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace Champions;

namespace {

// Reads the installed table for one size. A missing file is only an EXPECT failure, so the caller
// goes on with an empty list and its own size assertion stops it.
QStringList shippedLines(int size)
{
    QStringList lines;
    EXPECT_TRUE(readChampionLines(championFileName(size), lines)) << "program folder lacks the champion files";
    return lines;
}

// A table whose entries all score the given values, sealed.
QStringList tableOf(std::initializer_list<int> scores)
{
    // Entries are named P1, P2, … in the order given, all for size 5. With ten scores the table
    // has twelve lines: ten entries, the tag on line eleven and the seal on line twelve.
    QStringList lines;
    int k = 0;
    for (int score : scores)
        lines.append(championEntry(QStringLiteral("P") + QString::number(++k), score, 5));
    lines.append(QStringLiteral("Mx5 Moxaline table"));
    // Ten characters, the width that sealing keeps in front of the sums, so this text stays as it
    // is and the sums follow it.
    lines.append(QStringLiteral("ChampsLNX:"));
    SealChampionFile(lines);
    return lines;
}

} // namespace

TEST(ChampionFilesShipped, EveryInstalledFilePassesTheCheckWithOurLabel)
{
    // Sizes 4 to 8 each have a shipped table. Each must pass the check against its own size digit,
    // carry the LNX label, and hold twenty-character entries that end in that digit.
    for (int size = 4; size <= 8; ++size) {
        const QStringList lines = shippedLines(size);
        ASSERT_EQ(lines.size(), ChampionLineCount);
        EXPECT_TRUE(championLinesValid(lines, QChar(u'0' + size))) << size;
        EXPECT_EQ(distributionLabelOf(lines), QStringLiteral("LNX"));
        for (int k = 0; k < ChampionEntryCount; ++k) {
            EXPECT_EQ(lines[k].size(), 20);
            EXPECT_EQ(lines[k].at(19), QChar(u'0' + size));
            // Equal neighbours are allowed, since the order only has to be non-increasing.
            if (k > 0)
                EXPECT_GE(entryScore(lines[k - 1]), entryScore(lines[k]));
        }
    }
    // 8-bit Windows-1251 with CRLF line ends.
    const QByteArray bytes = fileBytes(QStringLiteral("Moxaline.cl4"));
    // Twelve CRLF pairs, one ending each of the table's twelve lines, the last included.
    EXPECT_EQ(bytes.count("\r\n"), 12);
    // The Cyrillic name is looked for as its code-page bytes, so a UTF-8 file would fail here.
    EXPECT_TRUE(bytes.contains(QByteArray(toAnsi(QStringLiteral("Алиса")).c_str())));
}

TEST(ChampionRules, EntryIsNameBlankScoreAndSizeDigit)
{
    // Worked: the name field is twelve wide, so "Ann" plus twelve blanks fills fifteen. 1234 is
    // right-aligned to end at the nineteenth character, and the size digit 6 is the twentieth.
    EXPECT_EQ(championEntry(QStringLiteral("Ann"), 1234, 6), QStringLiteral("Ann            12346"));
    EXPECT_EQ(championEntry(QStringLiteral("TwelveLetter"), 7, 4), QStringLiteral("TwelveLetter      74"));
    // An empty name and score 0 still give twenty characters: eighteen blanks, the 0 and the size
    // digit.
    EXPECT_EQ(championEntry(QString(), 0, 8), QStringLiteral("                  08"));
    // The score field is read back without the trailing size digit.
    EXPECT_EQ(entryScore(QStringLiteral("TwelveLetter      74")), 7);
}

TEST(ChampionRules, AnyChangedCharacterOfTheTableMakesItInvalid)
{
    // Lines one to eleven are edited one character at a time, each on a fresh copy. The seal line
    // is covered by the next test.
    const QStringList shipped = shippedLines(5);
    ASSERT_TRUE(championLinesValid(shipped, u'5'));
    for (int line = 0; line <= 10; ++line) {
        for (int pos = 0; pos < shipped[line].size(); ++pos) {
            QStringList edited = shipped;
            const QChar c = edited[line][pos];
            // Digits move to the next digit modulo 10, so '9' becomes '0'. An edited score
            // therefore still reads as a number, and only the seal can reveal it. Any other
            // character moves to the next code point.
            edited[line][pos] = c.isDigit() ? QChar(u'0' + (c.digitValue() + 1) % 10) : QChar(c.unicode() + 1);
            EXPECT_FALSE(championLinesValid(edited, u'5')) << "line " << line + 1 << " position " << pos + 1;
        }
    }
}

TEST(ChampionRules, SealTagAndSizeDigitAreChecked)
{
    const QStringList shipped = shippedLines(7);
    // The same lines checked against another size digit fail, so a table copied under another
    // size's file name is refused.
    EXPECT_FALSE(championLinesValid(shipped, u'6')) << "a table renamed to another size";
    QStringList badSum = shipped;
    // Flips the seal's last character between 0 and 1, and anything else becomes 0, so the stored
    // sum no longer matches.
    badSum[11][27] = badSum[11][27] == u'0' ? u'1' : u'0';
    EXPECT_FALSE(championLinesValid(badSum, u'7'));
    QStringList notNumber = shipped;
    // A letter inside the seal's numeric part is refused.
    notNumber[11][12] = u'x';
    EXPECT_FALSE(championLinesValid(notNumber, u'7'));
    // The first eleven lines only, with no seal line.
    QStringList shortFile = shipped.mid(0, 11);
    EXPECT_FALSE(championLinesValid(shortFile, u'7'));
    QStringList otherTag = shipped;
    // Line eleven's tag is changed and the table resealed, so the sums match again. The check
    // still refuses it, so it demands the tag and not just a matching seal.
    otherTag[10][0] = u'Q';
    SealChampionFile(otherTag);
    EXPECT_FALSE(championLinesValid(otherTag, u'7')) << "resealed, but not one of ours";
}

TEST(ChampionRules, EqualScoreEntersAboveAndBelowAllEntersNothing)
{
    struct Case { int score; int place; };
    // Scores against a table of 1000 down to 100 in steps of 100. A tie such as 1000 or 900 enters
    // above the equal entry, and 950 goes between 1000 and 900. 100 ties the tenth and still
    // enters, while 99 and 0 fall below all ten and give place 0.
    const Case cases[] = {{1000, 1}, {2000, 1}, {900, 2}, {950, 2}, {100, 10}, {99, 0}, {0, 0}};
    for (const Case& c : cases) {
        // A fresh table for each case, since placeChampion edits the list in place.
        QStringList lines = tableOf({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
        const QString entry = championEntry(QStringLiteral("New"), c.score, 5);
        EXPECT_EQ(placeChampion(lines, entry, c.score), c.place) << c.score;
        // Whether or not the entry went in, the table must still pass the check afterwards.
        EXPECT_TRUE(championLinesValid(lines, u'5'));
        if (c.place > 0)
            EXPECT_EQ(lines[c.place - 1], entry);
        // The entry that held this place now sits one lower; for example, place 2 leaves the old
        // 900 at index 2. At place 10 the old entry falls off the table, so it is not checked.
        if (c.place > 0 && c.place < 10)
            EXPECT_EQ(entryScore(lines[c.place]), 1000 - 100 * (c.place - 1)) << "the old entry moves down one";
    }
}

TEST(ChampionRules, EnteringKeepsLineElevenAndTheFirstTenCharactersOfTheSeal)
{
    QStringList lines = shippedLines(4);
    const QStringList before = lines;
    ASSERT_GT(placeChampion(lines, championEntry(QStringLiteral("Winner"), 9999, 4), 9999), 0);
    // Entering rewrites only the entries and the sums. Line eleven, the seal's first ten
    // characters, the label and the 28-character seal length all stay.
    EXPECT_EQ(lines[10], before[10]);
    EXPECT_EQ(lines[11].left(10), before[11].left(10));
    EXPECT_EQ(distributionLabelOf(lines), QStringLiteral("LNX"));
    EXPECT_EQ(lines[11].size(), 28);
}

TEST(ChampionRules, SealingAShortLineTwelvePutsTheSumsInPlace)
{
    // An empty seal line and one of nine characters. Sealing pads either to ten with blanks and
    // then fills the line to 28 with sums, so "ChampsLNX" becomes "ChampsLNX " followed by
    // eighteen characters of sums.
    for (const QString& seal : {QString(), QStringLiteral("ChampsLNX")}) {
        QStringList lines = shippedLines(6);
        lines[11] = seal;
        SealChampionFile(lines);
        EXPECT_EQ(lines[11].size(), 28) << seal.toStdString();
        EXPECT_EQ(lines[11].left(10), seal.leftJustified(10, u' '));
        // Even an empty prefix passes once sealed.
        EXPECT_TRUE(championLinesValid(lines, u'6')) << seal.toStdString();
    }
}

// The files on disk, in a scratch program folder.
class ChampionFileOnDisk : public ::testing::Test {
protected:
    // Each test starts with the size-5 table installed in a fresh scratch folder.
    void SetUp() override { folder.installChampionFile(5); }
    // The file name is joined directly to folder.path(), so that path must end in a separator.
    QString path() const { return folder.path() + championFileName(5); }
    ScratchFolder folder;
    // Given to the file functions. Tests that show it first can then tell from isVisible() that a
    // failed check closed it.
    QWidget mainWindow;
};

TEST_F(ChampionFileOnDisk, ValidFileSetsTheLabelWithoutAWord)
{
    std::optional<FileState> checked;
    const QStringList boxes = messageBoxesDuring([&] {
        checked = CheckChampionFile(championFileName(5), true, &mainWindow, folder.path());
    });
    // A valid, writable file raises no message box.
    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->distributionLabel, QStringLiteral("LNX"));
    EXPECT_FALSE(checked->notWritable);
}

TEST_F(ChampionFileOnDisk, MissingFileIsReportedAndClosesTheMainWindow)
{
    mainWindow.show();
    const QStringList boxes = messageBoxesDuring([&] {
        // No size-6 table is installed, so the check reports the missing file and returns an empty
        // optional.
        EXPECT_FALSE(CheckChampionFile(championFileName(6), true, &mainWindow, folder.path()));
    });
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Can`t find file \"Moxaline.cl6\"!")});
    EXPECT_FALSE(mainWindow.isVisible());
}

TEST_F(ChampionFileOnDisk, ChangedScoreDigitIsAnInvalidFile)
{
    QByteArray bytes = fileBytes(path());
    // The file has one byte per character and entry 1 starts at byte 0. Byte 18 is therefore the
    // nineteenth character, the score's last digit.
    const int at = 18; // the last score digit of entry 1
    // '9' becomes '8' so the byte stays a digit, and any other digit rises by one. The line stays
    // well formed, and only the seal can fail.
    bytes[at] = bytes[at] == '9' ? '8' : char(bytes[at] + 1);
    writeBytes(path(), bytes);
    mainWindow.show();
    const QStringList boxes = messageBoxesDuring([&] {
        EXPECT_FALSE(CheckChampionFile(championFileName(5), true, &mainWindow, folder.path()));
    });
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Invalid file \"Moxaline.cl5\"!")});
    EXPECT_FALSE(mainWindow.isVisible());
}

TEST_F(ChampionFileOnDisk, ResultIsWrittenAsWindows1251WithCrLf)
{
    ASSERT_TRUE(CheckChampionFile(championFileName(5), true, nullptr, folder.path()));
    // Scoring exactly the tenth entry's score enters at place 10, because a tie goes above the
    // equal entry.
    const int tenth = TenthChampionScore(championFileName(5), folder.path());
    EXPECT_EQ(AddChampion(QStringLiteral("Победитель"), tenth, championFileName(5), nullptr, folder.path()), 10);
    const QByteArray bytes = fileBytes(path());
    // Worked: ten entries of 20 characters plus CRLF make 220 bytes. Line eleven makes 20 bytes
    // with its CRLF, and the 28-character seal plus CRLF makes 30, so 270 in all.
    EXPECT_EQ(bytes.size(), 10 * 22 + 20 + 30);
    // The ten-letter name is stored in code-page bytes and padded with two blanks to the
    // twelve-character name field.
    EXPECT_TRUE(bytes.contains(QByteArray(toAnsi(QStringLiteral("Победитель  ")).c_str())));
    EXPECT_TRUE(CheckChampionFile(championFileName(5), true, nullptr, folder.path()));
}

TEST_F(ChampionFileOnDisk, NameWithLettersTheCodePageLacksLeavesAValidTable)
{
    struct Case { QString name; QString stored; };
    // Each letter the code page lacks is stored as '?'. The emoji, two UTF-16 units, becomes a
    // single '?'. Names are padded to twelve characters.
    const Case cases[] = {
        {QStringLiteral("José Müller"), QStringLiteral("Jos? M?ller ")},
        {QStringLiteral("\U0001F600Ann"), QStringLiteral("?Ann        ")},
        {QStringLiteral("Łukasz Żak 1"), QStringLiteral("?ukasz ?ak 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QStringList boxes = messageBoxesDuring([&] {
            // A failed ASSERT inside the lambda returns only from the lambda, skipping the add,
            // and the test goes on.
            ASSERT_TRUE(CheckChampionFile(championFileName(5), true, &mainWindow, folder.path()));
            // The same file is reused across the cases. 9999 still reaches place 1 in the later
            // cases, because a tie enters above the earlier 9999.
            EXPECT_EQ(AddChampion(c.name, 9999, championFileName(5), &mainWindow, folder.path()), 1);
            EXPECT_TRUE(CheckChampionFile(championFileName(5), true, &mainWindow, folder.path()));
        });
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u' ').toStdString();
        QStringList lines;
        readChampionLines(path(), lines);
        // Worked: twelve stored characters, three blanks, 9999 and the size digit 5 make twenty.
        EXPECT_EQ(lines[0], c.stored + QStringLiteral("   99995"));
    }
}

TEST_F(ChampionFileOnDisk, ReadOnlyFileIsWarnedAboutAndNeverWritten)
{
    // The owner may only read the file, so the table cannot be written.
    QFile::setPermissions(path(), QFile::ReadOwner);
    const QByteArray before = fileBytes(path());
    std::optional<FileState> checked;
    QStringList boxes = messageBoxesDuring([&] {
        checked = CheckChampionFile(championFileName(5), true, &mainWindow, folder.path());
    });
    ASSERT_EQ(boxes.size(), 1);
    // The text's line end (line feed, carriage return) shows as one break, with no blank line.
    EXPECT_EQ(boxes[0], QStringLiteral("File Moxaline.cl5 has invalid attributes!\n"
                                       "The work of the programm would be incorrect!"));
    ASSERT_TRUE(checked);
    // A read-only file still passes the check and is only flagged.
    EXPECT_TRUE(checked->notWritable);
    boxes = messageBoxesDuring([&] {
        // AddChampion still reports place 1, but it writes nothing and shows no box.
        EXPECT_EQ(AddChampion(QStringLiteral("Winner"), 99999, championFileName(5), &mainWindow, folder.path()), 1);
    });
    EXPECT_TRUE(boxes.isEmpty()) << "nothing more is said";
    EXPECT_EQ(fileBytes(path()), before);
}

TEST_F(ChampionFileOnDisk, InterruptedWriteLeavesTheOldTableWhole)
{
    ASSERT_TRUE(CheckChampionFile(championFileName(5), true, nullptr, folder.path()));
    const QByteArray before = fileBytes(path());
    QStringList boxes;
    {
        // cut is in scope only for this save. The checks below require the save to fail with one
        // box, keep the old bytes and leave no other file in the folder.
        WriteCutOff cut(100);
        boxes = messageBoxesDuring([&] {
            AddChampion(QStringLiteral("Winner"), 99999, championFileName(5), &mainWindow, folder.path());
        });
    }
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Can`t write file!")});
    EXPECT_EQ(fileBytes(path()), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{championFileName(5)}) << "no leftovers";
}
