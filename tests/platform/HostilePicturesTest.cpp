// Pictures from outside (members' photos from the service, files the player picks) whose
// headers claim more than they hold, or whose data is cut: refused at once or shown as far as
// they go, never a crash and never gigabytes taken.
#include "PngTestFiles.h"
#include "platform/AnimatedGif.h"
#include "platform/GifOutline.h"
#include "platform/JpegPicture.h"
#include "platform/PictureLimits.h"
#include "platform/PngPicture.h"
#include "platform/Resources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QBuffer>
#include <QMovie>
#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

// A small JPEG of one colour written by libjpeg: RGB, or CMYK with the Adobe marker (whose
// samples are stored inverted, as Adobe's programs write them).
QByteArray makeJpeg(int w, int h, bool progressive, bool cmyk = false, std::vector<unsigned char> pixel = {200, 30, 60})
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = cmyk ? 4 : 3;
    cinfo.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    if (cmyk)
        jpeg_set_colorspace(&cinfo, JCS_CMYK);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < w; ++x)
        row.insert(row.end(), pixel.begin(), pixel.end());
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

// The JPEG with the size in its frame header replaced by w x h (the data stays as small as it was).
QByteArray claimingSize(QByteArray jpeg, int w, int h)
{
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = char(h >> 8);
            jpeg[i + 6] = char(h);
            jpeg[i + 7] = char(w >> 8);
            jpeg[i + 8] = char(w);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

} // namespace

TEST(HostileJpeg, AClaimedSizeBeyondTheBoundIsRefusedBeforeDecoding)
{
    struct Case { const char* name; QByteArray bytes; };
    const Case cases[] = {
        {"baseline one pixel too wide", claimingSize(makeJpeg(16, 16, false), MaxPictureSide + 1, 16)},
        {"baseline one pixel too high", claimingSize(makeJpeg(16, 16, false), 16, MaxPictureSide + 1)},
        {"baseline 16384 x 16384", claimingSize(makeJpeg(16, 16, false), 16384, 16384)},
        {"progressive 65000 x 65000", claimingSize(makeJpeg(16, 16, true), 65000, 65000)},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.bytes.size(), 2000) << c.name;
        JpegPicture jpeg;
        QString error;
        EXPECT_FALSE(jpeg.loadFromBytes(c.bytes, &error)) << c.name;
        EXPECT_TRUE(jpeg.empty()) << c.name;
        EXPECT_TRUE(error.contains("too large")) << c.name << ": " << error.toStdString();
    }
}

TEST(HostileJpeg, PicturesUpToTheBoundStillDecode)
{
    JpegPicture jpeg;
    ASSERT_TRUE(jpeg.loadFromBytes(makeJpeg(200, 250, true)));
    EXPECT_EQ(jpeg.width(), 200);
    EXPECT_EQ(jpeg.height(), 250);
    const QRgb p = jpeg.image().pixel(100, 100);
    EXPECT_NEAR(qRed(p), 200, 8);
    EXPECT_NEAR(qGreen(p), 30, 8);
    EXPECT_NEAR(qBlue(p), 60, 8);

    ASSERT_TRUE(jpeg.loadFromBytes(makeJpeg(MaxPictureSide, 8, false)));
    EXPECT_EQ(jpeg.width(), MaxPictureSide);
    EXPECT_NEAR(qRed(jpeg.image().pixel(MaxPictureSide - 1, 7)), 200, 8);
}

TEST(HostileJpeg, DataThatStopsShortIsRefusedAtItsEnd)
{
    // A size within the bound that the data does not fill: libjpeg would warn and decode the
    // rest as grey, 16 million pixels from 600 bytes. Cut pictures are refused alike.
    const QByteArray whole = makeJpeg(64, 64, false);
    const QByteArray progressive = makeJpeg(64, 64, true);
    const struct { const char* name; QByteArray bytes; } cases[] = {
        {"baseline claiming 4096 x 4096", claimingSize(makeJpeg(16, 16, false), MaxPictureSide, MaxPictureSide)},
        {"progressive claiming 4096 x 4096", claimingSize(makeJpeg(16, 16, true), MaxPictureSide, MaxPictureSide)},
        {"baseline cut in half", whole.left(whole.size() / 2)},
        {"progressive cut in half", progressive.left(progressive.size() / 2)},
    };
    for (const auto& c : cases) {
        JpegPicture jpeg;
        QString error;
        EXPECT_FALSE(jpeg.loadFromBytes(c.bytes, &error)) << c.name;
        EXPECT_TRUE(jpeg.empty()) << c.name;
        EXPECT_TRUE(error.startsWith("Premature end") || error.startsWith("Corrupt JPEG data")) << c.name << ": " << error.toStdString();
    }
}

