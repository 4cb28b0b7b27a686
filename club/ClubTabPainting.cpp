/*
 * Paints the club tabs onto a canvas from a ClubSession, and maps pointer positions on the
 * chairman's card to its rows. Each Paint function starts from the tab gradient, then draws banded
 * rows with GradientFill, maroon outlines and shadowed text. The font helpers change only the
 * height and keep the canvas colour, and the brush is cleared before text so the bands show
 * through. The About and chairman cards share the fourteen-entry icon and text tables.
 * chairmanRowAt, chairmanRowAction and chairmanRowText index the same tables with the painter's
 * offset of one, so the clicks match the painted rows.
 */
#include "club/ClubTabPainting.h"

#include "club/ClubPictures.h"
#include "club/ClubSession.h"
#include "club/ClubTexts.h"
#include "common/MediaHelpers.h"
#include "countries/DrawFlag.h"
#include "wire/Cp1251.h"
#include "wire/FormatRating.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"

#include <string>

using Media::TextOutShadowed;
using namespace MoxOnline;

namespace {

constexpr Color TabTop = hexColor(0x6464FF);
constexpr Color TabBottom = hexColor(0x64FFFF);
constexpr Color Yellowish = hexColor(0xFFFF64);
constexpr Color Reddish = hexColor(0xFF6464);
constexpr Color Greenish = hexColor(0x64FF64);

// The member texts are converted from code page 1251 to UTF-8 before QString::fromStdString reads
// them, since that call expects UTF-8.
QString ansi(const std::string& text)
{
    return QString::fromStdString(Cp1251ToUtf8(text));
}

// Assigning a whole font would drop the colour already set on the canvas, so the colour is saved
// and put back and only the height changes.
void setFont(Canvas& canvas, int height)
{
    const Color color = canvas.font.color;
    canvas.font = gameFont(height, true);
    canvas.font.color = color;
}

void clearBrush(Canvas& canvas)
{
    canvas.brush.style = BrushStyle::Clear;
}

void title(Canvas& canvas, const QString& text)
{
    clearBrush(canvas);
    setFont(canvas, 36);
    TextOutShadowed(text, 10, 692, 10, canvas, clr::Yellow, 'c');
}

// The brush is cleared so only the 1-pixel maroon border is drawn, leaving the gradient inside the
// cell visible.
void outline(Canvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.pen = Pen{clr::Maroon, 1, PenStyle::Solid};
    canvas.brush.style = BrushStyle::Clear;
    canvas.rectangle(x1, y1, x2, y2);
}

void drawSexFace(Canvas& canvas, const std::string& sex, int x, int y)
{
    canvas.draw(x, y, clubPicture(sex == "M" ? QStringLiteral("FaceMan16") : QStringLiteral("FaceWoman16")));
}

// The placeholder of a member without a photo.
QImage noPhoto(const std::string& sex)
{
    return clubPicture(sex == "M" ? QStringLiteral("GAcNoM") : QStringLiteral("GAcNoF"));
}

// Icon resource names in card order: index k pairs with cardTexts()[k], so the two tables must
// change together.
const char* const CardIcons[14] = {"GAcName1", "GAcName2", "GAcAbout",  "GAcTelephone", "GAcEMail",
                                   "GAcWebSite", "GAcSkype", "GAcOK",   "GAcVK",        "GAcTelegram",
                                   "GAcFaceBook", "GAcTwitter", "GAcInstagramm", "GAcYouTube"};

// The fourteen texts in the order of the cards (WebSite before Skype).
std::array<const std::string*, 14> cardTexts(const Info14& i)
{
    // The pointers point into i, so the returned array must not outlive the Info14 passed in.
    return {&i.name1, &i.name2, &i.about, &i.telephone, &i.eMailO, &i.webSite, &i.skype,
            &i.ok,    &i.vk,    &i.telegram, &i.faceBook, &i.twitter, &i.instagramm, &i.youTube};
}

// Card row i: a band 31 high from x 260 to 700 whose top is bandTop, its icon and its text.
void cardRow(Canvas& canvas, int i, int bandTop, const QImage& icon, const QString* text)
{
    // Odd rows fade from Yellowish and even rows from Reddish, down to white over the 31-pixel
    // band.
    GradientFill(i % 2 ? Yellowish : Reddish, clr::White, 260, bandTop, 700, bandTop + 31, canvas);
    canvas.draw(265, bandTop + 2, icon);
    // A null text leaves the band showing only its icon; PaintAboutTab passes null when no one is
    // logged in.
    if (text) {
        clearBrush(canvas);
        setFont(canvas, 22);
        TextOutShadowed(*text, 300, 700, bandTop + 4, canvas, clr::Red, 'l');
    }
}

// A member's photo in its 200 x 250 box: a picture of any other size shows as no photo, and
// nothing is drawn outside the box.
void photo(Canvas& canvas, int x, int y, bool loaded, const QImage& picture, const std::string& sex)
{
    // For example, a 300 x 250 picture fails the size test and the placeholder is shown instead.
    // copy(0, 0, 200, 250) crops whichever image is drawn to the box.
    const bool shown = loaded && picture.size() == QSize(PhotoWidth, PhotoHeight);
    canvas.draw(x, y, (shown ? picture : noPhoto(sex)).copy(0, 0, PhotoWidth, PhotoHeight));
    // The frame is drawn after the photo and 20 pixels up and left of it, so it is painted over
    // the photo.
    canvas.draw(x - 20, y - 20, clubPicture(QStringLiteral("GAcFrame")));
}

} // namespace

