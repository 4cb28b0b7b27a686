#include "app/ServiceDirectory.h"

#include "app/ProgramConfig.h"
#include "common/HiddenStrings.h"
#include "platform/Http.h"

#include <algorithm>

namespace ServiceDirectory {
namespace {

bool FetchFailedThisRun = false;

const QString TournamentKey = QStringLiteral("WTGamesPatt");
const QString PauseKey = QStringLiteral("WTGamesPause");
const QString NewsKey = QStringLiteral("NewsMoxaline1.4");

// Characters from start up to the next "#"; when no "#" follows, up to the end of the line.
// next receives the position after the "#" (or the end of the value).
QString FieldAt(const QString& text, qsizetype start, qsizetype* next = nullptr)
{
    start = std::min(start, text.size());
    qsizetype end = text.indexOf(u'#', start);
    if (end >= 0) {
        if (next)
            *next = end + 1;
        return text.mid(start, end - start);
    }
    end = start;
    while (end < text.size() && text.at(end) != u'\r' && text.at(end) != u'\n')
        ++end;
    if (next)
        *next = end;
    return text.mid(start, end - start);
}

} // namespace

std::optional<QString> FindDirectoryValue(const QString& text, const QString& key)
{
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return std::nullopt;
    return FieldAt(text, at + key.size() + 1);
}

QString DirectoryValueIn(const std::optional<QString>& text, const QString& key)
{
    const bool tournament = key == TournamentKey;
    if (!text)
        return tournament ? OldMarker : QString();
    if (tournament && text->contains(PauseKey))
        return PauseMarker;
    return FindDirectoryValue(*text, key).value_or(tournament ? OldMarker : QString());
}

TNewsRecord ReadNews(const QString& text)
{
    TNewsRecord news;
    const qsizetype at = text.indexOf(NewsKey);
    if (at < 0)
        return news;
    qsizetype pos = at + NewsKey.size() + 1;
    QString fields[5];
    for (QString& field : fields)
        field = FieldAt(text, pos, &pos);
    news.Show = fields[0] == u"Y";
    news.Headline = fields[1];
    news.SecondLine = fields[2];
    news.Link = fields[3];
    bool ok = false;
    news.Number = fields[4].toInt(&ok);
    if (!ok)
        news.Number = 0;
    return news;
}

std::optional<QString> FetchServiceDirectory()
{
    if (FetchFailedThisRun)
        return std::nullopt;
    HttpClient client;
    client.ConnectTimeoutMs = DirectoryConnectTimeoutMs;
    const std::string address = UGames::RevealString(ProgramConfig().DirectoryAddress, UGames::PathKey);
    const HttpResult result = client.Get(QString::fromLatin1(address));
    if (!result.ok) {
        FetchFailedThisRun = true;
        return std::nullopt;
    }
    return QString::fromUtf8(result.body);
}

void ResetDirectoryFailure()
{
    FetchFailedThisRun = false;
}

} // namespace ServiceDirectory

QString DirectoryValue(const QString& key)
{
    return ServiceDirectory::DirectoryValueIn(ServiceDirectory::FetchServiceDirectory(), key);
}

void ReadNewsAndLinks()
{
    using namespace ServiceDirectory;
    DownloadLink.clear();
    StoreLink.clear();
    const auto text = FetchServiceDirectory();
    if (!text)
        return;
    StoreLink = FindDirectoryValue(*text, QStringLiteral("Google_Play_Link_Moxaline")).value_or(QString());
    DownloadLink = FindDirectoryValue(*text, QStringLiteral("DownLoad_Link_Moxaline")).value_or(QString());
    NewsRecord = ReadNews(*text);
}
