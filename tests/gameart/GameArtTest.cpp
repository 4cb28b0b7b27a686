// The game's own pictures and sounds are in the program's resources under their exact names,
// with the type and size of the place they are drawn at, and fit together where the game
// composes them: figures in cells, every board cell equal to the empty-cell picture, the
// button ends continuing the button's body rows.
#include "common/PillButton.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
};

const Picture kPictures[] = {
    {"CIA", 36, 36}, {"CIG", 36, 36}, {"CIR", 36, 36}, {"CIN", 36, 36}, {"CIY", 36, 36},
    {"CIV", 36, 36}, {"CIO", 36, 36}, {"CIL", 36, 36}, {"CIX", 36, 36},
    {"SQA", 42, 42}, {"SQG", 42, 42}, {"SQR", 42, 42}, {"SQN", 42, 42}, {"SQY", 42, 42},
    {"SQV", 42, 42}, {"SQO", 42, 42}, {"SQL", 42, 42}, {"SQX", 42, 42},
    {"POLE4", 280, 280}, {"POLE5", 322, 322}, {"POLE6", 366, 366}, {"POLE7", 407, 407},
    {"POLE8", 450, 450}, {"ImageCell", 42, 42},
    {"Svitok1", 740, 540}, {"RulesPage", 740, 540}, {"Svitok2", 180, 130},
    {"N0", 20, 25}, {"N1", 20, 25}, {"N2", 20, 25}, {"N3", 20, 25}, {"N4", 20, 25},
    {"N5", 20, 25}, {"N6", 20, 25}, {"N7", 20, 25}, {"N8", 20, 25}, {"N9", 20, 25},
    {"MOVESE", 100, 30}, {"MOVESR", 100, 30}, {"SCOREE", 100, 30}, {"SCORER", 100, 30},
    {"CAPTIONE", 400, 70}, {"CAPTIONR", 400, 70}, {"FlagEng", 170, 130}, {"FlagRus", 170, 130},
    {"Logo", 64, 64}, {"Icon48", 48, 48}, {"Win", 250, 250},
    {"Square1", 38, 38}, {"Square2", 38, 38}, {"Square3", 38, 38}, {"Square4", 38, 38},
    {"Square5", 38, 38}, {"Square6", 38, 38}, {"Square7", 38, 38}, {"Square8", 38, 38},
    {"Square9", 38, 38},
    {"R29_Left", 16, 29}, {"R29_Right", 16, 29}, {"R29_LeftL", 16, 29}, {"R29_RightL", 16, 29},
    {"R44_Left", 26, 44}, {"R44_Right", 26, 44}, {"R44_LeftL", 26, 44}, {"R44_RightL", 26, 44},
    {"R59_Left", 34, 59}, {"R59_Right", 34, 59}, {"R59_LeftL", 34, 59}, {"R59_RightL", 34, 59},
    {"R29_Telo2", 2, 2}, {"R44_Telo2", 2, 2}, {"R59_Telo2", 2, 2},
    {"R29_Telo1", 2, 1}, {"R29_TeloL1", 2, 1},
};

QString pngPath(const char* name)
{
    return QString(":/rcdata/%1.png").arg(name);
}

QImage load(const char* name)
{
    return QImage(pngPath(name)).convertToFormat(QImage::Format_ARGB32);
}

class GameArtPicture : public testing::TestWithParam<Picture> {};