void paintTabBackground(Canvas& canvas)
{
    GradientFill(TabTop, TabBottom, 0, 0, TabPictureWidth, TabPictureHeight, canvas);
}

void paintPlatformBadges(Canvas& canvas)
{
    canvas.draw(30, 400, clubPicture(QStringLiteral("Windows")));
    canvas.draw(622, 400, clubPicture(QStringLiteral("Android")));
    canvas.pen = Pen{clr::Red, 2, PenStyle::Solid};
    canvas.brush.style = BrushStyle::Clear;
    // Each frame starts 2 pixels above and left of its picture, at (30, 400) and (622, 400), and
    // ends 52 pixels further on.
    canvas.roundRect(28, 398, 80, 450, 7, 7);
    canvas.roundRect(620, 398, 672, 450, 7, 7);
}

void PaintResultsTab(Canvas& canvas, const ClubSession& s)
{
    paintTabBackground(canvas);
    title(canvas, Tx(tp::club::ResultsTitle));
    // Only row 0's value, the game name, is always shown; every other value needs a nick, a loaded
    // record and a logged-in state.
    const bool showValues = !s.member.nick.empty() && s.gameLoaded && s.loggedIn();
    const ZorGame& g = s.CurGame;
    const QString best = Tx(tp::club::MyBestScore);
    const QString labels[10] = {Tx(tp::club::Game) + ":", Tx(tp::club::Player) + ":", Tx(tp::club::Rating) + ":",
                                Tx(tp::club::Place) + ":", Tx(tp::club::PlayedGames) + ":", best + " (4x4):",
                                best + " (5x5):", best + " (6x6):", best + " (7x7):", best + " (8x8):"};
    const QString values[10] = {Tx(tp::Moxaline), ansi(s.member.nick), QString::fromStdString(FormatRating(g.rating)),
                                QString::number(g.place), QString::number(g.kon), QString::number(g.best),
                                QString::number(g.best5), QString::number(g.best6), QString::number(g.best7),
                                QString::number(g.best8)};
    for (int i = 0; i < 10; ++i) {
        // Rows are 32 high from y 60: row 0 spans 60 to 92, row 9 spans 348 to 380.
        const int top = 60 + 32 * i;
        GradientFill(i % 2 ? Reddish : Yellowish, clr::White, 10, top, 692, top + 32, canvas);
        // The outlines are one pixel taller than the band, and the two cells overlap at x 350, so
        // neighbouring cells and rows share their border lines.
        outline(canvas, 10, top, 351, top + 33);
        outline(canvas, 350, top, 693, top + 33);
        clearBrush(canvas);
        setFont(canvas, 24);
        TextOutShadowed(labels[i], 20, 682, top + 4, canvas, clr::Red, 'l');
        // When values are hidden, "No Connect" is centred in the value column only if the record
        // failed to load. A loaded record seen while logged out leaves the column empty.
        if (i == 0 || showValues)
            TextOutShadowed(values[i], 20, 682, top + 4, canvas, clr::Red, 'r');
        else if (!s.gameLoaded)
            TextOutShadowed(QString::fromLatin1(tl::club::NoConnect), 350, 692, top + 4, canvas, clr::Red, 'c');
    }
    paintPlatformBadges(canvas);
}

