#pragma once

#include "vanteldownloader_export.h"

#include <QObject>
#include <QTimer>

namespace Vantel {

// The transaction's byte progress (done, total) as the facade reports it: at most once per
// interval while it changes, the last change never held back for longer than that. The figures
// belong to the phase shown: a new phase starts without any until its steps report theirs, and
// within a phase a transaction without figures (total 0: between two of its stages, or halted
// until the player agrees to its installers) keeps the last ones rather than falling to nothing.
class VANTELDOWNLOADER_EXPORT ProgressGate : public QObject
{
    Q_OBJECT

public:
    explicit ProgressGate(int intervalMs = 100, QObject *parent = nullptr);

    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }
    bool hasFigures() const { return m_total > 0; }

    // A new start: no figures yet.
    void reset();
    // New figures of the transaction.
    void update(qint64 done, qint64 total);
    // A new phase begins: the last figures held back go out, then they are dropped, and the
    // first ones of the new phase go out at once.
    void phaseChanged();

signals:
    void changed(qint64 done, qint64 total);

private:
    void _report();

    QTimer m_timer;
    qint64 m_done = 0;
    qint64 m_total = 0;
    bool m_pending = false;
};

} // namespace Vantel
