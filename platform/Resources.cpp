/*
 * Finds embedded resources by name. On first use it walks the compiled-in resource folders once
 * and maps each lowercased file base name to its resource path, with one table per type;
 * loadResource and resourceExists then only look names up in those tables. Raw data draws on two
 * folders, JPEG and GIF on one each.
 */
#include "platform/Resources.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

// The resources are compiled into the static library moxresources; referencing its initialiser
// makes sure the linker keeps them in every program that uses the platform layer.
static void initMoxalineResources()
{
    Q_INIT_RESOURCE(moxaline_resources);
}

namespace {

struct ResourceIndex {
    QHash<QString, QString> rawData; // rcdata/, then flags/
    QHash<QString, QString> jpeg;
    QHash<QString, QString> gif;
};

// Keeps the first path seen for a key, so a name already taken from rcdata is not replaced by a
// file of the same name under flags; ":/rcdata/sub/WClick.wav" gives the key "wclick".
void addFolder(QHash<QString, QString>& map, const QString& folder)
{
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString key = QFileInfo(path).completeBaseName().toLower();
        if (!map.contains(key))
            map.insert(key, path);
    }
}

const ResourceIndex& index()
{
    static const ResourceIndex index = [] {
        initMoxalineResources();
        ResourceIndex r;
        addFolder(r.rawData, QStringLiteral(":/rcdata"));
        addFolder(r.rawData, QStringLiteral(":/flags"));
        addFolder(r.jpeg, QStringLiteral(":/jpeg"));
        addFolder(r.gif, QStringLiteral(":/gif"));
        return r;
    }();
    return index;
}

QString pathOf(const QString& name, ResourceType type)
{
    const ResourceIndex& idx = index();
    // Any type other than Jpeg or Gif looks in the raw-data table.
    const QHash<QString, QString>& map =
        type == ResourceType::Jpeg ? idx.jpeg : type == ResourceType::Gif ? idx.gif : idx.rawData;
    return map.value(name.toLower());
}

} // namespace

QByteArray loadResource(const QString& name, ResourceType type)
{
    const QString path = pathOf(name, type);
    if (path.isEmpty())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool resourceExists(const QString& name, ResourceType type)
{
    return !pathOf(name, type).isEmpty();
}
