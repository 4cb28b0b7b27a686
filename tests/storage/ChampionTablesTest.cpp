// Champion tables: the shipped files, the check, entering results and the file on disk.
#include "StorageTestHelpers.h"

#include "app/ChampionFiles.h"
#include "app/ChampionRules.h"
#include "platform/TextCodec.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace Champions;

namespace {

QStringList ShippedLines(int size)
{
    QStringList lines;
    EXPECT_TRUE(ReadChampionLines(ChampionFileName(size), lines)) << "program folder lacks the champion files";
    return lines;
}

// A table whose entries all score the given values, sealed.
QStringList TableOf(std::initializer_list<int> scores)
{
    QStringList lines;
    int k = 0;
    for (int score : scores)
        lines.append(ChampionEntry(QStringLiteral("P") + QString::number(++k), score, 5));
    lines.append(QStringLiteral("Mx5 Moxaline table"));
    lines.append(QStringLiteral("ChampsLNX:"));
    SealChampionFile(lines);
    return lines;
}

} // namespace

TEST(ChampionFilesShipped, EveryInstalledFilePassesTheCheckWithOurLabel)
{
    for (int size = 4; size <= 8; ++size) {
        const QStringList lines = ShippedLines(size);
        ASSERT_EQ(lines.size(), ChampionLineCount);
        EXPECT_TRUE(ChampionLinesValid(lines, QChar(u'0' + size))) << size;
        EXPECT_EQ(DistributionLabelOf(lines), QStringLiteral("LNX"));
        for (int k = 0; k < ChampionEntryCount; ++k) {
            EXPECT_EQ(lines[k].size(), 20);
            EXPECT_EQ(lines[k].at(19), QChar(u'0' + size));
            if (k > 0)
                EXPECT_GE(EntryScore(lines[k - 1]), EntryScore(lines[k]));
        }
    }
    // 8-bit Windows-1251 with CRLF line ends.
    const QByteArray bytes = FileBytes(QStringLiteral("Moxaline.cl4"));
    EXPECT_EQ(bytes.count("\r\n"), 12);
    EXPECT_TRUE(bytes.contains(QByteArray(ToAnsi(QStringLiteral("Алиса")).c_str())));
}

TEST(ChampionRules, EntryIsNameBlankScoreAndSizeDigit)
{
    EXPECT_EQ(ChampionEntry(QStringLiteral("Ann"), 1234, 6), QStringLiteral("Ann            12346"));
    EXPECT_EQ(ChampionEntry(QStringLiteral("TwelveLetter"), 7, 4), QStringLiteral("TwelveLetter      74"));
    EXPECT_EQ(ChampionEntry(QString(), 0, 8), QStringLiteral("                  08"));
    EXPECT_EQ(EntryScore(QStringLiteral("TwelveLetter      74")), 7);
}

TEST(ChampionRules, AnyChangedCharacterOfTheTableMakesItInvalid)
{
    const QStringList shipped = ShippedLines(5);
    ASSERT_TRUE(ChampionLinesValid(shipped, u'5'));
    for (int line = 0; line <= 10; ++line) {
        for (int pos = 0; pos < shipped[line].size(); ++pos) {
            QStringList edited = shipped;
            const QChar c = edited[line][pos];
            edited[line][pos] = c.isDigit() ? QChar(u'0' + (c.digitValue() + 1) % 10) : QChar(c.unicode() + 1);
            EXPECT_FALSE(ChampionLinesValid(edited, u'5')) << "line " << line + 1 << " position " << pos + 1;
        }
    }
}

TEST(ChampionRules, SealTagAndSizeDigitAreChecked)
{
    const QStringList shipped = ShippedLines(7);
    EXPECT_FALSE(ChampionLinesValid(shipped, u'6')) << "a table renamed to another size";
    QStringList badSum = shipped;
    badSum[11][27] = badSum[11][27] == u'0' ? u'1' : u'0';
    EXPECT_FALSE(ChampionLinesValid(badSum, u'7'));
    QStringList notNumber = shipped;
    notNumber[11][12] = u'x';
    EXPECT_FALSE(ChampionLinesValid(notNumber, u'7'));
    QStringList shortFile = shipped.mid(0, 11);
    EXPECT_FALSE(ChampionLinesValid(shortFile, u'7'));
    QStringList otherTag = shipped;
    otherTag[10][0] = u'Q';
    SealChampionFile(otherTag);
    EXPECT_FALSE(ChampionLinesValid(otherTag, u'7')) << "resealed, but not one of ours";
}