TEST(HostileJpeg, CmykPicturesAreReadInTheirColours)
{
    // Adobe's inverted samples: 255 is no ink. No cyan, full magenta and yellow: red.
    JpegPicture jpeg;
    QString error;
    ASSERT_TRUE(jpeg.loadFromBytes(makeJpeg(32, 32, false, true, {255, 0, 0, 255}), &error)) << error.toStdString();
    const QRgb p = jpeg.image().pixel(16, 16);
    EXPECT_NEAR(qRed(p), 255, 8);
    EXPECT_NEAR(qGreen(p), 0, 8);
    EXPECT_NEAR(qBlue(p), 0, 8);
}

TEST(HostilePng, AClaimedSizeBeyondTheBoundIsRefused)
{
    using namespace pngtest;
    // Whole pictures of one row: small as files, refused for their size alone.
    const struct { int w, h; } refused[] = {{MaxPictureSide + 1, 1}, {1, MaxPictureSide + 1}, {16384, 1}};
    for (const auto& c : refused) {
        QList<QByteArray> rows;
        for (int y = 0; y < c.h; ++y)
            rows.append(QByteArray(c.w * 3, '\x40'));
        PngPicture png;
        EXPECT_FALSE(png.loadFromBytes(makePng(c.w, c.h, 8, 2, rows))) << c.w << " x " << c.h;
        EXPECT_TRUE(png.empty());
    }
    PngPicture png;
    ASSERT_TRUE(png.loadFromBytes(makePng(MaxPictureSide, 1, 8, 2, {QByteArray(MaxPictureSide * 3, '\x40')})));
    EXPECT_EQ(png.width(), MaxPictureSide);
}

TEST(HostilePng, AHeaderClaimingMoreThanItsDataCanHoldIsRefusedBeforeTheRows)
{
    using namespace pngtest;
    // A whole 4096 x 4096 picture of one colour is 48 MB of rows, deflated to some 50 kB; cut
    // to its first row it still claims the whole size, which no 120 bytes can inflate to.
    const QByteArray claims = makePng(MaxPictureSide, MaxPictureSide, 8, 2, {QByteArray(MaxPictureSide * 3, '\x40')});
    ASSERT_LT(claims.size(), 200);
    PngPicture png;
    QString error;
    EXPECT_FALSE(png.loadFromBytes(claims, &error));
    EXPECT_TRUE(png.empty());
    EXPECT_EQ(error, QStringLiteral("PNG picture larger than its data"));
}

