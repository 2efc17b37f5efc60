#include "carouselchanges.h"

#include <QQuickItem>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>

CarouselChanges::CarouselChanges(QObject *carousel)
    : m_carousel(carousel)
    , m_frames(qobject_cast<QQuickItem *>(carousel)->window())
    , m_changes(carousel, SIGNAL(currentIndexChanged()))
{
    m_clock.start();
    connect(carousel, SIGNAL(offsetChanged()), this, SLOT(recordOffset()));
}

bool CarouselChanges::waitForChanges(int count) const
{
    return QTest::qWaitFor([this, count] { return changes() >= count; }, ZivivodeTest::EventTimeout);
}

bool CarouselChanges::waitUntilDrawn() const
{
    return QTest::qWaitFor([this] { return frames() >= changes(); }, ZivivodeTest::EventTimeout);
}

qreal CarouselChanges::distance(qreal offset)
{
    return std::abs(offset - std::round(offset));
}

bool CarouselChanges::between(qreal offset)
{
    return distance(offset) > 0.01;
}

int CarouselChanges::betweenBanners() const
{
    return int(std::count_if(m_offsets.begin(), m_offsets.end(), [](const QPair<qint64, qreal> &offset) { return between(offset.second); }));
}

qint64 CarouselChanges::slideTime() const
{
    qint64 longest = 0;
    qint64 start = -1;
    for (const auto &offset : m_offsets) {
        if (between(offset.second) && start < 0) {
            start = offset.first;
        } else if (!between(offset.second) && start >= 0) {
            longest = std::max(longest, offset.first - start);
            start = -1;
        }
    }
    return longest;
}

QString CarouselChanges::report() const
{
    QStringList offsets;
    for (const auto &offset : m_offsets)
        offsets.append(QStringLiteral("%1@%2").arg(offset.second, 0, 'f', 2).arg(offset.first));
    return QStringLiteral("%1 changes, %2 frames in %3 ms; positions %4")
        .arg(changes()).arg(frames()).arg(m_clock.elapsed()).arg(offsets.join(QLatin1Char(' ')));
}

void CarouselChanges::recordOffset()
{
    m_offsets.append({m_clock.elapsed(), m_carousel->property("offset").toReal()});
}
