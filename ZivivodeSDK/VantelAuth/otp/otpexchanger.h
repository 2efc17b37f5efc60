#pragma once

#include "otp/iotpexchanger.h"
#include "vantelauth_export.h"

namespace VantelSDK {

class HttpApiRequester;

// GET <exchange_otp_url> with the one-time password as one path segment, through a REST client of
// its own without a bearer token. A non-empty "tracking_payload" of the answer is stored in the
// settings whatever else the answer holds.
class VANTELAUTH_EXPORT OtpExchanger : public IOtpExchanger
{
    Q_OBJECT

public:
    explicit OtpExchanger(QObject *parent = nullptr);

    static const QLoggingCategory &logC();

public slots:
    void exchange(QString otp) override;

private:
    HttpApiRequester *m_requester;
};

} // namespace VantelSDK