TEST(HostilePng, AnAncillaryChunkClaimingGigabytesIsSkippedUnread)
{
    // Found by the fuzz target: after a chunk with a bad CRC, an sPLT chunk declares 1.9 GB
    // in a 118-byte file. The library only warned about the length and allocated it.
    QFile fixture(QStringLiteral(MOXALINE_PLATFORM_FIXTURES "/splt-claims-1.9gb.png"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    ASSERT_EQ(bytes.size(), 118);
    PngPicture png;
    QString error;
    EXPECT_FALSE(png.loadFromBytes(bytes, &error));
    EXPECT_TRUE(png.empty());
    // The same error as any PNG whose data stops short.
    using namespace pngtest;
    const QByteArray whole = makePng(4, 2, 8, 2, {QByteArray(12, '\x10'), QByteArray(12, '\x20')});
    QString cutError;
    EXPECT_FALSE(PngPicture().loadFromBytes(whole.left(whole.size() - 20), &cutError));
    EXPECT_EQ(error, cutError);
}

namespace {

// The first 13 bytes of a GIF: its signature and a screen of w x h, and nothing of a frame.
QByteArray cutGif(int w, int h)
{
    QByteArray gif("GIF89a");
    gif.append(char(w)).append(char(w >> 8)).append(char(h)).append(char(h >> 8));
    gif.append(char(0x00)).append(char(0)).append(char(0));
    return gif;
}

void runEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

TEST(HostileGif, AGifWithoutADecodableFrameEndsQuietly)
{
    // Restarting such a GIF whenever it ends would restart it without end (or, started from
    // inside its own end, recurse until the stack runs out). A cut GIF is either refused or
    // plays its one round and stops.
    const QByteArray whole("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                           "!\xf9\x04\x00\x0a\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                           43);
    int accepted = 0;
    for (int cut : {13, 20, 30, 35, 38}) {
        AnimatedGif gif;
        gif.resize(40, 40);
        gif.show();
        if (!gif.loadBytes(whole.left(cut)))
            continue;
        ++accepted;
        int restarts = 0;
        QObject::connect(gif.movie(), &QMovie::started, [&restarts] { ++restarts; });
        runEventsFor(200);
        EXPECT_FALSE(gif.frameShown()) << cut;
        EXPECT_EQ(restarts, 0) << cut;
        EXPECT_EQ(gif.movie()->state(), QMovie::NotRunning) << cut;
    }
    EXPECT_GT(accepted, 0) << "no cut GIF reached the player";
}

TEST(HostileGif, AScreenBeyondTheBoundIsRefused)
{
    AnimatedGif gif;
    EXPECT_FALSE(gif.loadBytes(cutGif(MaxPictureSide + 1, 10)));
    EXPECT_FALSE(gif.loadBytes(cutGif(10, 60000)));
}

namespace {

// A GIF of a w x h screen with the given number of 1 x 1 frames (a few bytes each).
QByteArray gifOfFrames(int w, int h, int frames, const QByteArray& lzwData = QByteArray("\x02\x02\x44\x01\x00", 5))
{
    QByteArray gif = cutGif(w, h);
    gif[10] = char(0x80); // a global table of two colours
    gif.append(QByteArray("\x00\x00\x00\xff\xff\xff", 6));
    for (int i = 0; i < frames; ++i)
        gif.append(QByteArray(",\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10)).append(lzwData);
    return gif.append(';');
}

std::optional<GifOutline> outlineOf(const QByteArray& bytes)
{
    return outlineGif(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
}

} // namespace

TEST(HostileGif, FramesThePlayerCouldNotKeepAreRefusedBeforeItStarts)
{
    // The player keeps every frame it shows as a picture of the whole screen: two frames of
    // 4096 x 4096 are 128 MB, in a file of some fifty bytes.
    const QByteArray two = gifOfFrames(MaxPictureSide, MaxPictureSide, 2);
    ASSERT_LT(two.size(), 60);
    std::string error;
    EXPECT_FALSE(outlineGif(reinterpret_cast<const std::uint8_t*>(two.constData()), std::size_t(two.size()), &error));
    EXPECT_EQ(error, "GIF frames beyond the memory bound");
    AnimatedGif gif;
    EXPECT_FALSE(gif.loadBytes(two));
    EXPECT_FALSE(gif.loadBytes(gifOfFrames(1024, 1024, 17)));
    // One such frame, or many of a small screen, stay within the bound.
    EXPECT_TRUE(gif.loadBytes(gifOfFrames(MaxPictureSide, MaxPictureSide, 1)));
    EXPECT_TRUE(gif.loadBytes(gifOfFrames(1024, 1024, 16)));
    gif.stop();
}

TEST(HostileGif, TheOutlineCountsWhatTheFramesDecodeTo)
{
    // The 1 x 1 frame of one pixel: clear, pixel 0, end.
    auto outline = outlineOf(gifOfFrames(1, 1, 3));
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->frames, 3);
    EXPECT_EQ(outline->pixels, 3);
    EXPECT_EQ(outline->brokenFrames, 0);
    EXPECT_TRUE(outline->complete);
    // A first code beyond the table (clear, then code 7 of a table that holds 0 .. 5).
    outline = outlineOf(gifOfFrames(1, 1, 1, QByteArray("\x02\x01\x3c\x00", 4)));
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->brokenFrames, 1);
    // Cut inside the second frame's data: the outline of what is there.
    const QByteArray whole = gifOfFrames(1, 1, 2);
    outline = outlineOf(whole.left(whole.size() - 4));
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->frames, 2);
    EXPECT_FALSE(outline->complete);
}

TEST(HostileGif, TheGamesOwnGifsOutlineAsQtReadsThem)
{
    for (const char* name : {"StarY0", "StarR0", "StarG0", "Author", "MailAt", "Welcome", "GGlobusD"}) {
        QByteArray bytes = loadResource(QString::fromLatin1(name), ResourceType::Gif);
        ASSERT_FALSE(bytes.isEmpty()) << name;
        const auto outline = outlineOf(bytes);
        ASSERT_TRUE(outline) << name;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "gif");
        EXPECT_EQ(outline->frames, reader.imageCount()) << name;
        EXPECT_EQ(QSize(outline->width, outline->height), reader.size()) << name;
        EXPECT_EQ(outline->brokenFrames, 0) << name;
        EXPECT_TRUE(outline->complete) << name;
    }
}
