#include "app/PackageDownload.h"

#include "common/Texts.h"
#include "platform/Http.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QSaveFile>

PackageDownload downloadPackage(const QString& address, const QString& target, QWidget* parent, qint64 maxBytes)
{
    PackageDownload report;
    // QSaveFile writes beside target and renames over it only on commit.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        report.error = file.errorString();
        return report;
    }
    QProgressDialog progress(Tx(tp::Downloading), Tx(tp::Cancel), 0, 0, parent);
    progress.setWindowTitle(Tx(tp::Download));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    progress.show();
    const auto showProgress = [&progress](qint64 received, qint64 total) {
        // Kilobytes keep the numbers inside the dialog's int range.
        if (total > 0)
            progress.setMaximum(int(total / 1024) + 1);
        progress.setValue(int(received / 1024));
        QCoreApplication::processEvents(); // the dialog is modal: only it takes clicks
        return !progress.wasCanceled();
    };
    HttpClient client;
    const HttpResult result = client.download(address, file, maxBytes, showProgress);
    if (result.cancelled) {
        file.cancelWriting();
        report.outcome = PackageDownload::Cancelled;
        return report;
    }
    if (!result.ok) {
        file.cancelWriting();
        report.error = result.error;
        return report;
    }
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        report.error = file.errorString();
        return report;
    }
    report.outcome = PackageDownload::Done;
    return report;
}
