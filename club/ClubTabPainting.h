#pragma once
// What the club window paints on its tab pictures (702 x 452): the gradient background, the
// results and top-ten tables, the Zors plate and transfer panel, the member's own card and
// the chairman's card. Each paints from the session alone, so tests can render it.
#include <QString>
#include <array>

class Canvas;
class FlagImageLists;
class ClubSession;

constexpr int TabPictureWidth = 702;
constexpr int TabPictureHeight = 452;
// A member's photo: a JPEG picture of exactly this size, or none.
constexpr int PhotoWidth = 200;
constexpr int PhotoHeight = 250;

// #6464FF at the top to #64FFFF at the bottom over the whole picture.
void paintTabBackground(Canvas& canvas);
// The Windows and Android pictures at the foot of a tab, in red rounded frames.
void paintPlatformBadges(Canvas& canvas);

void PaintResultsTab(Canvas& canvas, const ClubSession& session);
void PaintTop10Tab(Canvas& canvas, const ClubSession& session, const FlagImageLists* flags);

// The balance's font height and top on the plate: 48 at 35 up to 9 ... 24 at 47 from 1000000.
struct BalanceLook {
    int fontHeight;
    int top;
};
BalanceLook balanceLook(int balance);
// The currency tab's pictures, balance and transfer panel (the controls stand over it).
void PaintZorsTab(Canvas& canvas, int balance);

// The member's own card (texts only when logged in) and the chairman's card.
void PaintAboutTab(Canvas& canvas, const ClubSession& session);
void PaintChairmanTab(Canvas& canvas, const ClubSession& session);

// The chairman's card row under (x, y): 1 to 12, or 0 off the rows and on a row border.
int chairmanRowAt(int x, int y);
// Whether the pointer at (x, y) is over the chairman's rows (the hand cursor).
bool overChairmanRows(int x, int y);
// What a click on a row does with its text: copy it or open it as a web address.
enum class RowAction { Copy, Open };
RowAction chairmanRowAction(int row);
// The chairman's text of a row 1..12.
std::string chairmanRowText(const ClubSession& session, int row);
