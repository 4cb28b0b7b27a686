/*
 * Opens the help and store pages in the browser and offers the package for download, each falling
 * back to a notice naming the product in quotes when its link is empty. The download runs as a
 * PackageDownload parented to the given widget, which deletes itself once it has ended.
 */
#include "app/TopRowLinks.h"

#include "app/PackageDownload.h"
#include "app/ProgramConfig.h"
#include "common/MediaHelpers.h"
#include "common/NoticeWindow.h"
#include "common/Texts.h"
#include "platform/Shell.h"

#include <chrono>
#include <random>

namespace {

// The product name in the interface language, in double quotes, as the notices name it.
QString quotedProductName()
{
    return QLatin1Char('"') + Tx(tp::Moxaline) + QLatin1Char('"');
}

} // namespace

void openHelpPage()
{
    // The generator is seeded from the clock, so the pick can differ between calls. The draw is 0
    // or 1, so helpPages needs at least two entries.
    std::mt19937 generator(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    const auto& pages = programConfig().helpPages;
    openAddress(pages[std::uniform_int_distribution<int>(0, 1)(generator)]);
}

void openStorePage(const QString& storeLink)
{
    if (!storeLink.isEmpty())
        openAddress(storeLink);
    else
        ShowNotice(quotedProductName() + Tx(tp::On) + Tx(tp::GooglePlayUnavailable));
}

void offerPackageDownload(const QString& link, QWidget* parent)
{
    if (link.isEmpty()) {
        ShowNotice(quotedProductName() + QLatin1Char(' ') + Tx(tp::InApkUnavailable));
        return;
    }
    // For a link ending in "/files/game.apk", the name is "game.apk" and the filter is "apk
    // (*.apk)".
    const QString fileName = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1);
    const QString extension = link.mid(link.lastIndexOf(QLatin1Char('.')) + 1);
    const QString target = saveFileDialog(parent, Tx(tp::Download), QStringLiteral("%1 (*.%1)").arg(extension),
                                          Media::ExeFolder() + fileName);
    if (target.isEmpty())
        return;
    // On a worker: the window stays responsive; the download ends with parent at the latest.
    auto* download = new PackageDownload(link, target, parent);
    // The context object is the download itself. deleteLater defers the deletion to the event loop
    // because ended is still being emitted by that object.
    QObject::connect(download, &PackageDownload::ended, download, [download] {
        if (download->report().outcome == PackageDownload::Failed)
            ShowNotice(Tx(tp::DownloadFailed), download->report().error);
        download->deleteLater();
    });
}
