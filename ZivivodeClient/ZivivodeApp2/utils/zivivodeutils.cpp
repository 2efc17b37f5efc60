#include "zivivodeutils.h"

#include "config/deploymentsettings.h"
#include "logging/loggederror.h"
#include "os/applicationend.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThreadPool>

namespace ZivivodeUtils {

Q_LOGGING_CATEGORY(lcZivivodeUtils, "ZivivodeUtils")

bool writeJsonFile(const QJsonDocument &document, const QString &path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        qCWarning(lcZivivodeUtils) << "Cannot create the folder of" << path;
        return false;
    }
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcZivivodeUtils) << "Cannot write" << path << ":" << VantelSDK::loggedError(&file);
        return false;
    }
    file.write(document.toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(lcZivivodeUtils) << "Cannot write" << path << ":" << VantelSDK::loggedError(&file);
        return false;
    }
    return true;
}

namespace {

// One thread, so that queued writes of a file land in the order they were asked for. The writes
// queued end with the application; later ones run at once on the caller's thread, so that none
// runs while the static objects are destroyed.
struct JsonWriter : QThreadPool
{
    JsonWriter() { setMaxThreadCount(1); }

    QMutex mutex;
    bool watching = false; // the application's end is watched
    bool ended = false;
};

JsonWriter &jsonWriter()
{
    static JsonWriter pool;
    return pool;
}

} // namespace

void writeJsonFileLater(const QJsonDocument &document, const QString &path)
{
    JsonWriter &writer = jsonWriter();
    QMutexLocker locker(&writer.mutex);
    if (!writer.watching && !writer.ended) {
        writer.watching = VantelSDK::ApplicationEnd::add([&writer] {
                              QMutexLocker locker(&writer.mutex);
                              writer.ended = true;
                              writer.waitForDone();
                          })
            != 0;
    }
    if (writer.watching && !writer.ended) {
        writer.start([document, path] { writeJsonFile(document, path); });
        return;
    }
    locker.unlock();
    writer.waitForDone();
    writeJsonFile(document, path);
}

QJsonDocument readJsonFile(const QString &path)
{
    jsonWriter().waitForDone();
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return QJsonDocument();
    return QJsonDocument::fromJson(file.readAll());
}

QJsonObject readJsonObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(lcZivivodeUtils).noquote() << path + QStringLiteral(" not opened");
        return QJsonObject();
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray fixCdnUrls(const QByteArray &data)
{
    const QByteArray host = VantelSDK::DeploymentSettings::value(QStringLiteral("content_cdn_host")).toUtf8();
    if (host.isEmpty())
        return data;
    QByteArray result = data;
    result.replace("\"\\/\\/" + host, "\"http:\\/\\/" + host);
    return result;
}

QString addHttpPrefix(const QString &url)
{
    if (url.isEmpty() || url.contains(QLatin1String("http")))
        return url;
    int slashes = 0;
    while (slashes < url.size() && url.at(slashes) == QLatin1Char('/'))
        ++slashes;
    return QStringLiteral("http://") + url.mid(slashes);
}

QString sanitizeName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s+|\\s+$|[~`!@#$%^&*()+\\-={}|\\]\\\\:\\[\";',./<>?\\x{2116}]"));
    QString result = name;
    result.remove(pattern);
    if (result.trimmed().isEmpty())
        return QString();
    return result;
}

QString rgbaToColorName(const QString &text)
{
    const QString rgba = text.trimmed();
    const QStringList parts = rgba.mid(5, rgba.size() - 6).split(QLatin1Char(','));
    if (rgba.size() < 6 || parts.size() < 4)
        return text;
    const auto channel = [](const QString &part) { return qBound(0, part.trimmed().toInt(), 255); };
    const double alpha = qBound(0.0, parts.at(3).trimmed().toDouble(), 1.0);
    const QColor color(channel(parts.at(0)), channel(parts.at(1)), channel(parts.at(2)), int(alpha * 255));
    return color.name(QColor::HexArgb);
}

} // namespace ZivivodeUtils
