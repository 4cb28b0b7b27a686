// The online, club and about-window pictures are in the program's resources under their
// exact names, with the type and size their windows draw them at.
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

enum class Kind { Png, Jpeg, Gif };

struct Picture {
    const char* name;
    Kind kind;
    int width;
    int height;
};

const Picture kPictures[] = {
    {"Earth48", Kind::Png, 48, 48},        {"Windows", Kind::Png, 48, 48},
    {"Android", Kind::Png, 48, 48},        {"GPlay48", Kind::Png, 48, 48},
    {"Stat48", Kind::Png, 48, 48},         {"Help48", Kind::Png, 48, 48},
    {"Account48", Kind::Png, 48, 48},      {"LampR24", Kind::Png, 24, 24},
    {"LampY24", Kind::Png, 24, 24},        {"LampG24", Kind::Png, 24, 24},
    {"FaceMan16", Kind::Png, 16, 16},      {"FaceWoman16", Kind::Png, 16, 16},
    {"RamkaAc", Kind::Png, 75, 55},        {"GAcNoM", Kind::Png, 200, 250},
    {"GAcNoF", Kind::Png, 200, 250},       {"GAcFrame", Kind::Png, 240, 290},
    {"GAcName1", Kind::Png, 32, 32},       {"GAcName2", Kind::Png, 32, 32},
    {"GAcAbout", Kind::Png, 32, 32},       {"GAcTelephone", Kind::Png, 32, 32},
    {"GAcEMail", Kind::Png, 32, 32},       {"GAcWebSite", Kind::Png, 32, 32},
    {"GAcSkype", Kind::Png, 32, 32},       {"GAcOK", Kind::Png, 32, 32},
    {"GAcVK", Kind::Png, 32, 32},          {"GAcTelegram", Kind::Png, 32, 32},
    {"GAcFaceBook", Kind::Png, 32, 32},    {"GAcTwitter", Kind::Png, 32, 32},
    {"GAcInstagramm", Kind::Png, 32, 32},  {"GAcYouTube", Kind::Png, 32, 32},
    {"GZors128", Kind::Png, 128, 128},     {"GZorsT128", Kind::Png, 128, 128},
    {"GRefresh", Kind::Png, 20, 20},       {"Author", Kind::Png, 170, 210},
    {"BGAccount", Kind::Jpeg, 730, 610},   {"StarR0", Kind::Gif, 55, 45},
    {"StarY0", Kind::Gif, 55, 45},         {"StarG0", Kind::Gif, 55, 45},
    {"GGlobusD", Kind::Gif, 60, 75},       {"Welcome", Kind::Gif, 130, 28},
    {"MailAt", Kind::Gif, 35, 35},         {"Author", Kind::Gif, 170, 210},
};

QString pathOf(const Picture& picture)
{
    switch (picture.kind) {
    case Kind::Png: return QString(":/rcdata/%1.png").arg(picture.name);
    case Kind::Jpeg: return QString(":/jpeg/%1.jpg").arg(picture.name);
    case Kind::Gif: return QString(":/gif/%1.gif").arg(picture.name);
    }
    return {};
}

// The game's PNG resizing takes only 8-bit RGB or RGBA pictures; ours are all RGBA.
void expectEightBitRgba(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(26);
    ASSERT_EQ(header.size(), 26);
    EXPECT_EQ(header.at(24), 8) << "bit depth";
    EXPECT_EQ(header.at(25), 6) << "colour type RGBA";
}

void expectEndlessAnimation(const QString& path)
{
    QImageReader reader(path);
    EXPECT_GT(reader.imageCount(), 1);
    EXPECT_EQ(reader.loopCount(), -1) << "loops for ever";
}

class OnlineArt : public testing::TestWithParam<Picture> {};

TEST_P(OnlineArt, HasItsNameTypeAndSize)
{
    const Picture& picture = GetParam();
    const QString path = pathOf(picture);
    QImageReader reader(path);
    const char* format = picture.kind == Kind::Png ? "png" : picture.kind == Kind::Jpeg ? "jpeg" : "gif";
    ASSERT_TRUE(reader.canRead()) << qPrintable(path);
    EXPECT_EQ(reader.format(), QByteArray(format));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
    if (picture.kind == Kind::Png)
        expectEightBitRgba(path);
    if (picture.kind == Kind::Gif)
        expectEndlessAnimation(path);
}

std::string caseName(const testing::TestParamInfo<Picture>& info)
{
    static const char* const kExtension[] = {"png", "jpg", "gif"};
    return std::string(info.param.name) + "_" + kExtension[int(info.param.kind)];
}

INSTANTIATE_TEST_SUITE_P(Resources, OnlineArt, testing::ValuesIn(kPictures), caseName);

// GIF transparency has no soft edges, so each animation is painted on the colour that
// lies around it in its window: its corners must carry that colour.
struct Surround {
    const char* gif;
    QPoint corner;
    QColor expected;
};

const Surround kSurrounds[] = {
    // The account stars sit on the navy plate of RamkaAc (checked against that picture below).
    {"StarR0", {0, 0}, QColor()},
    {"StarY0", {54, 44}, QColor()},
    {"StarG0", {0, 44}, QColor()},
    // The desk globe stands at row 365 of the club tab, whose gradient runs #6464FF to #64FFFF
    // over 452 rows.
    {"GGlobusD", {0, 0}, QColor(100, 225, 255)},
    {"GGlobusD", {59, 74}, QColor(100, 251, 255)},
    // The about window's panel is #D2F0F0.
    {"Welcome", {0, 0}, QColor(210, 240, 240)},
    {"MailAt", {34, 34}, QColor(210, 240, 240)},
};

class AnimationSurround : public testing::TestWithParam<Surround> {};

TEST_P(AnimationSurround, CornerHasTheColourAroundIt)
{
    const Surround& s = GetParam();
    QColor expected = s.expected;
    if (!expected.isValid()) {
        // The star's box lies at (14, 5) inside the frame.
        const QImage frame(":/rcdata/RamkaAc.png");
        ASSERT_FALSE(frame.isNull());
        expected = frame.pixelColor(QPoint(14, 5) + s.corner);
    }
    QImageReader reader(QString(":/gif/%1.gif").arg(s.gif));
    for (int i = 0; i < reader.imageCount(); ++i) {
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        const QColor got = image.pixelColor(s.corner);
        EXPECT_EQ(got.alpha(), 255) << "frame " << i;
        EXPECT_NEAR(got.red(), expected.red(), 3) << "frame " << i;
        EXPECT_NEAR(got.green(), expected.green(), 3) << "frame " << i;
        EXPECT_NEAR(got.blue(), expected.blue(), 3) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Gifs, AnimationSurround, testing::ValuesIn(kSurrounds));

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
