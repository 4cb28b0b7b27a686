#include "platform/PngPicture.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

TEST(Resources, GFreeIsLinkedIntoTheProgram)
{
    const QByteArray bytes = LoadResource("GFree");
    ASSERT_FALSE(bytes.isEmpty());
    PngPicture png;
    ASSERT_TRUE(png.LoadFromBytes(bytes));
    EXPECT_EQ(png.Width(), 10);
    EXPECT_EQ(png.Height(), 10);
}

TEST(Resources, NamesMatchWithoutRegardToCase)
{
    EXPECT_TRUE(ResourceExists("GFREE"));
    EXPECT_TRUE(ResourceExists("gfree"));
    EXPECT_TRUE(ResourceExists("GFree", ResourceType::RawData));
    EXPECT_EQ(LoadResource("gFrEe"), LoadResource("GFree"));
}

TEST(Resources, TypesAreSeparate)
{
    EXPECT_FALSE(ResourceExists("GFree", ResourceType::Jpeg));
    EXPECT_FALSE(ResourceExists("GFree", ResourceType::Gif));
    EXPECT_TRUE(LoadResource("NoSuchThing").isEmpty());
}
