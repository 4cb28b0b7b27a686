// The photos a service process keeps in memory, and the largest photo a member confirms: the
// store of a test's own, members' photos handed in and confirmed as the upload server and the
// game do.
#include "ServiceFixture.h"

#include "service/Database.h"
#include "service/Photos.h"
#include "service/SqliteStore.h"

using MoxService::PhotoStore;

namespace {

// A 200 x 250 JPEG frame of exactly `size` bytes.
std::string photoOfSize(std::size_t size, char filler)
{
    for (std::size_t n = size; n > 0; --n)
        if (std::string photo = jpegFrame(200, 250, std::string(n, filler)); photo.size() == size)
            return photo;
    return {};
}

class PhotoCopiesTest : public ::testing::Test {
protected:
    // A new member with the photo confirmed; its id, or nothing when the photo was refused.
    std::optional<std::int64_t> memberWithPhoto(const std::string& nick, const std::string& photo)
    {
        std::int64_t id = 0;
        {
            auto lease = store->acquire();
            MoxService::Query(*lease, "INSERT INTO members (nick, password_hash, city, country1, country2, sex, "
                                      "email, dater, r01, r02, r03) VALUES (?, 'x', 'Town', 'Land', '1-001', 'M', "
                                      "'a@b', '00.00.0000', '#', '#', '#')")
                .bindText(nick).run();
            MoxService::Query member(*lease, "SELECT id FROM members WHERE nick = ?");
            member.bindText(nick).next();
            id = member.integer(0);
        }
        // Each from an address of its own: the uploads per address are not what is tried here.
        const auto digest = photos.takeUpload(nick, "10.0.0." + std::to_string(id), photo);
        if (!digest || !photos.confirm(id, *digest))
            return std::nullopt;
        return id;
    }

    // Serves the nick's photo as a request does: from the copy, else read from the store.
    void serve(const std::string& nick) const
    {
        const auto name = photos.currentPhoto(nick);
        ASSERT_TRUE(name) << nick;
        if (!photos.keptCopy(*name))
            ASSERT_TRUE(photos.readPhoto(*name)) << nick;
    }

    bool kept(const std::string& nick) const
    {
        const auto name = photos.currentPhoto(nick);
        return name && photos.keptCopy(*name);
    }

    TempFolder folder;
    std::unique_ptr<MoxService::Database> store = MoxService::openSqliteStore(folder.path() / "store.sqlite");
    PhotoStore photos{*store};
};

std::string nickOf(int i)
{
    return "Member" + std::to_string(i);
}

} // namespace

TEST_F(PhotoCopiesTest, AConfirmedPhotoIsAtMostWhatA200x250JpegNeeds)
{
    // Before: a 1 MB photo whose frame header said 200 x 250 was confirmed.
    const struct {
        std::size_t size;
        bool confirmed;
    } cases[] = {{20 * 1000, true}, {MoxService::LargestConfirmedPhoto, true},
                 {MoxService::LargestConfirmedPhoto + 1, false}, {1000 * 1000, false}};
    int i = 0;
    for (const auto& c : cases)
        EXPECT_EQ(memberWithPhoto(nickOf(i++), photoOfSize(c.size, 'p')).has_value(), c.confirmed) << c.size;
}

TEST_F(PhotoCopiesTest, FullCopiesLetTheLeastRecentlyServedPhotoGo)
{
    // Before: one photo more than the 32 MB held emptied the copies of every photo, so members
    // fetching photos in turn made every request a read and a decoding of the store.
    constexpr std::size_t Size = 250 * 1000;
    constexpr int Held = int(32 * 1024 * 1024 / Size); // 134 of them fill the copies
    for (int i = 0; i < Held + 3; ++i)
        ASSERT_TRUE(memberWithPhoto(nickOf(i), photoOfSize(Size, char('a' + i % 26)))) << i;
    for (int i = 0; i < Held; ++i)
        serve(nickOf(i));
    for (int i = 0; i < Held; ++i)
        EXPECT_TRUE(kept(nickOf(i))) << i;
    // Member0's photo is served again, then three more photos come in: Member1 to Member3,
    // the least recently served, give way.
    serve(nickOf(0));
    for (int i = Held; i < Held + 3; ++i)
        serve(nickOf(i));
    EXPECT_TRUE(kept(nickOf(0)));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(kept(nickOf(i))) << i;
    for (int i = 4; i < Held + 3; ++i)
        EXPECT_TRUE(kept(nickOf(i))) << i;
}
