#pragma once
// Helpers of the storage tests: a scratch program folder, the shipped champion file of a
// size copied into it, the text of the message boxes a call opens, and a write that is cut
// off part-way as a full disk or a crash would leave it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <sys/resource.h>

// Accepts every message box opened while run() runs and returns their texts in order.
inline QStringList messageBoxesDuring(const std::function<void()>& run)
{
    QStringList texts;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts.append(box->text());
            box->accept();
        }
    });
    timer.start();
    run();
    return texts;
}

// While alive, no file of this process may grow past limit bytes: a longer write fails part-way.
class WriteCutOff {
public:
    explicit WriteCutOff(rlim_t limit)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit cut = previous_;
        cut.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &cut);
    }
    ~WriteCutOff()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// A scratch program folder ending in "/".
struct ScratchFolder {
    QTemporaryDir dir;
    QString path() const { return dir.path() + u'/'; }
    // Copies the installed champion file of the size (from the program folder) into the scratch folder.
    void installChampionFile(int size) const
    {
        const QString name = QStringLiteral("Moxaline.cl") + QString::number(size);
        QFile::copy(QDir::current().filePath(name), path() + name);
        QFile::setPermissions(path() + name, QFile::ReadOwner | QFile::WriteOwner);
    }
};
