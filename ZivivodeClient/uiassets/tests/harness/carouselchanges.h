#pragma once

#include "framecounter.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSignalSpy>
#include <QString>

// The banner changes of a carousel (a PathView) from the moment this is made: how many, the
// positions (path offsets) it passes through with the time each was reached, and the frames its
// window draws meanwhile.
class CarouselChanges : public QObject
{
    Q_OBJECT
public:
    explicit CarouselChanges(QObject *carousel);

    int changes() const { return m_changes.count(); }
    int frames() const { return m_frames.frames(); }
    // Waits until `count` changes have come.
    bool waitForChanges(int count) const;
    // Waits until the changes so far have been drawn: a frame at least for each.
    bool waitUntilDrawn() const;

    // How far `offset` is from the nearest banner, in banners (0.5 halfway between two).
    static qreal distance(qreal offset);
    // Whether `offset` lies between two banners.
    static bool between(qreal offset);
    // Positions reached between two banners: a change slid.
    int betweenBanners() const;
    // Every change went straight from one banner to the next, drawn in one frame.
    bool atOnce() const { return betweenBanners() == 0 && frames() <= changes(); }
    // The longest time in milliseconds from a position between two banners to the banner it led to.
    qint64 slideTime() const;
    QString report() const;

private slots:
    void recordOffset();

private:
    QObject *m_carousel;
    FrameCounter m_frames;
    QSignalSpy m_changes;
    QElapsedTimer m_clock;
    QList<QPair<qint64, qreal>> m_offsets;
};
