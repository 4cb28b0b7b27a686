/*
 * Shows the statistics service's totals in a painted grid and sends a like. onShow styles the
 * controls, writes the label column and a waiting text, then asks the service line for the totals
 * off the window's thread. showTotals fills the value column when they arrive, and only then
 * enables the like button. onLikeClick settles the nick and posts the like under keeper_. Its
 * answer goes to the keeper's callback and, through a guarded pointer, to the window if it is
 * still open. Every cell change goes through setCell, and StatisticsCellPainter paints every cell.
 */
#include "online/StatisticsWindow.h"

#include "common/MediaHelpers.h"
#include "common/PillButton.h"
#include "wire/CheckText.h"
#include "wire/Cp1251.h"
#include "online/OnlinePictures.h"
#include "online/OnlineTexts.h"
#include "online/StatisticsCalls.h"
#include "online/TournamentIdentity.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/Shell.h"
#include "platform/TextCodec.h"

#include <QPointer>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTableWidget>

#include <cmath>

using namespace MoxOnline;

namespace MoxOnline {

// Negative rows also fall into the first colour, since only upper bounds are tested.
Color statisticsRowColour(int row)
{
    if (row <= 1)
        return rgbColor(255, 204, 204);
    if (row <= 3)
        return rgbColor(204, 255, 204);
    return rgbColor(204, 204, 255);
}

Color gradientLineColour(Color rowColour, int i, int n)
{
    // With n = 0 the row colour is kept, which also avoids a division by zero.
    const auto channel = [&](int from) {
        if (n <= 0)
            return from;
        // Example: a channel of 204 at i = 12 of n = 24 gives 204 + 51 * 12 / 24 = 229.5, which
        // rounds to the even 230.
        return int(std::nearbyint(from + double(255 - from) * i / n)); // ties to even
    };
    return rgbColor(channel(redOf(rowColour)), channel(greenOf(rowColour)), channel(blueOf(rowColour)));
}

QString askLikeNick(const QString& nick, const std::function<QString(const QString&)>& ask)
{
    // A nick other than "Incognito" is returned as it is, without dropping control characters or
    // cutting it to length.
    if (nick != QLatin1String("Incognito"))
        return nick;
    QString answer;
    // The box comes back only while checkTypedText returns 1 for CheckNick; any other result ends
    // the loop.
    do
        answer = withoutControlCharacters(ask(nick));
    while (checkTypedText(answer, CheckNick) == 1);
    // The answer is cut after the check, on text already cleaned of control characters.
    return answer.left(NickMaxLength);
}

} // namespace MoxOnline

void StatisticsCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    // The painted area starts 4 pixels left of the cell. QRect's right() and bottom() are the last
    // pixels inside, so adding 1 reaches just past the cell's edges.
    const int left = option.rect.left() - 4;
    const int top = option.rect.top();
    const int right = option.rect.right() + 1;
    const int bottom = option.rect.bottom() + 1;
    painter->save();
    painter->setPen(QColor(0x80, 0x80, 0x80));
    painter->setBrush(Qt::NoBrush);
    // The outline starts one pixel above and to the left of the filled area, so the gradient does
    // not cover its top and left lines.
    painter->drawRect(left - 1, top - 1, right - left + 1, bottom - top + 1);
    const Color rowColour = statisticsRowColour(index.row());
    // For a rect 25 pixels high, bottom - top is 25, so n = 24 and the loop draws 25 lines, from
    // the row colour at the top to white at the bottom.
    const int n = bottom - top - 1;
    for (int i = 0; i <= n; ++i) {
        painter->setPen(toQColor(gradientLineColour(rowColour, i, n)));
        painter->drawLine(left, top + i, right - 1, top + i);
    }
    painter->setFont(option.font);
    painter->setPen(option.palette.color(QPalette::WindowText));
    const QString text = index.data().toString();
    const QFontMetrics metrics(option.font);
    // Both columns share one baseline, 5 pixels below the cell's top plus the font's ascent.
    const int baseline = top + 5 + metrics.ascent();
    if (index.column() == 0)
        painter->drawText(left + 5, baseline, text);
    else
        painter->drawText(right - 5 - metrics.horizontalAdvance(text), baseline, text);
    painter->restore();
}

