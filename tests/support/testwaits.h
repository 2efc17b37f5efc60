#pragma once

// Included into every test program and test library (ZivivodeTestWaits). A wait for an
// event ends as soon as the event comes; its ceiling only decides when a test gives up. On a loaded
// two-core machine Qt's 5 s default is far too short, so waits for what must happen share one
// generous ceiling, and the QTRY macros without a time-out of their own use it too. Checks that
// something does NOT happen keep their own short windows.
#include <QtTest/qtestcase.h>

namespace ZivivodeTest {

// The ceiling of a wait for something that must happen.
constexpr int EventTimeout = 60000;

} // namespace ZivivodeTest

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), ZivivodeTest::EventTimeout)
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), ZivivodeTest::EventTimeout)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, ZivivodeTest::EventTimeout)
