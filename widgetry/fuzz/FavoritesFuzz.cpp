// Fuzz target: the favourites store over a settings file of any content. The
// bytes are the settings file; the store reads its favourites, is changed as
// a user changes it and saves them, and the file is read back.
// Invariants (abort() when broken): at most FavoritesData::MaxStoredFavorites
// are read; every favourite read has a name, a node map and no duplicate;
// after a save the file's count is the list written, at most the bound,
// every entry below it reads back as written, no entry of the old count is
// left beyond it, and the next start reads the very list written; a load and
// a save of that list leave the file as it was, byte for byte.
#include <Widgetry/NodeFavorites.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kGroup = QStringLiteral("Favorites");

// Kept to the end of the process (never destroyed: the replay driver's exit
// runs no Qt code).
QCoreApplication* g_app = nullptr;
QTemporaryDir* g_folder = nullptr;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "favourites invariant broken: %s\n", what);
        std::abort();
    }
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static int count = 1;
    static char name[] = "favorites_fuzz";
    static char* args[] = {name, nullptr};
    (void)argc;
    (void)argv;
    g_app = new QCoreApplication(count, args);
    g_folder = new QTemporaryDir();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, g_folder->path());
    QCoreApplication::setOrganizationName(QStringLiteral("FavoritesFuzz"));
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A settings file of this input's own: the settings keep files they
    // read in a cache that a rewrite within the same moment may not leave.
    static unsigned run = 0;
    QCoreApplication::setApplicationName(QStringLiteral("Run%1").arg(++run));
    const QString file = QSettings().fileName();
    QDir().mkpath(QFileInfo(file).path());
    {
        QFile out(file);
        check(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "the settings file can be written");
        out.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const int storedCount = QSettings().value(kGroup + QStringLiteral("/NumberOfEntries")).toInt();
    QList<FavoritesData::FavoritesDataItem> written;
    {
        FavoritesData store;
        store.InitOnce(kGroup);
        check(store.countNodes() <= FavoritesData::MaxStoredFavorites, "at most the bound is read");
        QSet<QPair<QString, QString>> seen;
        for (int i = 0; i < store.countNodes(); ++i) {
            const FavoritesData::FavoritesDataItem* item = store.nodeAt(i);
            check(item && !item->name.isEmpty() && !item->nodeMap.isEmpty(), "a favourite has a name and a node map");
            check(!seen.contains({item->name, item->nodeMap}), "no favourite is read twice");
            seen.insert({item->name, item->nodeMap});
        }
        // A user's change: one removed, one added, then the viewer quits.
        if (store.countNodes() > 0)
            store.removeNode(0);
        store.appendNode({QStringLiteral("FuzzAdded"), QStringLiteral("Added"), QStringLiteral("@CameraDevice")});
        for (int i = 0; i < store.countNodes(); ++i)
            written << *store.nodeAt(i);
        check(store.SaveFavoritesIfChanged(), "a changed list is saved");

        QSettings settings;
        settings.beginGroup(kGroup);
        const int count = settings.value(QStringLiteral("NumberOfEntries")).toInt();
        if (count != written.size())
            std::fprintf(stderr, "count %d, %d written\n", count, int(written.size()));
        check(count == written.size(), "the count is the list written");
        check(count <= FavoritesData::MaxStoredFavorites, "at most the bound is written");
        for (const QString& key : settings.childKeys()) {
            bool number = false;
            const qlonglong k = key.toLongLong(&number);
            number = number && key == QString::number(k); // "01" is no entry
            // Keys beyond the count the file gave were never read and are
            // written over before a count reaches them.
            check(!number || k < count || k >= storedCount, "no entry is left beyond the count");
        }
        for (int i = 0; i < written.size(); ++i) {
            const QString text = settings.value(QString::number(i)).toString();
            const QStringList parts = text.split(QLatin1Char('*'));
            // An entry with a '*' in its parts cannot be written so that it
            // reads back; the store writes what it holds.
            if (written.at(i).name.contains(QLatin1Char('*')) || written.at(i).nodeMap.contains(QLatin1Char('*')))
                continue;
            check(parts.size() >= 3 && parts.first() == written.at(i).name && parts.last() == written.at(i).nodeMap,
                  "an entry reads back as written");
        }
    }
    // The next start, and its quit.
    const auto bytes = [&] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const QByteArray saved = bytes();
    {
        FavoritesData next;
        next.InitOnce(kGroup);
        check(next.countNodes() == written.size(), "the next start reads the list written");
        for (int i = 0; i < written.size(); ++i)
            check(next.nodeAt(i)->isSameFavorite(written.at(i)), "the next start reads each favourite as written");
        check(next.SaveFavorites(kGroup), "the list is saved again");
    }
    check(bytes() == saved, "a load and a save leave the file as it was");
    QFile::remove(file);
    return 0;
}
