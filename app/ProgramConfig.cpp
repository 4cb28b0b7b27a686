#include "app/ProgramConfig.h"

#include "platform/ExeFolder.h"

#include <QFile>
#include <QStringList>
#include <functional>
#include <map>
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

// "Section/Key" of every key the file may hold.
const std::map<QString, Setter>& keys()
{
    static const std::map<QString, Setter> keys = {
        {"Service/DirectoryAddress", hidden(&ProgramConfig::directoryAddress)},
        {"Service/TournamentAddress", hidden(&ProgramConfig::tournamentAddress)},
        {"Service/StatisticsAddress", hidden(&ProgramConfig::statisticsAddress)},
        {"Service/ClubAddress", hidden(&ProgramConfig::clubAddress)},
        {"Service/ClientTag", text(&ProgramConfig::clientTag)},
        {"Service/MakersLabel", text(&ProgramConfig::makersLabel)},
        {"Pages/HelpPage1", pair(&ProgramConfig::helpPages, 0)},
        {"Pages/HelpPage2", pair(&ProgramConfig::helpPages, 1)},
        {"Pages/Site1", pair(&ProgramConfig::siteAddresses, 0)},
        {"Pages/Site2", pair(&ProgramConfig::siteAddresses, 1)},
        {"Pages/ContactMail", text(&ProgramConfig::contactMail)},
        {"Pages/PaymentPage", hidden(&ProgramConfig::paymentPage)},
        {"Photos/Folder", hidden(&ProgramConfig::photoFolder)},
        {"Photos/Host", hidden(&ProgramConfig::photoHost)},
        {"Photos/Port", [](ProgramConfig& c, const QString& v) {
             bool ok = false;
             const int port = v.toInt(&ok);
             if (ok && port > 0 && port < 65536)
                 c.photoPort = port;
         }},
        {"Photos/User", hidden(&ProgramConfig::photoUser)},
        {"Photos/UploadFolder", hidden(&ProgramConfig::photoUploadFolder)},
        {"Photos/Password", hidden(&ProgramConfig::photoPassword)},
        {"About/CreditHeading", pair(&ProgramConfig::authorCreditHeading, 0)},
        {"About/CreditHeadingRu", pair(&ProgramConfig::authorCreditHeading, 1)},
        {"About/Credit", pair(&ProgramConfig::authorCredit, 0)},
        {"About/CreditRu", pair(&ProgramConfig::authorCredit, 1)},
        {"About/CoAuthorCredit", pair(&ProgramConfig::coAuthorCredit, 0)},
        {"About/CoAuthorCreditRu", pair(&ProgramConfig::coAuthorCredit, 1)},
        {"About/Town", pair(&ProgramConfig::authorTown, 0)},
        {"About/TownRu", pair(&ProgramConfig::authorTown, 1)},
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
    ProgramConfig c = defaultProgramConfig();
    QString section;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString value = line.mid(eq + 1).trimmed();
        const auto it = keys().find(section + u'/' + line.left(eq).trimmed());
        if (it != keys().end() && !value.isEmpty())
            it->second(c, value);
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
