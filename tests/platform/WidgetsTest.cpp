// The image control and the animated GIF control.
#include "platform/AnimatedGif.h"
#include "platform/ImageBox.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(ImageBox, PictureFollowsTheSizeAndKeepsWhatWasDrawn)
{
    ImageBox box;
    box.resize(50, 40);
    EXPECT_EQ(box.Picture().size(), QSize(50, 40));
    box.GetCanvas().SetPixel(3, 4, clr::Red);
    box.resize(60, 45);
    EXPECT_EQ(box.Picture().size(), QSize(60, 45));
    EXPECT_EQ(box.GetCanvas().Pixel(3, 4), clr::Red);
}

TEST(ImageBox, ReportsPressReleaseAndClickWithPositions)
{
    ImageBox box;
    box.resize(100, 100);
    box.show();
    QSignalSpy down(&box, &ImageBox::MouseDown), up(&box, &ImageBox::MouseUp), click(&box, &ImageBox::Click);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 40));
    ASSERT_EQ(down.count(), 1);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.at(0).at(1).toInt(), 30);
    EXPECT_EQ(up.at(0).at(2).toInt(), 40);
    EXPECT_EQ(click.count(), 1);
}

TEST(AnimatedGif, RefusesWhatIsNotAGif)
{
    AnimatedGif gif;
    EXPECT_FALSE(gif.LoadResource("NoSuchAnimation"));
    EXPECT_FALSE(gif.LoadBytes(QByteArray("not a gif")));
    gif.Stop();
}