StatisticsWindow::StatisticsWindow(ServiceLine service, const QString& address, bool liked, const QString& nick,
                                   const QImage* background, QWidget* parent)
    : GameDialog(parent, nullptr), service_(std::move(service)), address_(address), liked_(liked), nick_(nick),
      stretchedBackground_(background)
{
    setFixedSize(410, 315);
    // The default asker is an input box whose title and prompt are both the nick text. The
    // proposal is its starting text.
    askNick = [this](const QString& proposal) { return inputBox(this, Tx(tp::Nick), Tx(tp::Nick), proposal); };
    placeControls();
    connect(likeButton, &QPushButton::clicked, this, &StatisticsWindow::onLikeClick);
    connect(okButton, &QPushButton::clicked, this, &QDialog::close);
}

void StatisticsWindow::placeControls()
{
    statisticsPicture = new ImageBox(this);
    statisticsPicture->setGeometry(5, 1, 48, 48);
    captionPicture = new ImageBox(this);
    captionPicture->setGeometry(55, 5, 300, 40);
    totalsGrid = new QTableWidget(GridRows, 2, this);
    totalsGrid->setGeometry(5, 50, 400 + 1, 130);
    totalsGrid->horizontalHeader()->hide();
    totalsGrid->verticalHeader()->hide();
    // Two columns of 198 are wider than the grid beside its scroll bar: the value column ends
    // where the grid's visible part does, so the values written against its right edge show.
    const int visibleWidth = totalsGrid->width() - 2 * totalsGrid->frameWidth()
                           - totalsGrid->verticalScrollBar()->sizeHint().width();
    totalsGrid->setColumnWidth(0, 198);
    totalsGrid->setColumnWidth(1, std::min(198, visibleWidth - 198));
    totalsGrid->verticalHeader()->setDefaultSectionSize(RowHeight);
    // With the scroll bar always shown, its width never changes, and the value column above is
    // sized around it.
    totalsGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    totalsGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    totalsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    totalsGrid->setSelectionMode(QAbstractItemView::NoSelection);
    totalsGrid->setShowGrid(false);
    // The grid becomes the delegate's parent, so it owns and deletes it.
    totalsGrid->setItemDelegate(new StatisticsCellPainter(totalsGrid));
    // Every cell gets an item up front, because setCell and takeLikeAnswer call item() without
    // checking for null.
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < 2; ++column)
            totalsGrid->setItem(row, column, new QTableWidgetItem);
    sinceLabel = new QLabel(this);
    sinceLabel->setGeometry(5, 185, 400, 25);
    sinceLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    sinceLabel->setWordWrap(true);
    likeButton = new PillButton(this);
    likeButton->setGeometry(5, 215, 400, 45);
    okButton = new PillButton(this);
    okButton->setGeometry(5, 265, 400, 45);
}

void StatisticsWindow::setCell(int row, int column, const QString& text)
{
    totalsGrid->item(row, column)->setText(text);
    // A cell's gradient covers the outline the row below drew along its top: a cell repainted
    // alone would lose that line, so the rows around it are painted again with it.
    totalsGrid->viewport()->update();
}

void StatisticsWindow::paintEvent(QPaintEvent*)
{
    // Without a background nothing is drawn here.
    if (!stretchedBackground_)
        return;
    QPainter painter(this);
    painter.drawImage(rect(), *stretchedBackground_);
}

void StatisticsWindow::paintOverStretchedBackground(ImageBox* box, const QImage& picture)
{
    Canvas& canvas = box->canvas();
    // This is the window's rectangle in the box's coordinates. A box at (55, 5) stretches the
    // window-sized image from (-55, -5), so it lines up with what paintEvent draws behind it.
    if (stretchedBackground_)
        canvas.stretchDraw(Rect{-box->x(), -box->y(), width() - box->x(), height() - box->y()}, *stretchedBackground_);
    // A null picture, as the caption gets, leaves only the background on the box.
    if (!picture.isNull())
        canvas.draw(0, 0, picture);
    box->update();
}

