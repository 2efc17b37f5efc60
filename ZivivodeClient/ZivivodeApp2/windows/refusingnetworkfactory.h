#pragma once

#include "zivivodeapp_export.h"

#include <QQmlNetworkAccessManagerFactory>

#include <functional>

// The QML engine's network access managers, one for each thread that loads (pictures, documents,
// XMLHttpRequest). Once `refuse` answers true, a request to a network host fails at once with
// OperationCanceledError and never leaves the process; files and resources load as before. The
// launcher refuses once its end has begun: a window completed only to be torn down fetches none
// of its pictures. `refuse` is called on any of those threads.
class ZIVIVODEAPP_EXPORT RefusingNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit RefusingNetworkFactory(std::function<bool()> refuse);

    QNetworkAccessManager *create(QObject *parent) override;

private:
    const std::function<bool()> m_refuse;
};
