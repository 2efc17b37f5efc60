#include "windows/sliceincubationcontroller.h"

SliceIncubationController::SliceIncubationController(QObject *parent)
    : QObject(parent)
{
    // A zero interval: the next slice comes once the events that arrived meanwhile (input,
    // window updates) have been handled.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SliceIncubationController::runSlice);
}

void SliceIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && !m_timer.isActive())
        m_timer.start();
    else if (count == 0)
        m_timer.stop();
}

void SliceIncubationController::runSlice()
{
    if (!engine() || incubatingObjectCount() == 0) {
        m_timer.stop();
        return;
    }
    incubateFor(SliceMs);
}
