#include "platform/Resources.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

// The resources are compiled into the static library moxresources; referencing its initialiser
// makes sure the linker keeps them in every program that uses the platform layer.
static void InitMoxalineResources()
{
    Q_INIT_RESOURCE(moxaline_resources);
}

namespace {

struct ResourceIndex {
    QHash<QString, QString> rawData; // rcdata/, then flags/
    QHash<QString, QString> jpeg;
    QHash<QString, QString> gif;
};

void AddFolder(QHash<QString, QString>& map, const QString& folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString key = QFileInfo(path).completeBaseName().toLower();
        if (!map.contains(key))
            map.insert(key, path);
    }
}

const ResourceIndex& Index()
{
    static const ResourceIndex index = [] {
        InitMoxalineResources();
        ResourceIndex r;
        AddFolder(r.rawData, QStringLiteral(":/rcdata"));
        AddFolder(r.rawData, QStringLiteral(":/flags"));
        AddFolder(r.jpeg, QStringLiteral(":/jpeg"));
        AddFolder(r.gif, QStringLiteral(":/gif"));
        return r;
    }();
    return index;
}

QString PathOf(const QString& name, ResourceType type)
{
    const ResourceIndex& idx = Index();
    const QHash<QString, QString>& map =
        type == ResourceType::Jpeg ? idx.jpeg : type == ResourceType::Gif ? idx.gif : idx.rawData;
    return map.value(name.toLower());
}

} // namespace

QByteArray LoadResource(const QString& name, ResourceType type)
{
    const QString path = PathOf(name, type);
    if (path.isEmpty())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool ResourceExists(const QString& name, ResourceType type)
{
    return !PathOf(name, type).isEmpty();
}
