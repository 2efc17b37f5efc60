/*
 * Reads and writes JSON files and cleans up URLs, names and colours taken from text. Direct and
 * queued writes end in the same atomic replacement; queued ones go through one background queue.
 * readJsonFile() waits for that queue while readJsonObject() does not, so a file written with
 * writeJsonFileLater() should be read with the former.
 */
#include "zivivodeutils.h"

#include "config/deploymentsettings.h"
#include "logging/loggederror.h"
#include "utils/endboundqueue.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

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

// One thread, so that queued writes of a file land in the order they were asked for.
EndBoundQueue &jsonWriter()
{
    static EndBoundQueue queue;
    return queue;
}

} // namespace

void writeJsonFileLater(const QJsonDocument &document, const QString &path)
{
    // The task holds its own copies, so the caller may change or drop both at once. The result is
    // discarded: a failed write shows only in the log.
    jsonWriter().run([document, path] { writeJsonFile(document, path); });
}

QJsonDocument readJsonFile(const QString &path)
{
    // Waits for the whole queue, not just for writes of `path`, so a read can take as long as the
    // writes of other files.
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
    // Invalid JSON parses to a null document, whose object() is empty, so it looks the same as a
    // missing file to the caller.
    return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray fixCdnUrls(const QByteArray &data)
{
    const QByteArray host = VantelSDK::DeploymentSettings::value(QStringLiteral("content_cdn_host")).toUtf8();
    // With an empty host the pattern below would match every quoted scheme-less URL.
    if (host.isEmpty())
        return data;
    QByteArray result = data;
    // The opening quote is part of the pattern, so "\/\/host becomes "http:\/\/host while a URL
    // that has its scheme already is not matched.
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
    // The blanks are matched at the ends of the original text, so one uncovered by a removed
    // character stays: "! Foo" gives " Foo".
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
    // Cuts five characters in front and one behind without checking them: "rgba(255,0,0,0.5)"
    // leaves "255,0,0,0.5", alpha becomes int(127.5) = 127, and the result is "#7fff0000".
    const QStringList parts = rgba.mid(5, rgba.size() - 6).split(QLatin1Char(','));
    if (rgba.size() < 6 || parts.size() < 4)
        return text;
    // A part that is no integer counts as 0, and 300 is clamped to 255.
    const auto channel = [](const QString &part) { return qBound(0, part.trimmed().toInt(), 255); };
    const double alpha = qBound(0.0, parts.at(3).trimmed().toDouble(), 1.0);
    const QColor color(channel(parts.at(0)), channel(parts.at(1)), channel(parts.at(2)), int(alpha * 255));
    return color.name(QColor::HexArgb);
}

} // namespace ZivivodeUtils
