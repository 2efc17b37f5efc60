#pragma once

#include "validation/ijwtvalidator.h"
#include "vantelauth_export.h"

#include <QUrl>

namespace VantelSDK {

class HttpApiRequester;

// Checks a JWT by using it: an empty POST to the test endpoint with the JWT as bearer, through a
// REST client of its own (the JWT never becomes the bearer of anyone else's client). Any 2xx is
// valid; no test endpoint is invalid.
class VANTELAUTH_EXPORT VantelLoginJwtValidator : public IJwtValidator
{
    Q_OBJECT

public:
    explicit VantelLoginJwtValidator(QObject *parent = nullptr);

    void setTestEndpoint(const QUrl &endpoint) { m_testEndpoint = endpoint; }
    QUrl testEndpoint() const { return m_testEndpoint; }

public slots:
    void validate(QString jwt) override;

private:
    HttpApiRequester *m_requester;
    QUrl m_testEndpoint;
};

} // namespace VantelSDK
