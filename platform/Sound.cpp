#include "platform/Sound.h"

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

struct WaveInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray samples;
};

std::uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(u[0]) | (std::uint32_t(u[1]) << 8) | (std::uint32_t(u[2]) << 16) | (std::uint32_t(u[3]) << 24);
}
std::uint16_t le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(u[0] | (u[1] << 8));
}

// Reads a RIFF/WAVE image: PCM, 8 or 16 bits, mono or stereo. False for anything else.
bool parseWave(const QByteArray& wave, WaveInfo& out)
{
    const char* d = wave.constData();
    const qsizetype n = wave.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= n) {
        const std::uint32_t size = le32(d + pos + 4);
        const qsizetype body = pos + 8;
        const qsizetype avail = n - body;
        if (std::memcmp(d + pos, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16)
                return false;
            const int tag = le16(d + body);
            out.channels = le16(d + body + 2);
            out.sampleRate = int(le32(d + body + 4));
            out.bitsPerSample = le16(d + body + 14);
            if (tag != 1 || (out.channels != 1 && out.channels != 2) ||
                (out.bitsPerSample != 8 && out.bitsPerSample != 16) || out.sampleRate < 1000 ||
                out.sampleRate > 192000)
                return false;
            haveFormat = true;
        } else if (std::memcmp(d + pos, "data", 4) == 0) {
            if (!haveFormat)
                return false;
            const qsizetype len = qsizetype(size) > avail ? avail : qsizetype(size);
            const int frame = out.channels * out.bitsPerSample / 8;
            out.samples = wave.mid(body, len - len % frame);
            return !out.samples.isEmpty();
        }
        if (qsizetype(size) > avail)
            return false;
        pos = body + qsizetype(size) + (size & 1);
    }
    return false;
}

// The one sound that plays; a new one replaces it.
struct Player {
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<QBuffer> buffer;
    QByteArray samples;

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
    player.samples = info.samples;
    player.buffer = std::make_unique<QBuffer>(&player.samples);
    if (!player.buffer->open(QIODevice::ReadOnly)) {
        player.stop();
        return;
    }
    player.sink = std::make_unique<QAudioSink>(device, format);
    player.sink->start(player.buffer.get());
}
