// Windows-1251 text and the CRLF text files, with the safe write that never loses the old file.
#include "platform/TextCodec.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(TextCodec, RussianRoundTripsThroughWindows1251)
{
    const QString text = QString::fromUtf8("Привет, Ёжик! № 5 — «ура» ёлка");
    const std::string ansi = toAnsi(text);
    EXPECT_EQ(ansi.size(), std::size_t(text.size()));
    EXPECT_EQ(ansi.substr(0, 6), std::string("\xCF\xF0\xE8\xE2\xE5\xF2"));
    EXPECT_EQ(toAnsi(QString::fromUtf8("Ёё№")), std::string("\xA8\xB8\xB9"));
    EXPECT_EQ(fromAnsi(ansi), text);
    // Every byte but the unassigned 0x98 comes back.
    for (int b = 1; b < 256; ++b) {
        if (b == 0x98)
            continue;
        const std::string one(1, char(b));
        EXPECT_EQ(toAnsi(fromAnsi(one)), one) << b;
    }
}

TEST(TextCodec, UnmappableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(toAnsi(QString::fromUtf8("aä中b")), "a??b");
    EXPECT_EQ(toAnsi(QString::fromUtf8("x\U0001F600y")), "x?y"); // one character outside the BMP
    EXPECT_EQ(fromAnsi(std::string("\x98")), QString(QChar(0xFFFD)));
}

class TextFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(name); }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(TextFileTest, WritesCrLfLinesAndReadsThemBack)
{
    const std::vector<std::string> lines = {"first", "", "\xCF\xF0\xE8", "last"};
    ASSERT_TRUE(writeTextLinesSafely(path("a.ini"), lines));
    EXPECT_EQ(contents(path("a.ini")), QByteArray("first\r\n\r\n\xCF\xF0\xE8\r\nlast\r\n"));
    std::vector<std::string> back;
    ASSERT_TRUE(readTextLines(path("a.ini"), back));
    EXPECT_EQ(back, lines);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left
}

TEST_F(TextFileTest, ReadsLfEndsAndALastLineWithoutEnd)
{
    QFile f(path("b.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("one\ntwo\r\nthree");
    f.close();
    std::vector<std::string> lines;
    ASSERT_TRUE(readTextLines(path("b.txt"), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(readTextLines(path("missing.txt"), lines));
}

TEST_F(TextFileTest, AFailedWriteKeepsTheOldFileWhole)
{
    ASSERT_TRUE(writeTextLinesSafely(path("c.ini"), {"old"}));
    // Writes beyond 8 bytes fail (as on a full disk).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = writeTextLinesSafely(path("c.ini"), {"a line much longer than eight bytes"});
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(ok);
    EXPECT_EQ(contents(path("c.ini")), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(TextFileTest, ATargetThatCannotBeReplacedIsLeftAsItWas)
{
    // The target name is taken by a folder: the rename fails and the folder stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir("d.ini"));
    ASSERT_TRUE(writeTextLinesSafely(path("d.ini/inside"), {"x"}));
    EXPECT_FALSE(writeTextLinesSafely(path("d.ini"), {"new"}));
    EXPECT_TRUE(QFileInfo(path("d.ini")).isDir());
    EXPECT_EQ(contents(path("d.ini/inside")), QByteArray("x\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
    // A folder that does not exist.
    EXPECT_FALSE(writeTextLinesSafely(path("nowhere/e.ini"), {"x"}));
}

namespace {

// Runs write with folder's permissions binding as they bind an ordinary user who owns it. The
// super-user passes every permission check, so it hands the folder to "nobody" and borrows that
// file-system identity for the call.
bool writeAsFolderOwner(const QString& folder, const std::function<bool()>& write)
{
    if (geteuid() != 0)
        return write();
    constexpr uid_t nobody = 65534;
    EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), nobody, gid_t(-1)), 0);
    setfsuid(nobody);
    EXPECT_EQ(setfsuid(uid_t(-1)), int(nobody)) << "the file-system identity did not change";
    const bool ok = write();
    setfsuid(0);
    return ok;
}

} // namespace

TEST_F(TextFileTest, AReadOnlyFolderKeepsTheOldFile)
{
    const QString sub = path("ro");
    ASSERT_TRUE(QDir().mkdir(sub));
    ASSERT_TRUE(writeTextLinesSafely(sub + "/f.ini", {"old"}));
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                     QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const auto readOnly = all & ~QFileDevice::Permissions(QFileDevice::WriteOwner);
    // Everyone may reach the folder and read it; not even its owner may add a file to it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), all));
    ASSERT_TRUE(QFile::setPermissions(sub, readOnly));
    EXPECT_FALSE(writeAsFolderOwner(sub, [&] { return writeTextLinesSafely(sub + "/f.ini", {"new"}); }));
    QFile::setPermissions(sub, all);
    EXPECT_EQ(contents(sub + "/f.ini"), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(sub).entryList(QDir::Files), QStringList{"f.ini"});
}

TEST_F(TextFileTest, ASaveKeepsTheFilesModeAndOwner)
{
    const QString file = path("kept.ini");
    ASSERT_TRUE(writeTextLinesSafely(file, {"old"}));
    const QByteArray name = QFile::encodeName(file);
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664)}) {
        ASSERT_EQ(::chmod(name.constData(), mode), 0);
        ASSERT_TRUE(writeTextLinesSafely(file, {"new"}));
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    }
    if (geteuid() == 0) {
        // The administrator saves a player's file: it stays the player's.
        constexpr uid_t nobody = 65534;
        ASSERT_EQ(::chown(name.constData(), nobody, nobody), 0);
        ASSERT_TRUE(writeTextLinesSafely(file, {"again"}));
        struct stat st {};
        ASSERT_EQ(::stat(name.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, nobody);
        EXPECT_EQ(st.st_gid, gid_t(nobody));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.ini"});
}

TEST_F(TextFileTest, AReadOnlyFileIsNotReplaced)
{
    const QString file = path("locked.ini");
    ASSERT_TRUE(writeTextLinesSafely(file, {"old"}));
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    EXPECT_FALSE(writeTextLinesSafely(file, {"new"})); // for the administrator as well
    EXPECT_EQ(contents(file), QByteArray("old\r\n"));
    EXPECT_FALSE(QFile::permissions(file) & QFileDevice::WriteOwner) << "still read-only";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"locked.ini"});
}
