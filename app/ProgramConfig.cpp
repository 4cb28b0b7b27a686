#include "app/ProgramConfig.h"

#include "platform/ExeFolder.h"

#include <QFile>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

namespace {

std::optional<TProgramConfig> CurrentConfig;

using Setter = std::function<void(TProgramConfig&, const QString&)>;

Setter Text(QString TProgramConfig::*field)
{
    return [field](TProgramConfig& c, const QString& v) { c.*field = v; };
}
Setter Hidden(std::string TProgramConfig::*field)
{
    return [field](TProgramConfig& c, const QString& v) { c.*field = v.toStdString(); };
}
Setter Pair(std::array<QString, 2> TProgramConfig::*field, int index)
{
    return [field, index](TProgramConfig& c, const QString& v) { (c.*field)[index] = v; };
}

// "Section/Key" of every key the file may hold.
const std::map<QString, Setter>& Keys()
{
    static const std::map<QString, Setter> keys = {
        {"Service/DirectoryAddress", Hidden(&TProgramConfig::DirectoryAddress)},
        {"Service/TournamentAddress", Hidden(&TProgramConfig::TournamentAddress)},
        {"Service/StatisticsAddress", Hidden(&TProgramConfig::StatisticsAddress)},
        {"Service/ClubAddress", Hidden(&TProgramConfig::ClubAddress)},
        {"Service/ClientTag", Text(&TProgramConfig::ClientTag)},
        {"Service/MakersLabel", Text(&TProgramConfig::MakersLabel)},
        {"Pages/HelpPage1", Pair(&TProgramConfig::HelpPages, 0)},
        {"Pages/HelpPage2", Pair(&TProgramConfig::HelpPages, 1)},
        {"Pages/Site1", Pair(&TProgramConfig::SiteAddresses, 0)},
        {"Pages/Site2", Pair(&TProgramConfig::SiteAddresses, 1)},
        {"Pages/ContactMail", Text(&TProgramConfig::ContactMail)},
        {"Pages/PaymentPage", Hidden(&TProgramConfig::PaymentPage)},
        {"Photos/Folder", Hidden(&TProgramConfig::PhotoFolder)},
        {"Photos/Host", Hidden(&TProgramConfig::PhotoHost)},
        {"Photos/Port", [](TProgramConfig& c, const QString& v) {
             bool ok = false;
             const int port = v.toInt(&ok);
             if (ok && port > 0 && port < 65536)
                 c.PhotoPort = port;
         }},
        {"Photos/User", Hidden(&TProgramConfig::PhotoUser)},
        {"Photos/UploadFolder", Hidden(&TProgramConfig::PhotoUploadFolder)},
        {"Photos/Password", Hidden(&TProgramConfig::PhotoPassword)},
        {"About/CreditHeading", Pair(&TProgramConfig::AuthorCreditHeading, 0)},
        {"About/CreditHeadingRu", Pair(&TProgramConfig::AuthorCreditHeading, 1)},
        {"About/Credit", Pair(&TProgramConfig::AuthorCredit, 0)},
        {"About/CreditRu", Pair(&TProgramConfig::AuthorCredit, 1)},
        {"About/CoAuthorCredit", Pair(&TProgramConfig::CoAuthorCredit, 0)},
        {"About/CoAuthorCreditRu", Pair(&TProgramConfig::CoAuthorCredit, 1)},
        {"About/Town", Pair(&TProgramConfig::AuthorTown, 0)},
        {"About/TownRu", Pair(&TProgramConfig::AuthorTown, 1)},
    };
    return keys;
}

} // namespace

TProgramConfig DefaultProgramConfig()
{
    TProgramConfig c;
    c.DirectoryAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LNmYdQ7JTlG7bjnqaML"; // http://127.0.0.1:8610/directory.txt
    c.TournamentAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LBHx";                // http://127.0.0.1:8610/wt
    c.StatisticsAddress = "ykWQe0SGC1GBi+/1ws4hnwL+yPb1LRXGAtJ";             // http://127.0.0.1:8610/stat
    c.ClubAddress = "v6iqSL6s+fMncxiikE5PY1/xYlQpxz9cJoE";                   // http://127.0.0.1:8610/club
    c.ClientTag = QStringLiteral("MoxalineClient/1.5 (Linux)");
    c.MakersLabel = QStringLiteral("MXD");
    c.HelpPages = {QStringLiteral("https://moxaline.example/progr/any.php#Label_Moxaline"),
                   QStringLiteral("https://games.moxaline.example/progr/any.html#Label_Moxaline")};
    c.SiteAddresses = {QStringLiteral("https://moxaline.example/"),
                       QStringLiteral("https://games.moxaline.example/")};
    c.ContactMail = QStringLiteral("zor@mox.example");
    // https://moxaline.example/pay/zors.php?sum=
    c.PaymentPage = "ykWQeQ2IXcKgXtD1q8ni4nyYJK42BSWpnYm/SPQNhVO34D3dTttFIEnH";
    c.PhotoFolder = "v6iqSL6s+fMncxiikE5PY1/xYlQpx/sESpRmvSJ"; // http://127.0.0.1:8610/photos/
    c.PhotoHost = "23BNLZsBhbir";                               // 127.0.0.1
    c.PhotoPort = 8621;
    c.PhotoUser = "qGE8k0xHBUG";                                // moxaline
    c.PhotoUploadFolder = "oD";                                 // /
    c.AuthorCreditHeading = {QStringLiteral("Idea and programming:"), QStringLiteral("Идея и программирование:")};
    c.AuthorCredit = {QStringLiteral("The Moxaline team"), QStringLiteral("Команда Моксалина")};
    c.CoAuthorCredit = {QStringLiteral("The Zor club service team"), QStringLiteral("Команда клуба Zor")};
    c.AuthorTown = {QStringLiteral("Novosibirsk"), QStringLiteral("Новосибирск")};
    return c;
}

TProgramConfig ReadProgramConfig(const QString& text)
{
    TProgramConfig c = DefaultProgramConfig();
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
        const auto it = Keys().find(section + u'/' + line.left(eq).trimmed());
        if (it != Keys().end() && !value.isEmpty())
            it->second(c, value);
    }
    return c;
}

const TProgramConfig& ProgramConfig()
{
    if (!CurrentConfig) {
        QFile f(ExeFolderPath() + QStringLiteral("Moxaline.conf"));
        CurrentConfig = f.open(QIODevice::ReadOnly) ? ReadProgramConfig(QString::fromUtf8(f.readAll()))
                                                    : DefaultProgramConfig();
    }
    return *CurrentConfig;
}

void UseProgramConfig(const TProgramConfig& config)
{
    CurrentConfig = config;
}

TAboutSettings AboutSettingsOf(const TProgramConfig& config)
{
    TAboutSettings about;
    about.AuthorCreditHeading = config.AuthorCreditHeading;
    about.AuthorCredit = config.AuthorCredit;
    about.CoAuthorCredit = config.CoAuthorCredit;
    about.AuthorTown = config.AuthorTown;
    about.SiteAddresses = config.SiteAddresses;
    about.ContactMail = config.ContactMail;
    return about;
}