void StatisticsWindow::onShow()
{
    Font gridFont = gameFont(12, true);
    totalsGrid->setFont(makeQFont(gridFont));
    Font labelFont = gridFont;
    // The label uses the grid's face, with height 13.
    labelFont.height = 13;
    sinceLabel->setFont(makeQFont(labelFont));
    QPalette yellow = sinceLabel->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    sinceLabel->setPalette(yellow);
    applyOkButtonLook(likeButton, 28);
    likeButton->setGreyWhenDisabled(true); // a like is given once: it shows
    applyOkButtonLook(okButton, 28);

    setWindowTitle(Tx(tp::Statistics));
    sinceLabel->setText(Tx(tp::StatisticsSince));
    likeButton->setText(Tx(tp::ILikeThisGame));
    okButton->setText(QString::fromLatin1(tl::Ok));
    const TextPair* labels[] = {&tp::NumberOfStarts, &tp::NumberOfUniqueStarts, &tp::Likes, &tp::LastLike,
                                &tp::StartedGames};
    // Only the first five rows get labels; rows 5 to GridRows - 1 stay empty.
    for (int row = 0; row < 5; ++row)
        setCell(row, 0, Tx(*labels[row]) + QLatin1Char(':'));
    // All value cells are emptied, then only row 0 shows the waiting text.
    for (int row = 0; row < GridRows; ++row)
        setCell(row, 1, QString());
    setCell(0, 1, Tx(tp::WaitingForService));

    // The like waits for the totals, so that its count adds to what was read.
    likeButton->setEnabled(false);
    // The request lambda runs off the window's thread, so it captures the address by value. A
    // failed read becomes nullopt, which showTotals turns into the no-connection text.
    service_.call<std::optional<StatisticsTotals>>(
        this,
        [address = address_](RequestFrame& frame) -> std::optional<StatisticsTotals> {
            StatisticsTotals totals;
            if (!ReadStat(frame, address, totals))
                return std::nullopt;
            return totals;
        },
        [this](std::optional<StatisticsTotals> totals) { showTotals(totals); });

    paintOverStretchedBackground(statisticsPicture, onlinePicture(QStringLiteral("Stat48")));
    paintOverStretchedBackground(captionPicture, QImage());
    Canvas& caption = captionPicture->canvas();
    caption.font = gameFont(40);
    // A clear brush keeps the background just painted visible behind the caption text.
    caption.brush.style = BrushStyle::Clear;
    Media::TextOutShadowed(QString::fromLatin1(tl::WORLDSTATS), 0, 300, 1, caption, clr::Yellow, 'c');
    captionPicture->update();
}

void StatisticsWindow::showTotals(const std::optional<StatisticsTotals>& totals)
{
    // Only five of the values read are shown: three counts, the last nick and the first game
    // counter.
    if (totals) {
        setCell(0, 1, QString::number(totals->starts));
        setCell(1, 1, QString::number(totals->uniqueStarts));
        setCell(2, 1, QString::number(totals->likes));
        setCell(3, 1, fromAnsi(totals->lastLikeNick));
        setCell(4, 1, QString::number(totals->gameCounters[0]));
    } else {
        setCell(0, 1, QString::fromLatin1(tl::NoConnect));
    }
    // The button opens only here. It stays off if this installation has already liked or a like is
    // still waiting.
    likeButton->setEnabled(!liked_ && !likeSending_);
}

void StatisticsWindow::onLikeClick()
{
    // nick_ keeps the settled nick even if the send fails, so nick() reports what the box last
    // set.
    nick_ = askLikeNick(nick_, askNick);
    likeSending_ = true;
    likeButton->setEnabled(false);
    // The call runs under keeper_, which is the window unless keepLikeWith replaced it, so an
    // answer can still be taken after the window closes.
    service_.call<bool>(
        keeper_, [address = address_, nick = toAnsi(nick_)](RequestFrame& frame) { return SendLike(frame, address, nick); },
        [window = QPointer<StatisticsWindow>(this), liked = keeperLiked_, nick = nick_](bool acknowledged) {
            // The keeper hears only of an acknowledged like; a failure reaches only an open
            // window.
            if (acknowledged && liked)
                liked(nick);
            if (window)
                window->takeLikeAnswer(acknowledged);
        });
}

void StatisticsWindow::keepLikeWith(QObject* keeper, std::function<void(const QString& nick)> liked)
{
    // This only affects likes sent afterwards, because a like already under way has captured the
    // earlier keeper and callback.
    keeper_ = keeper;
    keeperLiked_ = std::move(liked);
}

void StatisticsWindow::takeLikeAnswer(bool acknowledged)
{
    likeSending_ = false;
    likeButton->setEnabled(false);
    // On failure the button comes back unless a like is already recorded, so the player can try
    // again.
    if (!acknowledged) {
        likeButton->setEnabled(!liked_);
        return;
    }
    bool isNumber = false;
    // The count rises by one only when the cell holds a number. An empty cell, left when the
    // totals were not read, stays empty.
    const int likes = totalsGrid->item(2, 1)->text().toInt(&isNumber);
    if (isNumber)
        setCell(2, 1, QString::number(likes + 1));
    setCell(3, 1, nick_);
    liked_ = true;
    emit likeSent(nick_);
}
