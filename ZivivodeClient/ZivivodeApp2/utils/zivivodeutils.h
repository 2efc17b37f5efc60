#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QString>

// Free helpers of the launcher shared by the start-up, the hub, the style manager and the caches.
// None of them keeps state between calls.
namespace ZivivodeUtils {

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcZivivodeUtils)

// Writes `document` as indented JSON, creating the file's folder when missing. The file is
// replaced atomically: a failed write leaves the previous content and returns false (logged).
ZIVIVODEAPP_EXPORT bool writeJsonFile(const QJsonDocument &document, const QString &path);

// writeJsonFile on one background thread, in the order of the calls, so that the caller does not
// wait for the disk (caches written on every reply).
ZIVIVODEAPP_EXPORT void writeJsonFileLater(const QJsonDocument &document, const QString &path);

// The whole file parsed as JSON: an empty document when it cannot be read, a null one when its
// content is not valid JSON. Writes queued by writeJsonFileLater end first.
ZIVIVODEAPP_EXPORT QJsonDocument readJsonFile(const QString &path);

// The file's top-level object; empty when it cannot be opened (logged) or holds no object.
ZIVIVODEAPP_EXPORT QJsonObject readJsonObject(const QString &path);

// Puts "http:" in front of every quoted, slash-escaped, scheme-less URL of the content-delivery
// host (deployment value "content_cdn_host") in a JSON text.
ZIVIVODEAPP_EXPORT QByteArray fixCdnUrls(const QByteArray &data);

// "//host/x" -> "http://host/x", "img/x" -> "http://img/x"; a URL that contains "http" anywhere,
// or is empty, is returned unchanged.
ZIVIVODEAPP_EXPORT QString addHttpPrefix(const QString &url);

// Removes blanks at both ends and the characters ~`!@#$%^&*()+-={}|]\:[";',./<>? and the numero
// sign; a result of blanks only becomes empty.
ZIVIVODEAPP_EXPORT QString sanitizeName(const QString &name);

// "rgba(r,g,b,a)" with a in 0..1 -> "#aarrggbb" (alpha = a * 255, truncated). Text with fewer than
// four parts is returned unchanged.
ZIVIVODEAPP_EXPORT QString rgbaToColorName(const QString &text);

} // namespace ZivivodeUtils
