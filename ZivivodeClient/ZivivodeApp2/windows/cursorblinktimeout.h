#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QTimer>

// Text cursors blink while the user works in the windows and stop blinking, shown, once keyboard
// and mouse have been left alone for `TimeoutMs` since the last press or change of focus, as
// desktops do: a blinking cursor wakes the GUI thread and draws a frame twice a second for as long
// as a window stays open. The next press or change of focus brings the platform's blinking back.
// Watches the application's events; GUI thread only, one for the application.
class ZIVIVODEAPP_EXPORT CursorBlinkTimeout : public QObject
{
    Q_OBJECT

public:
    static constexpr int TimeoutMs = 10000;

    explicit CursorBlinkTimeout(QObject *parent = nullptr);
    // Gives the platform's blinking back.
    ~CursorBlinkTimeout() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setBlinking(bool blinking);

    int m_flashTime = 0; // the platform's cursor flash time
    bool m_blinking = true;
    QTimer m_timer;
};
