/*
 * Shows one Darad Aru Vad table on an ImageBox and switches between its Windows and Android
 * tables. The constructor places the picture and the Ok button and wires the mouse handlers.
 * onShow sets the fonts and calls refresh. refresh clears reading_, numbers the read and hands
 * ReadTopTen and ReadGamesCount to service_, then draws the waiting sign. The answer reaches
 * takeReading only if it belongs to the latest read, and DrawTopTen repaints from reading_. A
 * click on the other platform's icon sets platform_ and refreshes again.
 */
#include "online/TournamentTablesWindow.h"

#include "common/MediaHelpers.h"
#include "common/PillButton.h"
#include "countries/DrawFlag.h"
#include "online/OnlinePictures.h"
#include "online/OnlineTexts.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/TextCodec.h"

using namespace MoxOnline;

namespace {

constexpr int IconSize = 48;

// Both edges are inclusive, so the Windows icon at x 142 reacts from 142 to 190, which is 49
// pixels.
bool inIcon(QPoint icon, int x, int y)
{
    return x >= icon.x() && x <= icon.x() + IconSize && y >= icon.y() && y <= icon.y() + IconSize;
}

} // namespace

TournamentTablesWindow::TournamentTablesWindow(ServiceLine service, const QString& address, int boardSize,
                                               TablePlatform platform, const FlagImageLists& flagLists,
                                               const QImage* background, QWidget* parent)
    : GameDialog(parent, background), service_(std::move(service)), address_(address), boardSize_(boardSize),
      platform_(platform), flagLists_(flagLists)
{
    setFixedSize(750, 550);
    setWindowTitle(QString::fromLatin1(tl::DaradAruVad));
    placeControls();
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
    connect(tablePicture, &ImageBox::mouseDown, this, &TournamentTablesWindow::onTablePictureMouseDown);
    connect(tablePicture, &ImageBox::mouseMove, this, &TournamentTablesWindow::onTablePictureMouseMove);
}

void TournamentTablesWindow::placeControls()
{
    tablePicture = new ImageBox(this);
    tablePicture->setGeometry(5, 5, 740, 540);
    tablePicture->setMouseTracking(true);
    okButton = new PillButton(this);
    okButton->setGeometry(150, 485, 450, 45);
    okButton->setText(QString::fromLatin1(tl::Ok));
}

void TournamentTablesWindow::onShow()
{
    setFont(makeQFont(gameFont(16)));
    applyOkButtonLook(okButton, 28);
    Canvas& canvas = tablePicture->canvas();
    canvas.font = gameFont(18, true);
    // Only the Windows table exists for 8 x 8, so a remembered Android choice is replaced before
    // the first read.
    if (boardSize_ == 8)
        platform_ = TablePlatform::Windows;
    refresh();
}

void TournamentTablesWindow::refresh()
{
    // An empty reading_ makes DrawTopTen show the waiting sign until this read's answer arrives.
    reading_.reset();
    // The callback compares its own number with readsStarted_, so after a quick switch of platform
    // a late answer for the earlier table is dropped instead of replacing the newer one.
    const int read = ++readsStarted_;
    service_.call<TableReading>(
        this,
        [address = address_, size = boardSize_, platform = platform_](RequestFrame& frame) {
            TableReading reading;
            // The count is asked for even when the rows failed; a missing count only leaves the
            // games line empty.
            reading.rowsRead = ReadTopTen(frame, address, size, platform, reading.rows);
            reading.count = ReadGamesCount(frame, address, size, platform);
            return reading;
        },
        [this, read](TableReading reading) {
            if (read == readsStarted_)
                takeReading(reading);
        });
    // Drawn at once with reading_ empty, so the window shows the waiting sign instead of stale
    // rows.
    DrawTopTen();
}

void TournamentTablesWindow::takeReading(const TableReading& reading)
{
    reading_ = reading;
    DrawTopTen();
}

