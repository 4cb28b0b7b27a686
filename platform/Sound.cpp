/*
 * Plays one WAVE sound at a time through Qt Multimedia. playWaveFromMemory stops whatever is
 * playing, parses the bytes with parseWave and checks that the default output accepts the format.
 * It then streams the samples from a QBuffer into a QAudioSink, both held by a single Player that
 * lasts for the program.
 */
#include "platform/Sound.h"

#include "platform/WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The one sound that plays; a new one replaces it.
struct Player {
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<QBuffer> buffer;
    QByteArray samples;

    // Sink, buffer and samples are released in that order because the sink reads the buffer and
    // the buffer reads samples.
    void stop()
    {
        if (sink)
            sink->stop();
        sink.reset();
        buffer.reset();
        samples.clear();
    }
};

Player& thePlayer()
{
    static Player* player = [] {
        auto* p = new Player; // lives for the program; its sink is stopped when the application ends
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [p] { p->stop(); });
        return p;
    }();
    return *player;
}

QtMessageHandler previousHandler = nullptr;

// Without a sound server Qt Multimedia reports its failed connection; the game stays silent.
void dropAudioServerNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("PulseAudioService")) || message.contains(QLatin1String("pa_context")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QAudioDevice defaultOutput()
{
    // The filtering handler is installed only while the default device is queried, and the
    // previous handler is restored afterwards.
    previousHandler = qInstallMessageHandler(dropAudioServerNotices);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previousHandler);
    return device;
}

} // namespace

void playWaveFromMemory(const QByteArray& wave)
{
    if (!QCoreApplication::instance())
        return;
    Player& player = thePlayer();
    // The sound is stopped before parsing, so bytes that fail to parse still cut off the current
    // sound.
    player.stop();
    WaveInfo info;
    if (!parseWave(wave, info))
        return;
    const QAudioDevice device = defaultOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(info.sampleRate);
    format.setChannelCount(info.channels);
    format.setSampleFormat(info.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    // The buffer reads player.samples, which stays in the Player until the next stop, because
    // start returns before playback ends.
    player.samples = info.samples;
    player.buffer = std::make_unique<QBuffer>(&player.samples);
    if (!player.buffer->open(QIODevice::ReadOnly)) {
        player.stop();
        return;
    }
    player.sink = std::make_unique<QAudioSink>(device, format);
    player.sink->start(player.buffer.get());
}
