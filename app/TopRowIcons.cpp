/*
 * Creates six hidden 48-pixel icons in the top row, 53 pixels apart. Three start from the left at
 * 5, 58 and 111, and three are placed from the window's right edge. show paints five of them over
 * the window's background, gives each a hint and shows it. The account icon is painted only
 * through showAccountLamp.
 */
#include "app/TopRowIcons.h"

#include "app/GamePictures.h"
#include "club/AccountLamp.h"
#include "common/Texts.h"
#include "online/OnlinePictures.h"
#include "online/OnlineTexts.h"
#include "platform/ImageBox.h"

#include <QString>
#include <QWidget>

namespace {

constexpr int IconSide = 48;

ImageBox* makeIcon(QWidget* window, const char* name, int left)
{
    auto* icon = new ImageBox(window);
    icon->setObjectName(QLatin1String(name));
    // Each icon sits 5 pixels below the top.
    sizeImageBox(icon, left, 5, IconSide, IconSide);
    icon->setCursor(Qt::PointingHandCursor);
    icon->hide();
    return icon;
}

// Paints the icon over the background behind it, sets its hint and shows it.
void showIcon(ImageBox* icon, const QImage& background, const QString& pictureName, const QString& hint)
{
    // The background goes under the picture first, so the picture's transparent parts show the
    // window behind the icon.
    paintBackgroundBehind(*icon, background);
    icon->canvas().draw(0, 0, MoxOnline::onlinePicture(pictureName));
    icon->update();
    icon->setToolTip(hint);
    icon->show();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// The right-hand positions are computed from the window's width at construction.
TopRowIcons::TopRowIcons(QWidget* window, const QImage& background)
    : background(background), tournament(makeIcon(window, "tournamentIcon", 5)),
      statistics(makeIcon(window, "statisticsIcon", 58)), account(makeIcon(window, "accountIcon", 111)),
      store(makeIcon(window, "storeIcon", window->width() - 159)), help(makeIcon(window, "helpIcon", window->width() - 106)),
      download(makeIcon(window, "downloadIcon", window->width() - 53))
{
}

void TopRowIcons::show(bool storeLinkKnown)
{
    showIcon(tournament, background, QStringLiteral("Earth48"), QString::fromLatin1(tl::DaradAruVad));
    showIcon(statistics, background, QStringLiteral("Stat48"), Tx(tp::Statistics));
    showIcon(store, background, QStringLiteral("GPlay48"), quoted(Tx(tp::Moxaline)) + Tx(tp::On) + QString::fromLatin1(tl::GooglePlay));
    // The store icon is painted and given its hint in every case, but stays visible only when the
    // store link is known.
    store->setVisible(storeLinkKnown);
    showIcon(help, background, QStringLiteral("Help48"), Tx(tp::Help));
    showIcon(download, background, QStringLiteral("Android"),
             Tx(tp::Download) + QLatin1Char(' ') + quoted(TxIn(tp::Moxaline, 0) + QStringLiteral(".apk")));
}

void TopRowIcons::showAccountLamp(int accState)
{
    // The lamp's picture for accState is drawn by ShowAccountLamp over the same background.
    ShowAccountLamp(*account, background, accState);
}
