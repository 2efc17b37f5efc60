#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QQmlIncubationController>
#include <QTimer>

// Runs the engine's asynchronous object creation (asynchronous loaders, windows created in
// slices) in short slices, each a separate event, so that the windows go on handling input and
// drawing frames between them. Unlike a window's own controller it outlives every window, so
// that work begun under one window completes under the next. GUI thread only.
class ZIVIVODEAPP_EXPORT SliceIncubationController : public QObject, public QQmlIncubationController
{
    Q_OBJECT

public:
    // Time given to the engine per slice.
    static constexpr int SliceMs = 8;

    explicit SliceIncubationController(QObject *parent = nullptr);

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    void runSlice();

    QTimer m_timer;
};
