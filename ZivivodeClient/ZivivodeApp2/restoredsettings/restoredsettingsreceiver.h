#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Asks the launcher API which user settings it orders back to the project's defaults: one POST
// with the time of the user's last own change ("date_by"); the answer is a JSON array of setting
// names. The start waits for it: an answer that has not begun within the start-up answer wait
// fails the request, as does an answer that stops coming for the transfer time-out.
class ZIVIVODEAPP_EXPORT RestoredSettingsReceiver : public QObject
{
    Q_OBJECT

public:
    explicit RestoredSettingsReceiver(QObject *parent = nullptr);

    virtual void getSettingsList();

    // Milliseconds after its send within which the answer of a later request must begin;
    // HttpApiRequester::kStartupAnswerTimeoutMs unless set.
    void setAnswerTimeout(int msecs);
    // Milliseconds without traffic after which a later request is given up;
    // HttpApiRequester::kDefaultTransferTimeoutMs unless set.
    void setTransferTimeout(int msecs);

signals:
    void getSettingsListFinished(QStringList settingsList);
    void getSettingsListFailed(QString message);

private:
    int m_answerTimeout;
    int m_transferTimeout;
};
