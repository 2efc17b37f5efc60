#pragma once

// Included into every test program and test library (ZivivodeTestWaits). A wait for an
// event ends as soon as the event comes; its ceiling only decides when a test gives up. On a loaded
// two-core machine Qt's 5 s default is far too short, so waits for what must happen share one
// generous ceiling, and the QTRY macros without a time-out of their own use it too. Checks that
// something does NOT happen keep their own short windows.
#include <QtCore/qelapsedtimer.h>
#include <QtTest/qtestcase.h>

namespace ZivivodeTest {

// The ceiling of a wait for something that must happen.
constexpr int EventTimeout = 60000;

inline QElapsedTimer startedClock()
{
    QElapsedTimer clock;
    clock.start();
    return clock;
}

} // namespace ZivivodeTest

// Qt's QTRY loop counts its steps, not the time they take: with an expression that takes a while
// to evaluate (a program run, a screen grab) on a busy machine, a wait of a minute could last an
// hour. This one ends when its time-out has passed on the clock.
#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step) \
    if (!(expr)) { \
        QTest::qWait(0); \
    } \
    int qt_test_i = 0; \
    for (const QElapsedTimer qt_test_clock = ZivivodeTest::startedClock(); \
         qt_test_i < (timeoutValue) && !(expr); qt_test_i = int(qt_test_clock.elapsed())) { \
        QTest::qWait(step); \
    }

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), ZivivodeTest::EventTimeout)
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), ZivivodeTest::EventTimeout)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, ZivivodeTest::EventTimeout)
