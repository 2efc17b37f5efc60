#include "download/httpvalidator.h"

#include <QString>

#include <curl/curl.h>

#include <algorithm>

namespace Vantel {

namespace {

const QString kEtag = QStringLiteral("etag");
const QString kLastModified = QStringLiteral("lastModified");

// The value as it may go back into a request header, or nothing.
QByteArray headerSafe(const QByteArray &value)
{
    const QByteArray trimmed = value.trimmed();
    if (trimmed.size() > HttpValidator::MaxLength)
        return QByteArray();
    const bool printable = std::all_of(trimmed.cbegin(), trimmed.cend(), [](char c) { return c >= 0x20 && c < 0x7f; });
    return printable ? trimmed : QByteArray();
}

// The tag when it is an entity-tag: an optional weakness mark "W/" and a quoted opaque tag of
// visible characters other than the quote. "*" and anything else is nothing.
QByteArray entityTag(const QByteArray &value)
{
    const QByteArray tag = headerSafe(value);
    const QByteArray opaque = tag.startsWith("W/") ? tag.mid(2) : tag;
    if (opaque.size() < 2 || !opaque.startsWith('"') || !opaque.endsWith('"'))
        return QByteArray();
    const bool quoted = std::all_of(opaque.cbegin() + 1, opaque.cend() - 1, [](char c) { return c > 0x20 && c != '"'; });
    return quoted ? tag : QByteArray();
}

// The tag without its weakness mark, for the weak comparison.
QByteArray opaqueTag(const QByteArray &etag)
{
    return etag.startsWith("W/") ? etag.mid(2) : etag;
}

} // namespace

HttpValidator::HttpValidator(const QByteArray &etag, const QByteArray &lastModified)
    : m_etag(entityTag(etag))
    , m_lastModified(headerSafe(lastModified))
{
}

bool HttpValidator::hasStrongEtag() const
{
    return !m_etag.isEmpty() && !m_etag.startsWith("W/");
}

QByteArray HttpValidator::ifChangedName() const
{
    // A weak tag names content that may differ byte for byte: it confirms nothing of a file.
    if (hasStrongEtag())
        return QByteArrayLiteral("If-None-Match");
    if (!m_lastModified.isEmpty())
        return QByteArrayLiteral("If-Modified-Since");
    return QByteArray();
}

QByteArray HttpValidator::ifChangedValue() const
{
    return hasStrongEtag() ? m_etag : m_lastModified;
}

QByteArray HttpValidator::ifRange() const
{
    // A weak tag may not be sent in If-Range, nor a date by a client that has a tag.
    if (!m_etag.isEmpty())
        return hasStrongEtag() ? m_etag : QByteArray();
    return m_lastModified;
}

bool HttpValidator::differsFrom(const HttpValidator &answer) const
{
    if (!m_etag.isEmpty() && !answer.m_etag.isEmpty())
        return opaqueTag(m_etag) != opaqueTag(answer.m_etag);
    if (m_etag.isEmpty() && answer.m_etag.isEmpty() && !m_lastModified.isEmpty() && !answer.m_lastModified.isEmpty())
        return m_lastModified != answer.m_lastModified;
    return false;
}

bool HttpValidator::isConfirmedBy(const HttpValidator &answer) const
{
    // A bare 304 may come from anything between the launcher and the server.
    const bool named = (hasStrongEtag() && answer.m_etag == m_etag)
        || (!m_lastModified.isEmpty() && answer.m_lastModified == m_lastModified);
    return named && (answer.m_etag.isEmpty() || answer.m_etag == m_etag)
        && (answer.m_lastModified.isEmpty() || answer.m_lastModified == m_lastModified);
}

HttpValidator HttpValidator::datedNoLaterThan(const QDateTime &moment) const
{
    HttpValidator dated = *this;
    if (m_lastModified.isEmpty())
        return dated;
    // curl_getdate reads the three forms of an HTTP date (and a few more); -1 for anything else.
    const time_t date = curl_getdate(m_lastModified.constData(), nullptr);
    if (date == time_t(-1) || !moment.isValid() || qint64(date) > moment.toSecsSinceEpoch())
        dated.m_lastModified.clear();
    return dated;
}

QJsonObject HttpValidator::toJson() const
{
    QJsonObject object;
    if (!m_etag.isEmpty())
        object.insert(kEtag, QString::fromLatin1(m_etag));
    if (!m_lastModified.isEmpty())
        object.insert(kLastModified, QString::fromLatin1(m_lastModified));
    return object;
}

HttpValidator HttpValidator::fromJson(const QJsonObject &object)
{
    // Anything but ASCII becomes bytes that the constructor drops.
    return HttpValidator(object.value(kEtag).toString().toUtf8(), object.value(kLastModified).toString().toUtf8());
}

} // namespace Vantel
