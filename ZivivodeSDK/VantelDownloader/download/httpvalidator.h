#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>

namespace Vantel {

// How a server names one version of a file: the entity tag and the modification date it sent with
// it (ETag, Last-Modified), kept as sent, to be sent back in conditional requests. A value that
// could not go into a request header as it stands (not printable ASCII, or longer than MaxLength)
// is dropped, and so is a tag that is no entity-tag (a quoted opaque tag, optionally marked weak
// "W/"), "*" among them.
class VANTELDOWNLOADER_EXPORT HttpValidator
{
public:
    static constexpr int MaxLength = 256;

    HttpValidator() = default;
    HttpValidator(const QByteArray &etag, const QByteArray &lastModified);

    QByteArray etag() const { return m_etag; }
    QByteArray lastModified() const { return m_lastModified; }
    bool isEmpty() const { return m_etag.isEmpty() && m_lastModified.isEmpty(); }
    // Whether the tag is a strong one (not "W/…").
    bool hasStrongEtag() const;

    // The header of a GET that wants the file only when it is no longer this version, as name and
    // value: If-None-Match with a strong tag, else If-Modified-Since with the date; empty names
    // when there is neither (a weak tag alone confirms no byte-exact file).
    QByteArray ifChangedName() const;
    QByteArray ifChangedValue() const;
    bool canConfirm() const { return !ifChangedName().isEmpty(); }
    // The If-Range value that lets a range request continue only this version: the strong tag, or
    // the date when there is no tag at all; empty when neither may be used (a weak tag).
    QByteArray ifRange() const;
    // Whether the validators of a later answer name another version than this one: their tags
    // differ, or, without tags on both sides, their dates differ. Missing values tell nothing.
    bool differsFrom(const HttpValidator &answer) const;
    // Whether a 304 that carried `answer` confirms this version: it carries this one's strong tag or
    // its date, and each validator it carries is this one's own (a tag as sent, weakness mark
    // included, or a date this one lacks names another version). A 304 that carries neither, or
    // only a weak tag, confirms nothing.
    bool isConfirmedBy(const HttpValidator &answer) const;
    // This validator without its date when that is no HTTP date, or one later than `moment`
    // (when the version was received): not a date the server could have given that version then.
    HttpValidator datedNoLaterThan(const QDateTime &moment) const;

    // {"etag": …, "lastModified": …}, each only when set.
    QJsonObject toJson() const;
    static HttpValidator fromJson(const QJsonObject &object);

    bool operator==(const HttpValidator &other) const
    {
        return m_etag == other.m_etag && m_lastModified == other.m_lastModified;
    }
    bool operator!=(const HttpValidator &other) const { return !(*this == other); }

private:
    QByteArray m_etag;
    QByteArray m_lastModified;
};

} // namespace Vantel
