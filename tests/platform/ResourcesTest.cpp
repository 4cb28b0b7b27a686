/*
 * Checks the resources linked into the program: GFree loads as a 10 by 10 PNG, name lookups ignore
 * case, a name is found only under its own resource type, and an unknown name gives empty bytes.
 */
#include "platform/PngPicture.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

TEST(Resources, GFreeIsLinkedIntoTheProgram)
{
    const QByteArray bytes = loadResource("GFree");
    ASSERT_FALSE(bytes.isEmpty());
    PngPicture png;
    ASSERT_TRUE(png.loadFromBytes(bytes));
    EXPECT_EQ(png.width(), 10);
    EXPECT_EQ(png.height(), 10);
}

TEST(Resources, NamesMatchWithoutRegardToCase)
{
    EXPECT_TRUE(resourceExists("GFREE"));
    EXPECT_TRUE(resourceExists("gfree"));
    EXPECT_TRUE(resourceExists("GFree", ResourceType::RawData));
    EXPECT_EQ(loadResource("gFrEe"), loadResource("GFree"));
}

TEST(Resources, TypesAreSeparate)
{
    EXPECT_FALSE(resourceExists("GFree", ResourceType::Jpeg));
    EXPECT_FALSE(resourceExists("GFree", ResourceType::Gif));
    EXPECT_TRUE(loadResource("NoSuchThing").isEmpty());
}