void TournamentTablesWindow::DrawTopTen()
{
    Canvas& canvas = tablePicture->canvas();
    canvas.brush.style = BrushStyle::Clear;
    if (background())
        paintBackgroundBehind(*tablePicture, *background());
    canvas.draw(0, 0, onlinePicture(QStringLiteral("Svitok1")));
    canvas.draw(580, 80, onlinePicture(QStringLiteral("Earth48")));

    canvas.draw(WindowsIconAt.x(), WindowsIconAt.y(), resizedOnlinePicture(QStringLiteral("Windows"), IconSize, IconSize));
    if (boardSize_ != 8)
        canvas.draw(AndroidIconAt.x(), AndroidIconAt.y(),
                    resizedOnlinePicture(QStringLiteral("Android"), IconSize, IconSize));

    canvas.pen.color = clr::Red;
    canvas.pen.width = 2;
    // The frame runs from 2 pixels before the icon to 50 pixels after it, for example 140,398 to
    // 192,450 for the Windows icon, enclosing the 48-pixel picture.
    const QPoint chosen = platform_ == TablePlatform::Windows ? WindowsIconAt : AndroidIconAt;
    canvas.roundRect(chosen.x() - 2, chosen.y() - 2, chosen.x() + 50, chosen.y() + 50, 7, 7);

    canvas.font.color = clr::Red;
    canvas.font.setSize(24);
    canvas.font.bold = true;
    Media::TextOutCentered(QString::fromLatin1(tl::DARADARUVAD), 0, tablePicture->width(), 90, canvas);

    canvas.font.color = clr::Maroon;
    canvas.font.setSize(12);
    canvas.font.bold = false;
    // While waiting, the function returns before the rows and the games line are drawn.
    if (!reading_) {
        Media::TextOutCentered(Tx(tp::WaitingForService), 0, tablePicture->width(), 300, canvas);
        tablePicture->update();
        return;
    }
    if (reading_->rowsRead)
        drawRows(reading_->rows);
    else
        Media::TextOutCentered(QString::fromLatin1(tl::NoConnect), 0, tablePicture->width(), 300, canvas);

    canvas.font.color = clr::Purple;
    canvas.font.bold = true;
    const auto& count = reading_->count;
    // Without a count the string is empty, so no number of games is shown.
    const QString gamesLine = count ? Tx(tp::AllGames) + QLatin1Char(' ') + QString::number(*count) : QString();
    Media::TextOutCentered(gamesLine, 0, tablePicture->width(), 430, canvas);
    tablePicture->update();
}

void TournamentTablesWindow::drawRows(const TopTen& rows)
{
    Canvas& canvas = tablePicture->canvas();
    const bool windows = platform_ == TablePlatform::Windows;
    // Rows are placed by their index, not by the place they report: row k sits at y = 25k + 120,
    // so 145 for the first and 370 for the tenth, above the icons at 400. Unfilled rows leave a
    // gap.
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        const TournamentRow& row = rows[k - 1];
        if (row.isEmpty())
            continue;
        const int y = 25 * int(k) + 120;
        canvas.textOut(128, y, QString::number(row.place) + QLatin1Char('.'));
        // Flags are drawn only on the Windows table, whose country field holds a code; the Android
        // table shows its country name after the city instead.
        if (windows)
            DrawFlag(flagLists_, row.country, 153, y + 6, canvas);
        DrawSexFace(row.sex, 173, y + 3, canvas);
        canvas.textOut(193, y, fromAnsi(row.nick));
        canvas.textOut(350, y, windows ? fromAnsi(row.city) : fromAnsi(row.city) + QStringLiteral(",   ") + fromAnsi(row.country));
        // On the Windows table the score is right-aligned at 540, which leaves room up to 615 for
        // a board size such as (6x6). That size is drawn only when the field is a single digit
        // from 4 to 8.
        Media::TextOutRight(QString::number(row.score), windows ? 540 : 615, y, canvas);
        // The Android table's score ends where the board size would: the size is shown on the
        // Windows table only.
        if (windows && row.boardSize.size() == 1 && row.boardSize[0] >= '4' && row.boardSize[0] <= '8')
            Media::TextOutRight(QStringLiteral("(%1x%1)").arg(QChar(row.boardSize[0])), 615, y, canvas);
    }
}

std::optional<TablePlatform> TournamentTablesWindow::switchAt(int x, int y) const
{
    // switchAt only ever names the other table. Clicking the icon already framed does nothing, and
    // for 8 x 8 the undrawn Android icon does not react.
    if (platform_ == TablePlatform::Android && inIcon(WindowsIconAt, x, y))
        return TablePlatform::Windows;
    if (platform_ == TablePlatform::Windows && boardSize_ != 8 && inIcon(AndroidIconAt, x, y))
        return TablePlatform::Android;
    return std::nullopt;
}

void TournamentTablesWindow::onTablePictureMouseDown(Qt::MouseButton, int x, int y)
{
    const auto target = switchAt(x, y);
    if (!target)
        return;
    Media::PlayResourceSound(QStringLiteral("WClick"));
    platform_ = *target;
    refresh();
}

void TournamentTablesWindow::onTablePictureMouseMove(int x, int y)
{
    // The hand cursor appears exactly where a click would switch tables.
    tablePicture->setCursor(switchAt(x, y) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
