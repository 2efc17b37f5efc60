/*
 * Thins out progress figures with a single-shot timer: _report() sends and starts it, and an
 * update() arriving while it runs is just remembered until the timeout sends the newest one.
 */
#include "facade/progressgate.h"

namespace Vantel {

ProgressGate::ProgressGate(int intervalMs, QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_pending)
            _report();
    });
}

void ProgressGate::reset()
{
    m_timer.stop();
    m_pending = false;
    m_done = 0;
    m_total = 0;
}

void ProgressGate::update(qint64 done, qint64 total)
{
    if (total <= 0)
        return;
    if (done == m_done && total == m_total)
        return;
    m_done = done;
    m_total = total;
    if (m_timer.isActive())
        m_pending = true;
    else
        _report();
}

void ProgressGate::phaseChanged()
{
    // The last figures of the phase that ends go out before it does.
    if (m_pending)
        _report();
    reset();
}

void ProgressGate::_report()
{
    // Flag and timer are set before the signal, so an update() made by a receiver is already held
    // back.
    m_pending = false;
    m_timer.start();
    emit changed(m_done, m_total);
}

} // namespace Vantel
