#pragma once

#include "zivivodeapp_export.h"

#include <QList>
#include <QPair>
#include <QString>

namespace Social {

// `url` with `items` added to its query ("?" or "&" before them, as the URL needs), each name and
// value percent-encoded as RFC 3986 asks (UTF-8; every character but the unreserved ones). A
// fragment stays at the end.
ZIVIVODEAPP_EXPORT QString withQueryItems(const QString &url, const QList<QPair<QString, QString>> &items);

} // namespace Social
