/*
 * Reads the service directory's text by finding each key anywhere in it and taking the field after
 * one separator character. fieldAt cuts out one field, and findDirectoryValue, directoryValueIn
 * and readNews build on it. fetchDirectoryText downloads the text into memory with time-outs, a
 * size cap and an optional way to give up.
 */
#include "app/ServiceDirectory.h"

#include "wire/HiddenStrings.h"
#include "common/SingleLine.h"
#include "platform/Http.h"

#include <QBuffer>

#include <algorithm>

namespace ServiceDirectory {
namespace {

const QString TournamentKey = QStringLiteral("WTGamesPatt");
const QString PauseKey = QStringLiteral("WTGamesPause");
const QString NewsKey = QStringLiteral("NewsMoxaline1.4");

// Characters from start up to the next "#"; when no "#" follows, up to the end of the line.
// next receives the position after the "#" (or the end of the value). Line breaks and other
// control characters inside the value are dropped: values end up in lines of stored files.
QString fieldAt(const QString& text, qsizetype start, qsizetype* next = nullptr)
{
    // A key at the very end of the text puts start past it; after clamping, the value comes out
    // empty.
    start = std::min(start, text.size());
    qsizetype end = text.indexOf(u'#', start);
    if (end >= 0) {
        if (next)
            *next = end + 1;
        return singleLineText(text.mid(start, end - start));
    }
    end = start;
    // Stopping at \r as well means CRLF lines end at the same place as LF lines.
    while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
        ++end;
    if (next)
        *next = end;
    return singleLineText(text.mid(start, end - start));
}

} // namespace

std::optional<QString> findDirectoryValue(const QString& text, const QString& key)
{
    // Only the first occurrence of the key counts.
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return std::nullopt;
    // The +1 skips the separator, whatever character it is: "WTGamesPatt=abc#" gives "abc".
    const QString value = fieldAt(text, at + key.size() + 1);
    if (value.isEmpty())
        return std::nullopt; // an empty value names nothing
    return value;
}

QString directoryValueIn(const std::optional<QString>& text, const QString& key)
{
    const bool tournament = key == TournamentKey;
    if (!text)
        return tournament ? OldMarker : QString();
    // The pause is checked first, so it wins even when the text also names an address.
    if (tournament && text->contains(PauseKey))
        return PauseMarker;
    return findDirectoryValue(*text, key).value_or(tournament ? OldMarker : QString());
}

NewsRecord readNews(const QString& text)
{
    NewsRecord news;
    const qsizetype at = text.indexOf(NewsKey);
    if (at < 0)
        return news;
    // Reads five fields in a row, each ending at its "#": "NewsMoxaline1.4=Y#Hi#There#link#7#"
    // gives show on and number 7.
    qsizetype pos = at + NewsKey.size() + 1;
    QString fields[5];
    for (QString& field : fields)
        field = fieldAt(text, pos, &pos);
    // Only exactly "Y" turns the news on.
    news.show = fields[0] == u"Y";
    news.headline = fields[1];
    news.secondLine = fields[2];
    news.link = fields[3];
    bool ok = false;
    news.number = fields[4].toInt(&ok);
    // A number that does not parse reads as 0.
    if (!ok)
        news.number = 0;
    return news;
}

std::optional<QString> fetchDirectoryText(const std::string& hiddenAddress, const std::function<bool()>& keepGoing)
{
    HttpClient client;
    client.connectTimeoutMs = DirectoryConnectTimeoutMs;
    client.readTimeoutMs = DirectoryReadTimeoutMs;
    client.totalTimeoutMs = DirectoryDeadlineMs;
    const std::string address = Hidden::RevealString(hiddenAddress, Hidden::PathKey);
    QByteArray text;
    QBuffer sink(&text);
    sink.open(QIODevice::WriteOnly);
    HttpClient::Progress progress;
    // Without keepGoing no progress callback is passed; the lambda holds keepGoing by reference,
    // and keepGoing outlives the download call.
    if (keepGoing)
        progress = [&keepGoing](qint64, qint64) { return keepGoing(); };
    const HttpResult result = client.download(QString::fromLatin1(address), sink, DirectoryMaxBytes, progress);
    if (!result.ok)
        return std::nullopt;
    return QString::fromUtf8(text);
}

DirectoryNewsAndLinks readNewsAndLinks(const std::optional<QString>& text)
{
    DirectoryNewsAndLinks read;
    if (!text)
        return read;
    // A missing link reads as empty text.
    read.storeLink = findDirectoryValue(*text, QStringLiteral("Google_Play_Link_Moxaline")).value_or(QString());
    read.downloadLink = findDirectoryValue(*text, QStringLiteral("DownLoad_Link_Moxaline")).value_or(QString());
    read.news = readNews(*text);
    return read;
}

} // namespace ServiceDirectory
