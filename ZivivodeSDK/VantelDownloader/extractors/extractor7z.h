#pragma once

#include "vanteldownloader_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>

namespace Vantel {

class Transactor;

// Unpacks an archive in process through the Lib7z facade, following a Transactor's pauses.
// stop() ends a running extraction at its next progress report.
class VANTELDOWNLOADER_EXPORT Extractor7z : public QObject
{
    Q_OBJECT

public:
    explicit Extractor7z(QObject *parent = nullptr);
    ~Extractor7z() override;

    void setPaths(const QString &archive, const QString &destination);
    void setTransactor(Transactor *transactor);
    Transactor *transactor() const { return m_transactor; }
    QString errorText() const { return m_errorText; }
    bool stopRequested() const { return m_stopRequested; }

    // Called by the extraction's callback.
    void reportProgress(qint64 done, qint64 total);

public slots:
    // True on success, and when a stop ended the extraction; false with errorText() otherwise.
    bool start();
    void stop();
    void pause();
    void resume();

signals:
    void progressChanged(qint64 done, qint64 total);
    void progressChanged(qint64 done);

private:
    QString m_archive;
    QString m_destination;
    std::atomic<bool> m_stopRequested{false};
    bool m_paused = true;
    qint64 m_done = 0;
    qint64 m_total = 0;
    QString m_errorText;
    QPointer<Transactor> m_transactor;
};

} // namespace Vantel
