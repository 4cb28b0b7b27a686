/*
 * Downloads an address into a target file on a worker thread, behind a window-modal progress
 * dialog with Cancel. The worker reports progress and its end only through calls queued to this
 * object's thread. finish joins the worker and settles the file as committed or discarded. It
 * records the outcome in report_ and emits ended.
 */
#include "app/PackageDownload.h"

#include "common/Texts.h"
#include "platform/Http.h"

#include <QProgressDialog>

PackageDownload::PackageDownload(const QString& address, const QString& target, QWidget* parent, qint64 maxBytes)
    : QObject(parent), file_(target), abort_(std::make_shared<AbortSignal>())
{
    // QSaveFile writes beside target and renames over it only on commit.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString error = file_.errorString();
        // Queued rather than called, so ended comes only after the constructor has returned; no
        // worker starts and progress_ stays null.
        QMetaObject::invokeMethod(this, [this, error] { finish(false, false, error); }, Qt::QueuedConnection);
        return;
    }
    // A range of 0..0 shows a busy indicator until a total is known.
    progress_ = new QProgressDialog(Tx(tp::Downloading), Tx(tp::Cancel), 0, 0, parent);
    progress_->setWindowTitle(Tx(tp::Download));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    // Otherwise reaching the maximum would reset or hide the dialog before finish decides the
    // outcome.
    progress_->setAutoReset(false);
    progress_->setAutoClose(false);
    connect(progress_, &QProgressDialog::canceled, this, &PackageDownload::cancel);
    progress_->show();
    // The file is the worker's until it has ended; the dialog hears from it by queued calls.
    worker_ = std::thread([this, address, maxBytes] {
        HttpClient client(nullptr, abort_);
        const HttpResult result = client.download(address, file_, maxBytes, [this](qint64 received, qint64 total) {
            QMetaObject::invokeMethod(this, [this, received, total] { showProgress(received, total); },
                                      Qt::QueuedConnection);
            return !stopping_.load();
        });
        QMetaObject::invokeMethod(
            this, [this, ok = result.ok, cancelled = result.cancelled, error = result.error] { finish(ok, cancelled, error); },
            Qt::QueuedConnection);
    });
}

PackageDownload::~PackageDownload()
{
    // Both are set before the join, so the worker stops promptly and never writes after the file
    // is discarded.
    stopping_ = true;
    abort_->abort();
    if (worker_.joinable())
        worker_.join();
    if (!finished_)
        file_.cancelWriting();
    delete progress_;
}

void PackageDownload::cancel()
{
    stopping_ = true;
    abort_->abort();
}

void PackageDownload::showProgress(qint64 received, qint64 total)
{
    if (!progress_ || finished_)
        return;
    // Cancel, Esc or the dialog's close: whichever way the dialog was cancelled.
    if (progress_->wasCanceled())
        return cancel();
    // Kilobytes keep the numbers inside the dialog's int range.
    if (total > 0)
        progress_->setMaximum(int(total / 1024) + 1);
    progress_->setValue(int(received / 1024));
}

void PackageDownload::finish(bool ok, bool cancelled, const QString& error)
{
    if (worker_.joinable())
        worker_.join();
    if (progress_)
        progress_->hide();
    // A cancel outweighs a download that reported success: the file is discarded.
    if (cancelled || stopping_) {
        file_.cancelWriting();
        report_.outcome = Cancelled;
    } else if (!ok) {
        file_.cancelWriting();
        report_.error = error;
    } else if (file_.error() != QFileDevice::NoError || !file_.commit()) {
        report_.error = file_.errorString();
    } else {
        report_.outcome = Done;
    }
    // From here progress calls do nothing, and the destructor no longer discards the file.
    finished_ = true;
    emit ended();
}
