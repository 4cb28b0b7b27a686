#pragma once
// The download icon's transfer of the installable package: the file is streamed on a worker
// into a temporary file beside the chosen name while a progress dialog with Cancel shows (the
// window stays responsive), and takes the chosen name only when it arrived whole; a failed or
// cancelled download leaves nothing behind (a file that was there before stays as it was).
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <thread>

class AbortSignal;
class QProgressDialog;
class QWidget;

// The largest package the game downloads.
constexpr qint64 MaxPackageBytes = 256LL * 1024 * 1024;

class PackageDownload : public QObject {
    Q_OBJECT
public:
    enum Outcome { Done, Cancelled, Failed };
    struct Report {
        Outcome outcome = Failed;
        QString error; // why it failed
    };

    // Starts downloading address to target at once, with its progress dialog over parent.
    PackageDownload(const QString& address, const QString& target, QWidget* parent, qint64 maxBytes = MaxPackageBytes);
    // Aborts a download still under way (the game is closing) and waits for its worker, which
    // notices within about 100 ms; nothing is kept then.
    ~PackageDownload() override;

    bool finished() const { return finished_; }
    const Report& report() const { return report_; }

signals:
    // The download has ended: done, cancelled or failed (report()).
    void ended();

private:
    void cancel();
    void showProgress(qint64 received, qint64 total);
    void finish(bool ok, bool cancelled, const QString& error);

    QSaveFile file_;
    QProgressDialog* progress_ = nullptr;
    std::shared_ptr<AbortSignal> abort_;
    std::atomic<bool> stopping_{false}; // Cancel or the game's close: the worker gives up
    std::thread worker_;
    bool finished_ = false;
    Report report_;
};
