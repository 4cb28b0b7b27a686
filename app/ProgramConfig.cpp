#include "app/ProgramConfig.h"

#include "platform/ExeFolder.h"

#include <QFile>
#include <QStringList>
#include <functional>
#include <vector>
#include <optional>

namespace {

std::optional<ProgramConfig> CurrentConfig;

using Setter = std::function<void(ProgramConfig&, const QString&)>;

Setter text(QString ProgramConfig::*field)
{
    return [field](ProgramConfig& c, const QString& v) { c.*field = v; };
}
Setter hidden(std::string ProgramConfig::*field)
{
    return [field](ProgramConfig& c, const QString& v) { c.*field = v.toStdString(); };
}
Setter pair(std::array<QString, 2> ProgramConfig::*field, int index)
{
    return [field, index](ProgramConfig& c, const QString& v) { (c.*field)[index] = v; };
}

struct Key {
    QLatin1StringView section, name;
    Setter set;
};

// Every key the file may hold, with its section.
const std::vector<Key>& keys()
{
    using L = QLatin1StringView;
    static const std::vector<Key> keys = {
        {L("Service"), L("DirectoryAddress"), hidden(&ProgramConfig::directoryAddress)},
        {L("Service"), L("TournamentAddress"), hidden(&ProgramConfig::tournamentAddress)},
        {L("Service"), L("StatisticsAddress"), hidden(&ProgramConfig::statisticsAddress)},
        {L("Service"), L("ClubAddress"), hidden(&ProgramConfig::clubAddress)},
        {L("Service"), L("ClientTag"), text(&ProgramConfig::clientTag)},
        {L("Service"), L("MakersLabel"), text(&ProgramConfig::makersLabel)},
        {L("Pages"), L("HelpPage1"), pair(&ProgramConfig::helpPages, 0)},
        {L("Pages"), L("HelpPage2"), pair(&ProgramConfig::helpPages, 1)},
        {L("Pages"), L("Site1"), pair(&ProgramConfig::siteAddresses, 0)},
        {L("Pages"), L("Site2"), pair(&ProgramConfig::siteAddresses, 1)},
        {L("Pages"), L("ContactMail"), text(&ProgramConfig::contactMail)},
        {L("Pages"), L("PaymentPage"), hidden(&ProgramConfig::paymentPage)},
        {L("Photos"), L("Folder"), hidden(&ProgramConfig::photoFolder)},
        {L("Photos"), L("Host"), hidden(&ProgramConfig::photoHost)},
        {L("Photos"), L("Port"), [](ProgramConfig& c, const QString& v) {
             bool ok = false;
             const int port = v.toInt(&ok);
             if (ok && port > 0 && port < 65536)
                 c.photoPort = port;
         }},
        {L("Photos"), L("User"), hidden(&ProgramConfig::photoUser)},
        {L("Photos"), L("UploadFolder"), hidden(&ProgramConfig::photoUploadFolder)},
        {L("Photos"), L("Password"), hidden(&ProgramConfig::photoPassword)},
        {L("About"), L("CreditHeading"), pair(&ProgramConfig::authorCreditHeading, 0)},
        {L("About"), L("CreditHeadingRu"), pair(&ProgramConfig::authorCreditHeading, 1)},
        {L("About"), L("Credit"), pair(&ProgramConfig::authorCredit, 0)},
        {L("About"), L("CreditRu"), pair(&ProgramConfig::authorCredit, 1)},
        {L("About"), L("CoAuthorCredit"), pair(&ProgramConfig::coAuthorCredit, 0)},
        {L("About"), L("CoAuthorCreditRu"), pair(&ProgramConfig::coAuthorCredit, 1)},
        {L("About"), L("Town"), pair(&ProgramConfig::authorTown, 0)},
        {L("About"), L("TownRu"), pair(&ProgramConfig::authorTown, 1)},
    };
    return keys;
}

} // namespace

ProgramConfig defaultProgramConfig()
{
    ProgramConfig c;
    c.directoryAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LNmYdQ7JTlG7bjnqaML"; // http://127.0.0.1:8610/directory.txt
    c.tournamentAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx";                // http://127.0.0.1:8610/wt
    c.statisticsAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LRXGAtJ";             // http://127.0.0.1:8610/stat
    c.clubAddress = "v6iqSL6s+fMncxiikE5PY1/xYlQpxz9cJoE";                   // http://127.0.0.1:8610/club
    c.clientTag = QStringLiteral("MoxalineClient/1.5 (Linux)");
    c.makersLabel = QStringLiteral("MXD");
    c.helpPages = {QStringLiteral("https://moxaline.example/progr/any.php#Label_Moxaline"),
                   QStringLiteral("https://games.moxaline.example/progr/any.html#Label_Moxaline")};
    c.siteAddresses = {QStringLiteral("https://moxaline.example/"),
                       QStringLiteral("https://games.moxaline.example/")};
    c.contactMail = QStringLiteral("zor@mox.example");
    // https://moxaline.example/pay/zors.php?sum=
    c.paymentPage = "ykWQeQ2IXcKgXtD1q8ni4nyYJK42BSWpnYm/SPQNhVO34D3dTttFIEnH";
    c.photoFolder = "v6iqSL6s+fMncxiikE5PY1/xYlQpx/sESpRmvSJ"; // http://127.0.0.1:8610/photos/
    c.photoHost = "23BNLZsBhbir";                               // 127.0.0.1
    c.photoPort = 8621;
    c.photoUser = "qGE8k0xHBUG";                                // moxaline
    c.photoUploadFolder = "oD";                                 // /
    c.authorCreditHeading = {QStringLiteral("Idea and programming:"), QStringLiteral("Идея и программирование:")};
    c.authorCredit = {QStringLiteral("The Moxaline team"), QStringLiteral("Команда Моксалина")};
    c.coAuthorCredit = {QStringLiteral("The Zor club service team"), QStringLiteral("Команда клуба Zor")};
    c.authorTown = {QStringLiteral("Novosibirsk"), QStringLiteral("Новосибирск")};
    return c;
}

ProgramConfig readProgramConfig(const QString& text)
{
    static const ProgramConfig defaults = defaultProgramConfig();
    ProgramConfig c = defaults;
    // The lines are read in place: only a value that is taken becomes a string of its own.
    QStringView section;
    const QStringView all(text);
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        const QStringView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QStringView name = line.first(eq).trimmed();
        const QStringView value = line.sliced(eq + 1).trimmed();
        if (value.isEmpty())
            continue;
        for (const Key& key : keys())
            if (key.name == name && key.section == section) {
                key.set(c, value.toString());
                break;
            }
    }
    return c;
}

const ProgramConfig& programConfig()
{
    if (!CurrentConfig) {
        QFile f(exeFolderPath() + QStringLiteral("Moxaline.conf"));
        CurrentConfig = f.open(QIODevice::ReadOnly) ? readProgramConfig(QString::fromUtf8(f.readAll()))
                                                    : defaultProgramConfig();
    }
    return *CurrentConfig;
}

void useProgramConfig(const ProgramConfig& config)
{
    CurrentConfig = config;
}

AboutSettings aboutSettingsOf(const ProgramConfig& config)
{
    AboutSettings about;
    about.authorCreditHeading = config.authorCreditHeading;
    about.authorCredit = config.authorCredit;
    about.coAuthorCredit = config.coAuthorCredit;
    about.authorTown = config.authorTown;
    about.siteAddresses = config.siteAddresses;
    about.contactMail = config.contactMail;
    return about;
}
