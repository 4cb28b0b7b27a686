// The image control and the animated GIF control.
#include "platform/AnimatedGif.h"
#include "platform/ImageBox.h"

#include <QMovie>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// The canvas is the picture the box holds: a resize from 50x40 to 60x45 changes the picture's
// size, while the red pixel drawn at (3, 4) before the resize is still there after it.
TEST(ImageBox, PictureFollowsTheSizeAndKeepsWhatWasDrawn)
{
    ImageBox box;
    box.resize(50, 40);
    EXPECT_EQ(box.picture().size(), QSize(50, 40));
    box.canvas().setPixel(3, 4, clr::Red);
    box.resize(60, 45);
    EXPECT_EQ(box.picture().size(), QSize(60, 45));
    EXPECT_EQ(box.canvas().pixel(3, 4), clr::Red);
}

TEST(ImageBox, ReportsPressReleaseAndClickWithPositions)
{
    ImageBox box;
    box.resize(100, 100);
    box.show();
    // The spies record each emission's arguments; the checks below read the release position from
    // mouseUp's second and third arguments.
    QSignalSpy down(&box, &ImageBox::mouseDown), up(&box, &ImageBox::mouseUp), click(&box, &ImageBox::clicked);
    // One mouseClick is one press and one release at (30, 40), so exactly one mouseDown, one
    // mouseUp and one clicked must follow.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 40));
    ASSERT_EQ(down.count(), 1);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.at(0).at(1).toInt(), 30);
    EXPECT_EQ(up.at(0).at(2).toInt(), 40);
    EXPECT_EQ(click.count(), 1);
}

namespace {

// A 1 x 1 GIF of two frames (black, then white), 20 ms each, without a loop count: it would play
// only once if the control did not loop it.
QByteArray twoFrameGif()
{
    const unsigned char head[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,
                                  0, 0, 0, 255, 255, 255};
    QByteArray gif(reinterpret_cast<const char*>(head), sizeof head);
    for (int colour = 0; colour < 2; ++colour) {
        const unsigned char control[] = {0x21, 0xF9, 4, 0, 2, 0, 0, 0};
        gif.append(reinterpret_cast<const char*>(control), sizeof control);
        const unsigned char image[] = {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2,
                                       static_cast<unsigned char>(colour ? 0x4C : 0x44), 1, 0};
        gif.append(reinterpret_cast<const char*>(image), sizeof image);
    }
    gif.append(char(0x3B));
    return gif;
}

} // namespace

TEST(AnimatedGif, PlaysGifBytesInALoop)
{
    AnimatedGif gif;
    // loadBytes starts playback itself: the movie is running with no further call.
    ASSERT_TRUE(gif.loadBytes(twoFrameGif()));
    ASSERT_NE(gif.movie(), nullptr);
    EXPECT_EQ(gif.movie()->state(), QMovie::Running);
    // Two 20 ms frames make one pass of about 40 ms, so 300 ms is about seven passes; a movie
    // played only once would have stopped long before.
    QTest::qWait(300); // many times the length of one pass
    EXPECT_EQ(gif.movie()->state(), QMovie::Running);
    // After stop, movie() gives null.
    gif.stop();
    EXPECT_EQ(gif.movie(), nullptr);
}

TEST(AnimatedGif, RefusesWhatIsNotAGif)
{
    AnimatedGif gif;
    // A resource name that does not exist and bytes that are not a GIF both give false; stop is
    // then called on a control that never played and must not crash.
    EXPECT_FALSE(gif.loadResource("NoSuchAnimation"));
    EXPECT_FALSE(gif.loadBytes(QByteArray("not a gif")));
    gif.stop();
}
