// Build tool: writes the web channel client script that Qt WebChannel carries as a resource to
// the file named by the first argument.

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QFile script(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!script.open(QIODevice::ReadOnly)) {
        qCritical("Qt WebChannel's qwebchannel.js resource is missing");
        return 1;
    }
    QSaveFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(script.readAll()) < 0 || !out.commit()) {
        qCritical("Cannot write %s", argv[1]);
        return 1;
    }
    return 0;
}
