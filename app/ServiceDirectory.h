#pragma once
// The service directory: a text on the maker's web server, fetched by HTTP GET at start,
// that names the current service addresses (in hidden form), pauses the tournament, and
// carries a news entry and two download links. Entries stand anywhere in the text: a key,
// one separator character, and a value up to the next "#" (or, lacking one, to the end of
// its line).
#include <QString>
#include <functional>
#include <optional>
#include <string>

// The news read from the directory, shown once at start when Show is set.
struct NewsRecord {
    bool show = false;
    QString headline;
    QString secondLine;
    QString link;
    int number = 0;  // read, not used
};

// What the directory gives besides the service addresses.
struct DirectoryNewsAndLinks {
    NewsRecord news;
    QString downloadLink;  // the installable mobile package
    QString storeLink;     // the game's page in the store
};

namespace ServiceDirectory {

// Markers of DirectoryValue("WTGamesPatt"): the tournament is paused; the fetch failed or
// named no address, so the address of the settings file stays.
inline const QString PauseMarker = QStringLiteral("pause");
inline const QString OldMarker = QStringLiteral("old");

// Connect time-out of the directory fetch: a start with the server unreachable goes on quickly.
constexpr int DirectoryConnectTimeoutMs = 2000;
// A directory server that connects and then stays silent this long has failed.
constexpr int DirectoryReadTimeoutMs = 5000;
// The most the whole fetch may take: a directory that trickles cannot hold the start (and the
// click on the splash, which waits for it) any longer.
constexpr int DirectoryDeadlineMs = 5000;
// A directory is a few lines; a longer answer is not one.
constexpr qint64 DirectoryMaxBytes = 64 * 1024;

// The value after key in text (line breaks and control characters dropped), or nothing when
// the key does not occur or its value is empty.
std::optional<QString> findDirectoryValue(const QString& text, const QString& key);
// The value of key in the fetched text (nothing: the fetch failed), or a marker: for
// "WTGamesPatt" "pause" when the text holds "WTGamesPause", "old" when the fetch failed or the
// key is missing; for other keys the empty text when the fetch failed or the key is missing.
QString directoryValueIn(const std::optional<QString>& text, const QString& key);
// The news entry of the text; off, empty and 0 when the key is missing.
NewsRecord readNews(const QString& text);

// Fetches the directory at hiddenAddress (PathKey) with a client of its own: the text as
// UTF-8, or nothing when the fetch failed. Touches nothing shared, so it may run on any
// thread; keepGoing (when given) is asked about every 100 ms and false gives up.
std::optional<QString> fetchDirectoryText(const std::string& hiddenAddress,
                                          const std::function<bool()>& keepGoing = {});
// The news and the two links of the fetched text; none when the fetch failed.
DirectoryNewsAndLinks readNewsAndLinks(const std::optional<QString>& text);

} // namespace ServiceDirectory
