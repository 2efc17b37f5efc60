/*
 * Switches the application-wide cursor flash time between the platform's value, read once at
 * construction, and 0. A single-shot timer turns blinking off; the event filter turns it on again
 * and restarts the timer.
 */
#include "windows/cursorblinktimeout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

CursorBlinkTimeout::CursorBlinkTimeout(QObject *parent)
    : QObject(parent)
    , m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(TimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { setBlinking(false); });
    // Counting starts at once, so blinking also stops when no input ever comes.
    m_timer.start();
    qApp->installEventFilter(this);
}

CursorBlinkTimeout::~CursorBlinkTimeout()
{
    setBlinking(true);
}

bool CursorBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        setBlinking(true);
        // Starting a running timer restarts it: a press 9 s into the wait moves the stop to 19 s.
        m_timer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CursorBlinkTimeout::setBlinking(bool blinking)
{
    // Spares the style hints a write for each key press while the cursor already blinks.
    if (blinking == m_blinking)
        return;
    m_blinking = blinking;
    // A flash time of 0 leaves every cursor shown without a timer.
    QGuiApplication::styleHints()->setCursorFlashTime(blinking ? m_flashTime : 0);
}