TEST(ChampionRules, EqualScoreEntersAboveAndBelowAllEntersNothing)
{
    struct Case { int score; int place; };
    const Case cases[] = {{1000, 1}, {2000, 1}, {900, 2}, {950, 2}, {100, 10}, {99, 0}, {0, 0}};
    for (const Case& c : cases) {
        QStringList lines = TableOf({1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
        const QString entry = ChampionEntry(QStringLiteral("New"), c.score, 5);
        EXPECT_EQ(PlaceChampion(lines, entry, c.score), c.place) << c.score;
        EXPECT_TRUE(ChampionLinesValid(lines, u'5'));
        if (c.place > 0)
            EXPECT_EQ(lines[c.place - 1], entry);
        if (c.place > 0 && c.place < 10)
            EXPECT_EQ(EntryScore(lines[c.place]), 1000 - 100 * (c.place - 1)) << "the old entry moves down one";
    }
}

TEST(ChampionRules, EnteringKeepsLineElevenAndTheFirstTenCharactersOfTheSeal)
{
    QStringList lines = ShippedLines(4);
    const QStringList before = lines;
    ASSERT_GT(PlaceChampion(lines, ChampionEntry(QStringLiteral("Winner"), 9999, 4), 9999), 0);
    EXPECT_EQ(lines[10], before[10]);
    EXPECT_EQ(lines[11].left(10), before[11].left(10));
    EXPECT_EQ(DistributionLabelOf(lines), QStringLiteral("LNX"));
    EXPECT_EQ(lines[11].size(), 28);
}

TEST(ChampionRules, SealingAShortLineTwelvePutsTheSumsInPlace)
{
    for (const QString& seal : {QString(), QStringLiteral("ChampsLNX")}) {
        QStringList lines = ShippedLines(6);
        lines[11] = seal;
        SealChampionFile(lines);
        EXPECT_EQ(lines[11].size(), 28) << seal.toStdString();
        EXPECT_EQ(lines[11].left(10), seal.leftJustified(10, u' '));
        EXPECT_TRUE(ChampionLinesValid(lines, u'6')) << seal.toStdString();
    }
}

// The files on disk, in a scratch program folder.
class ChampionFileOnDisk : public ::testing::Test {
protected:
    void SetUp() override { folder.InstallChampionFile(5); }
    QString Path() const { return folder.Path() + ChampionFileName(5); }
    ScratchFolder folder;
    QWidget mainWindow;
};

TEST_F(ChampionFileOnDisk, ValidFileSetsTheLabelWithoutAWord)
{
    DistributionLabel.clear();
    const QStringList boxes = MessageBoxesDuring([&] {
        EXPECT_TRUE(CheckChampionFile(ChampionFileName(5), true, &mainWindow, folder.Path()));
    });
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(DistributionLabel, QStringLiteral("LNX"));
    EXPECT_FALSE(FileNotWritable);
}

TEST_F(ChampionFileOnDisk, MissingFileIsReportedAndClosesTheMainWindow)
{
    mainWindow.show();
    const QStringList boxes = MessageBoxesDuring([&] {
        EXPECT_FALSE(CheckChampionFile(ChampionFileName(6), true, &mainWindow, folder.Path()));
    });
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Can`t find file \"Moxaline.cl6\"!")});
    EXPECT_FALSE(mainWindow.isVisible());
}

TEST_F(ChampionFileOnDisk, ChangedScoreDigitIsAnInvalidFile)
{
    QByteArray bytes = FileBytes(Path());
    const int at = 18; // the last score digit of entry 1
    bytes[at] = bytes[at] == '9' ? '8' : char(bytes[at] + 1);
    WriteBytes(Path(), bytes);
    mainWindow.show();
    const QStringList boxes = MessageBoxesDuring([&] {
        EXPECT_FALSE(CheckChampionFile(ChampionFileName(5), true, &mainWindow, folder.Path()));
    });
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Invalid file \"Moxaline.cl5\"!")});
    EXPECT_FALSE(mainWindow.isVisible());
}

TEST_F(ChampionFileOnDisk, ResultIsWrittenAsWindows1251WithCrLf)
{
    ASSERT_TRUE(CheckChampionFile(ChampionFileName(5), true, nullptr, folder.Path()));
    const int tenth = TenthChampionScore(ChampionFileName(5), folder.Path());
    EXPECT_EQ(AddChampion(QStringLiteral("Победитель"), tenth, ChampionFileName(5), nullptr, folder.Path()), 10);
    const QByteArray bytes = FileBytes(Path());
    EXPECT_EQ(bytes.size(), 10 * 22 + 20 + 30);
    EXPECT_TRUE(bytes.contains(QByteArray(ToAnsi(QStringLiteral("Победитель  ")).c_str())));
    EXPECT_TRUE(CheckChampionFile(ChampionFileName(5), true, nullptr, folder.Path()));
}

TEST_F(ChampionFileOnDisk, NameWithLettersTheCodePageLacksLeavesAValidTable)
{
    struct Case { QString name; QString stored; };
    const Case cases[] = {
        {QStringLiteral("José Müller"), QStringLiteral("Jos? M?ller ")},
        {QStringLiteral("\U0001F600Ann"), QStringLiteral("?Ann        ")},
        {QStringLiteral("Łukasz Żak 1"), QStringLiteral("?ukasz ?ak 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QStringList boxes = MessageBoxesDuring([&] {
            ASSERT_TRUE(CheckChampionFile(ChampionFileName(5), true, &mainWindow, folder.Path()));
            EXPECT_EQ(AddChampion(c.name, 9999, ChampionFileName(5), &mainWindow, folder.Path()), 1);
            EXPECT_TRUE(CheckChampionFile(ChampionFileName(5), true, &mainWindow, folder.Path()));
        });
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u' ').toStdString();
        QStringList lines;
        ReadChampionLines(Path(), lines);
        EXPECT_EQ(lines[0], c.stored + QStringLiteral("   99995"));
    }
}

TEST_F(ChampionFileOnDisk, ReadOnlyFileIsWarnedAboutAndNeverWritten)
{
    QFile::setPermissions(Path(), QFile::ReadOwner);
    const QByteArray before = FileBytes(Path());
    QStringList boxes = MessageBoxesDuring([&] {
        EXPECT_TRUE(CheckChampionFile(ChampionFileName(5), true, &mainWindow, folder.Path()));
    });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("File Moxaline.cl5 has invalid attributes!\n\r"
                                       "The work of the programm would be incorrect!"));
    EXPECT_TRUE(FileNotWritable);
    boxes = MessageBoxesDuring([&] {
        EXPECT_EQ(AddChampion(QStringLiteral("Winner"), 99999, ChampionFileName(5), &mainWindow, folder.Path()), 1);
    });
    EXPECT_TRUE(boxes.isEmpty()) << "nothing more is said";
    EXPECT_EQ(FileBytes(Path()), before);
}

TEST_F(ChampionFileOnDisk, InterruptedWriteLeavesTheOldTableWhole)
{
    ASSERT_TRUE(CheckChampionFile(ChampionFileName(5), true, nullptr, folder.Path()));
    const QByteArray before = FileBytes(Path());
    QStringList boxes;
    {
        WriteCutOff cut(100);
        boxes = MessageBoxesDuring([&] {
            AddChampion(QStringLiteral("Winner"), 99999, ChampionFileName(5), &mainWindow, folder.Path());
        });
    }
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Can`t write file!")});
    EXPECT_EQ(FileBytes(Path()), before);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{ChampionFileName(5)}) << "no leftovers";
}