TEST_P(GameArtPicture, IsAnRgbaPngOfItsSize)
{
    const Picture& picture = GetParam();
    QImageReader reader(pngPath(picture.name));
    ASSERT_TRUE(reader.canRead()) << picture.name;
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), QSize(picture.width, picture.height));

    // The game's PNG resizing takes only 8-bit RGB or RGBA pictures.
    QFile file(pngPath(picture.name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(26);
    ASSERT_EQ(header.size(), 26);
    EXPECT_EQ(header.at(24), 8) << "bit depth";
    EXPECT_EQ(header.at(25), 6) << "colour type RGBA";
}

INSTANTIATE_TEST_SUITE_P(All, GameArtPicture, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

TEST(GameArt, WindowBackgroundIsAJpegOfTheMainWindowsSize)
{
    QImageReader reader(":/jpeg/BGB.jpg");
    ASSERT_TRUE(reader.canRead());
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(850, 600));
}

// Every cell of a board sits at the board's origin and matches the empty-cell picture pixel
// for pixel, so a figure's cell repainted with it after a move leaves no trace.
TEST(GameArt, BoardCellsLineUpWithTheEmptyCell)
{
    const QImage cell = load("ImageCell");
    for (int n = 4; n <= 8; ++n) {
        const QImage board = load(qPrintable(QString("POLE%1").arg(n)));
        const int origin = n == 8 ? 54 : 53;
        for (int c = 0; c < n; ++c) {
            for (int r = 0; r < n; ++r) {
                const QImage drawn = board.copy(origin + 42 * c, origin + 42 * r, 42, 42);
                EXPECT_EQ(drawn, cell) << "board " << n << " cell " << c + 1 << "," << r + 1;
            }
        }
        // The frame closes around the grid: the pixel just outside it is not a cell's.
        EXPECT_NE(board.pixel(origin - 1, origin + 21), cell.pixel(41, 21)) << "board " << n;
    }
}

// The letters of the free and locked pictures name their colours.
struct Colour {
    char letter;
    int hue;     // -1: grey
};

const Colour kColours[] = {{'A', 188}, {'G', 133}, {'R', 2}, {'N', 225}, {'Y', 50},
                           {'V', 275}, {'O', 31}, {'L', 82}, {'X', -1}};

QColor meanOpaqueColour(const QImage& image)
{
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255) {
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++count;
            }
        }
    }
    return count ? QColor(int(r / count), int(g / count), int(b / count)) : QColor();
}

TEST(GameArt, FiguresAndTilesShowTheColourTheirLetterNames)
{
    for (const Colour& colour : kColours) {
        for (const char* prefix : {"CI", "SQ"}) {
            const QString name = QString(prefix) + colour.letter;
            const QColor mean = meanOpaqueColour(load(qPrintable(name)));
            ASSERT_TRUE(mean.isValid()) << qPrintable(name);
            if (colour.hue < 0) {
                EXPECT_LT(mean.hsvSaturation(), 40) << qPrintable(name);
                continue;
            }
            const int distance = std::abs(mean.hsvHue() - colour.hue);
            EXPECT_LT(std::min(distance, 360 - distance), 20) << qPrintable(name) << " hue " << mean.hsvHue();
            EXPECT_GT(mean.hsvSaturation(), 90) << qPrintable(name);
        }
    }
}

// A free figure is a disc: solid in the middle, clear in the corners of its square, so the
// cell shows around it. A locked tile fills its cell up to the edges.
TEST(GameArt, FiguresAreDiscsAndTilesFillTheCell)
{
    for (const Colour& colour : kColours) {
        const QImage disc = load(qPrintable(QString("CI") + colour.letter));
        EXPECT_EQ(qAlpha(disc.pixel(18, 18)), 255);
        for (QPoint corner : {QPoint(0, 0), QPoint(35, 0), QPoint(0, 35), QPoint(35, 35)})
            EXPECT_EQ(qAlpha(disc.pixel(corner)), 0) << colour.letter;
        const QImage tile = load(qPrintable(QString("SQ") + colour.letter));
        for (QPoint edge : {QPoint(21, 0), QPoint(0, 21), QPoint(41, 21), QPoint(21, 41), QPoint(21, 21)})
            EXPECT_EQ(qAlpha(tile.pixel(edge)), 255) << colour.letter;
    }
}

// The splash squares move a pixel per frame over the silver panel without erasing; their
// silver margin wipes the trail.
TEST(GameArt, SplashSquaresHaveASilverMargin)
{
    for (int i = 1; i <= 9; ++i) {
        const QImage square = load(qPrintable(QString("Square%1").arg(i)));
        for (int k = 0; k < 38; ++k) {
            for (QPoint p : {QPoint(k, 0), QPoint(0, k), QPoint(37, k), QPoint(k, 37)})
                ASSERT_EQ(square.pixel(p), qRgba(192, 192, 192, 255)) << "Square" << i;
        }
    }
}

