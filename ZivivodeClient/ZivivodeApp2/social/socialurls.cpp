/*
 * Builds a URL by cutting off the fragment, appending the encoded pairs to what is left and
 * putting the fragment back. For example, "a?x=1#f" with y=2 becomes "a?x=1&y=2#f".
 */
#include "socialurls.h"

#include <QStringList>
#include <QUrl>

namespace Social {

QString withQueryItems(const QString &url, const QList<QPair<QString, QString>> &items)
{
    if (items.isEmpty())
        return url;
    // Splitting first also keeps a "?" inside the fragment from being taken for the start of the
    // query.
    const int hash = url.indexOf(QLatin1Char('#'));
    const QString base = hash < 0 ? url : url.left(hash);
    const QString fragment = hash < 0 ? QString() : url.mid(hash);

    QStringList pairs;
    for (const auto &item : items) {
        // Encoding turns "&", "=" and "#" inside a name or value into percent codes, so they
        // cannot split a pair or start a fragment.
        pairs << QString::fromLatin1(QUrl::toPercentEncoding(item.first)) + QLatin1Char('=')
                + QString::fromLatin1(QUrl::toPercentEncoding(item.second));
    }
    // "a", "a?x=1": a separator is needed; "a?" and "a?x=1&" already end in one.
    const int question = base.indexOf(QLatin1Char('?'));
    QString separator;
    if (question < 0)
        separator = QStringLiteral("?");
    else if (question + 1 < base.size() && !base.endsWith(QLatin1Char('&')))
        separator = QStringLiteral("&");
    return base + separator + pairs.join(QLatin1Char('&')) + fragment;
}

} // namespace Social