void PaintTop10Tab(Canvas& canvas, const ClubSession& s, const FlagImageLists* flags)
{
    paintTabBackground(canvas);
    title(canvas, Tx(tp::club::Top10Title));
    // Seven column edges bound six columns, shared by the header and the ten player rows.
    const int columns[7] = {10, 50, 250, 300, 350, 550, 692};
    const QString headers[6] = {QStringLiteral("№"), Tx(tp::club::Nick), QStringLiteral("C"), Tx(tp::club::Sex),
                                Tx(tp::club::City), Tx(tp::club::Rating)};
    // Eleven bands: i = 0 is the header, and i = 1..10 show clubTopTen rows 0..9.
    for (int i = 0; i <= 10; ++i) {
        const int top = 60 + 30 * i;
        // The header band is reddish; after it, odd rows are greenish and even rows yellowish.
        const Color from = i == 0 ? Reddish : (i % 2 ? Greenish : Yellowish);
        GradientFill(from, clr::White, 10, top, 692, top + 30, canvas);
        for (int j = 0; j < 6; ++j)
            outline(canvas, columns[j], top, columns[j + 1] + 1, top + 31);
        clearBrush(canvas);
        setFont(canvas, 20);
        const int y = 65 + 30 * i;
        if (i == 0) {
            for (int j = 0; j < 6; ++j)
                TextOutShadowed(headers[j], columns[j], columns[j + 1], y, canvas, clr::Red, 'c');
            continue;
        }
        const ZorTop10& row = s.clubTopTen[std::size_t(i - 1)];
        // Until the table has loaded, each of the ten rows shows "No Connect" in the nick column
        // and nothing else.
        if (!s.top10Loaded) {
            TextOutShadowed(QString::fromLatin1(tl::club::NoConnect), 50, 250, y, canvas, clr::Red, 'c');
            continue;
        }
        // A row with an empty nick keeps its band and outlines but gets no text.
        if (row.nick.empty())
            continue;
        TextOutShadowed(QString::number(i) + ".", 10, 50, y, canvas, clr::Red, 'c');
        TextOutShadowed(ansi(row.nick), 55, 250, y, canvas, clr::Red, 'l');
        // flags may be null: then only the flag is skipped and the rest of the row still paints.
        if (flags)
            DrawFlag(*flags, row.country, 268, 70 + 30 * i, canvas);
        drawSexFace(canvas, row.sex, 318, 68 + 30 * i);
        TextOutShadowed(ansi(row.city), 355, 550, y, canvas, clr::Red, 'l');
        TextOutShadowed(QString::fromStdString(FormatRating(row.rating)), 550, 687, y, canvas, clr::Red, 'r');
    }
    paintPlatformBadges(canvas);
}

BalanceLook balanceLook(int balance)
{
    // Worked example: 150 passes the limits 9 and 99 and stops at 999 (i = 2), giving height 40 at
    // top 39. Any negative balance takes i = 0.
    const int limits[6] = {9, 99, 999, 9999, 99999, 999999};
    for (int i = 0; i < 6; ++i)
        if (balance <= limits[i])
            return {48 - 4 * i, 35 + 2 * i};
    // A balance of 1000000 or more gets the smallest font at the lowest top.
    return {24, 47};
}

void PaintZorsTab(Canvas& canvas, int balance)
{
    paintTabBackground(canvas);
    clearBrush(canvas);
    canvas.draw(20, 20, clubPicture(QStringLiteral("GZors128")));
    canvas.draw(287, 5, clubPicture(QStringLiteral("GZorsT128")));
    const BalanceLook look = balanceLook(balance);
    setFont(canvas, look.fontHeight);
    TextOutShadowed(QString::number(balance), 287, 415, look.top, canvas, clr::Yellow, 'c');
    // Four bands 45 high, from y 45 to 225; odd bands fade from Yellowish.
    for (int i = 1; i <= 4; ++i)
        GradientFill(i % 2 ? Yellowish : Reddish, clr::White, 485, 45 * i, 695, 45 * i + 45, canvas);
    canvas.pen = Pen{clr::Red, 1, PenStyle::Solid};
    clearBrush(canvas);
    setFont(canvas, 30);
    TextOutShadowed(Tx(tp::club::Transfer), 485, 695, 52, canvas, clr::Red, 'c');
}

