#pragma once

// The test side of signalrecorder.h: the faults the crash probes make, and the check that the
// recording handler was handed each one as the system delivered it, as the crash layer's own
// report names it.

#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <csignal>

namespace SignalRecorder {

// Columns mode, signal, code and address (0: whatever the report says), a row per fault.
inline void addFaultRows()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("code");
    QTest::addColumn<qulonglong>("address");

    QTest::newRow("wild write") << "segv-wild" << SIGSEGV << int(SEGV_MAPERR) << qulonglong(0x1234);
    QTest::newRow("bus error") << "bus" << SIGBUS << int(BUS_ADRERR) << qulonglong(0);
    QTest::newRow("illegal instruction") << "ill" << SIGILL << int(ILL_ILLOPN) << qulonglong(0);
    QTest::newRow("division by zero") << "fpe" << SIGFPE << int(FPE_INTDIV) << qulonglong(0);
    QTest::newRow("abort") << "abort" << SIGABRT << int(SI_TKILL) << qulonglong(0);
}

// Checks that output holds one "previous handler" line with the fault's signal, code and address,
// and that its address and instruction are the "address:" and "instruction:" lines of the report,
// whose "code:" line is the fault's. handedAt gets the line's offset in output. Callers check
// QTest::currentTestFailed() afterwards.
inline void verifyHandedAsDelivered(const QString &output, const QString &report, int signal, int code,
                                    qulonglong address, int *handedAt = nullptr)
{
    QCOMPARE(output.count(QLatin1String("previous handler ")), 1);
    const QRegularExpressionMatch handed = QRegularExpression(QStringLiteral(
        "previous handler signal=(\\d+) code=(-?\\d+) address=0x([0-9a-f]+) instruction=0x([0-9a-f]+)\n")).match(output);
    QVERIFY2(handed.hasMatch(), qPrintable(output));
    if (handedAt)
        *handedAt = handed.capturedStart();
    QCOMPARE(handed.captured(1).toInt(), signal);
    QCOMPARE(handed.captured(2).toInt(), code);
    if (address != 0)
        QCOMPARE(handed.captured(3).toULongLong(nullptr, 16), address);

    const QStringList lines = report.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("code: %1").arg(code)), qPrintable(report.left(600)));
    const auto reported = [&lines](const QString &name) {
        const QStringList found = lines.filter(QRegularExpression(QLatin1Char('^') + name + QStringLiteral(": 0x")));
        return found.size() == 1 ? found.first().mid(name.size() + 4).toULongLong(nullptr, 16) : ~0ULL;
    };
    QCOMPARE(handed.captured(3).toULongLong(nullptr, 16), reported(QStringLiteral("address")));
    QCOMPARE(handed.captured(4).toULongLong(nullptr, 16), reported(QStringLiteral("instruction")));
}

} // namespace SignalRecorder