// The button draws its body rows between the two ends and lays its edge tiles over the ends'
// first columns: the ends' inner columns must be the body column exactly, and the tiles opaque.
struct ButtonSet {
    const char* prefix;
    int sizeClass;
    int height;
    int endWidth;
};

const ButtonSet kButtonSets[] = {{"R29", 1, 30, 16}, {"R44", 2, 45, 26}, {"R59", 3, 60, 34}};

QRgb opaque(Color c)
{
    return qRgba(redOf(c), greenOf(c), blueOf(c), 255);
}

TEST(GameArt, ButtonEndsContinueTheBodyRows)
{
    const QImage top = load("R29_Telo1");
    const QImage litEdge = load("R29_TeloL1");
    for (const QImage& tile : {top, litEdge})
        EXPECT_EQ(qAlpha(tile.pixel(0, 0)), 255);
    for (const ButtonSet& set : kButtonSets) {
        const QImage bottom = load(qPrintable(QString(set.prefix) + "_Telo2"));
        for (bool lit : {false, true}) {
            const QString suffix = lit ? "L" : "";
            const QImage left = load(qPrintable(QString(set.prefix) + "_Left" + suffix));
            const QImage right = load(qPrintable(QString(set.prefix) + "_Right" + suffix));
            // The column a composed button shows between its ends, top to bottom.
            std::vector<QRgb> column{lit ? litEdge.pixel(0, 0) : top.pixel(0, 0)};
            for (int index = 2; index <= bodyColorsLast(set.sizeClass, lit); ++index)
                column.push_back(opaque(BodyColors(set.sizeClass, lit, index)));
            if (lit) {
                column.push_back(litEdge.pixel(0, 0));
            } else {
                column.push_back(bottom.pixel(0, 0));
                column.push_back(bottom.pixel(0, 1));
            }
            ASSERT_EQ(int(column.size()), set.height - 1) << set.prefix;
            for (int y = 0; y < set.height - 1; ++y) {
                EXPECT_EQ(left.pixel(set.endWidth - 1, y), column[size_t(y)]) << set.prefix << suffix.toStdString() << " left row " << y;
                EXPECT_EQ(right.pixel(0, y), column[size_t(y)]) << set.prefix << suffix.toStdString() << " right row " << y;
            }
            // Rounded outward: the far corners are clear.
            EXPECT_EQ(qAlpha(left.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(right.pixel(set.endWidth - 1, set.height - 2)), 0);
        }
    }
}

// The five sounds: RIFF/WAVE, 16-bit mono PCM, short, and never clipped.
struct Sound {
    const char* name;
    double longestSeconds;
};

const Sound kSounds[] = {{"WBegin", 1.5}, {"WBlock", 1.5}, {"WClick", 0.3}, {"WMove", 0.5}, {"WWin", 3.0}};

TEST(GameArt, SoundsAreShortUnclippedPcmWaves)
{
    for (const Sound& sound : kSounds) {
        QFile file(QString(":/rcdata/%1.wav").arg(sound.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sound.name;
        const QByteArray wav = file.readAll();
        ASSERT_GT(wav.size(), 44) << sound.name;
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(u16(20), 1) << "PCM";
        EXPECT_EQ(u16(22), 1) << "mono";
        const quint32 rate = u32(24);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(u16(34), 16) << "bits";
        ASSERT_EQ(wav.mid(36, 4), "data");
        const quint32 bytes = u32(40);
        ASSERT_EQ(qsizetype(44 + bytes), wav.size()) << sound.name;
        const double seconds = bytes / 2.0 / rate;
        EXPECT_GT(seconds, 0.02) << sound.name;
        EXPECT_LT(seconds, sound.longestSeconds) << sound.name;
        int peak = 0;
        for (quint32 i = 0; i < bytes / 2; ++i)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * i))));
        EXPECT_LT(peak, 32000) << sound.name << " clips";
        EXPECT_GT(peak, 8000) << sound.name << " is too quiet";
    }
}

} // namespace