void PaintAboutTab(Canvas& canvas, const ClubSession& s)
{
    paintTabBackground(canvas);
    photo(canvas, 30, 50, s.ownPhotoLoaded, s.ownPhoto.image(), s.member.sex);
    const auto texts = cardTexts(s.member.info);
    // i starts at 1, so row i's band top is 31i - 21: row 1 at 10, and row 14 at 413, ending at
    // 444 inside the 452-high picture.
    for (int i = 1; i <= 14; ++i) {
        const QString text = ansi(*texts[std::size_t(i - 1)]);
        cardRow(canvas, i, 31 * i - 21, scaledClubPicture(QString::fromLatin1(CardIcons[i - 1]), 27, 27),
                s.loggedIn() ? &text : nullptr);
    }
}

void PaintChairmanTab(Canvas& canvas, const ClubSession& s)
{
    paintTabBackground(canvas);
    clearBrush(canvas);
    setFont(canvas, 24);
    TextOutShadowed(Tx(tp::club::ChairmanTitle) + " \"" + Tx(tp::Moxaline) + "\"", 0, 700, 10, canvas, clr::Yellow, 'c');
    // Row 0 of the top ten is taken as the chairman: its sex picks the photo placeholder, and its
    // nick and city go under the photo.
    const ZorTop10& chairman = s.clubTopTen[0];
    photo(canvas, 30, 60, s.chairPhotoLoaded, s.chairPhoto.image(), chairman.sex);
    clearBrush(canvas);
    setFont(canvas, 22);
    TextOutShadowed(ansi(s.ChairInfo.name1), 10, 250, 331, canvas, clr::Red, 'c');
    TextOutShadowed(ansi(s.ChairInfo.name2), 10, 250, 351, canvas, clr::Red, 'c');
    TextOutShadowed(ansi(chairman.nick), 10, 250, 371, canvas, clr::Red, 'c');
    TextOutShadowed(ansi(chairman.city), 10, 250, 391, canvas, clr::Red, 'c');
    const auto texts = cardTexts(s.ChairInfo);
    // Twelve rows starting from card index 2, since name1 and name2 are already printed under the
    // photo. Row i's band top is 31i + 9, the same bands chairmanRowAt tests.
    for (int i = 1; i <= 12; ++i) {
        const QString text = ansi(*texts[std::size_t(i + 1)]);
        cardRow(canvas, i, 31 * i + 9, scaledClubPicture(QString::fromLatin1(CardIcons[i + 1]), 27, 27), &text);
    }
}

int chairmanRowAt(int x, int y)
{
    // These x bounds match the 260..700 band width that cardRow draws.
    if (x < 260 || x > 700)
        return 0;
    for (int i = 1; i <= 12; ++i)
        if (y > 40 + 31 * (i - 1) && y < 40 + 31 * i)
            return i;
    return 0;
}

bool overChairmanRows(int x, int y)
{
    // An inclusive rectangle over all twelve bands, y 40 to 412, so unlike chairmanRowAt it counts
    // the borders.
    return x >= 260 && x <= 700 && y >= 40 && y <= 412;
}

RowAction chairmanRowAction(int row)
{
    switch (row) {
    // Rows 1, 2, 3, 5 and 8 are about, telephone, eMailO, skype and telegram (card indices 2, 3,
    // 4, 6, 9) and are copied. All other rows, such as row 4 webSite, are opened.
    case 1: case 2: case 3: case 5: case 8:
        return RowAction::Copy;
    default:
        return RowAction::Open;
    }
}

std::string chairmanRowText(const ClubSession& session, int row)
{
    // Rows out of range, including the 0 that chairmanRowAt returns off the rows, give an empty
    // text.
    if (row < 1 || row > 12)
        return {};
    // This uses the same offset as PaintChairmanTab: row 1 reads texts[2].
    return *cardTexts(session.ChairInfo)[std::size_t(row + 1)];
}
