// make-demo-build: writes the file tree of one of the demo project's game builds, the same on
// every run (its data comes from fixed seeds), for the 7-Zip program to pack.
//
//   make-demo-build pocket-orbit|lantern-keep FOLDER SCRIPT [--data-mib N] [--build N] [--redist FILE]...
//
// SCRIPT is the game's start script; it becomes bin/<game> with mode 0755. --data-mib sets the
// size of the game's incompressible data (Pocket Orbit: 24 MiB in all, Lantern Keep: 8 MiB).
// --build gives Pocket Orbit's build number (57 by default), which its readme and start script
// name; each --redist FILE is copied into redist/ with mode 0755.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// `size` bytes from the seed, written in pieces so that a large build needs little memory.
bool writeSeeded(const QString &path, quint32 seed, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QRandomGenerator generator(seed);
    QByteArray piece;
    for (qint64 left = size; left > 0;) {
        const int length = int(std::min<qint64>(left, 4 * kMiB));
        piece.resize(length);
        generator.fillRange(reinterpret_cast<quint32 *>(piece.data()), length / 4);
        for (int i = length / 4 * 4; i < length; ++i)
            piece[i] = char(generator.generate());
        if (file.write(piece) != length)
            return false;
        left -= length;
    }
    return file.flush();
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QTextStream err(stderr);
    qint64 dataMiB = -1;
    int build = 57;
    QStringList redists;
    for (int option = 0; option + 1 < arguments.size();) {
        const QString name = arguments.at(option);
        const QString value = arguments.at(option + 1);
        if (name == QLatin1String("--data-mib"))
            dataMiB = value.toLongLong();
        else if (name == QLatin1String("--build"))
            build = value.toInt();
        else if (name == QLatin1String("--redist"))
            redists << value;
        else {
            ++option;
            continue;
        }
        arguments.erase(arguments.begin() + option, arguments.begin() + option + 2);
    }
    if (arguments.size() != 3 || dataMiB == 0 || build <= 0) {
        err << "usage: make-demo-build pocket-orbit|lantern-keep FOLDER SCRIPT [--data-mib N] [--build N] [--redist FILE]...\n";
        return 2;
    }
    const QString game = arguments.at(0);
    const QDir folder(arguments.at(1));
    const QString script = arguments.at(2);
    if (!folder.mkpath(QStringLiteral("bin")) || !folder.mkpath(QStringLiteral("data"))) {
        err << "make-demo-build: cannot make " << folder.path() << '\n';
        return 1;
    }

    bool written = true;
    if (game == QLatin1String("pocket-orbit")) {
        // World and music are the files the demo's update to build 58 changes and removes.
        const qint64 world = kMiB + 37;
        const qint64 music = 640 * 1024;
        const qint64 total = (dataMiB > 0 ? dataMiB : 24) * kMiB;
        written = writeText(folder.filePath(QStringLiteral("readme.txt")),
                            "Pocket Orbit, build " + QByteArray::number(build)
                                + ".\nEverything here is made from a fixed seed.\n")
            && writeSeeded(folder.filePath(QStringLiteral("data/world.pak")), 5701, world)
            && writeSeeded(folder.filePath(QStringLiteral("data/music.pak")), 5702, music)
            && writeSeeded(folder.filePath(QStringLiteral("data/orbit.pak")), 5703, std::max<qint64>(1, total - world - music));
    } else if (game == QLatin1String("lantern-keep")) {
        written = writeText(folder.filePath(QStringLiteral("readme.txt")),
                            "Lantern Keep, build 3.\nEverything here is made from a fixed seed.\n")
            && writeSeeded(folder.filePath(QStringLiteral("data/keep.pak")), 301, (dataMiB > 0 ? dataMiB : 8) * kMiB);
    } else {
        err << "make-demo-build: no such game: " << game << '\n';
        return 2;
    }
    const QFileDevice::Permissions executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOther;
    QFile source(script);
    QByteArray text = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    if (build != 57)
        text.replace("build 57", "build " + QByteArray::number(build));
    const QString program = folder.filePath(QStringLiteral("bin/") + game);
    written = written && !text.isEmpty() && writeText(program, text) && QFile::setPermissions(program, executable);
    for (const QString &redist : qAsConst(redists)) {
        const QString target = folder.filePath(QStringLiteral("redist/") + QFileInfo(redist).fileName());
        QFile::remove(target);
        written = written && folder.mkpath(QStringLiteral("redist")) && QFile::copy(redist, target)
            && QFile::setPermissions(target, executable);
    }
    if (!written) {
        err << "make-demo-build: cannot write the build into " << folder.path() << '\n';
        return 1;
    }
    return 0;
}
