#pragma once

#include <QList>
#include <QProcess>

namespace ZivivodeTest {

// Starts its program with the signals in `ignored` ignored, as a shell's nohup does, and every
// other signal at its default, none blocked.
class IgnoringProcess : public QProcess
{
public:
    QList<int> ignored;

protected:
    void setupChildProcess() override;
};

} // namespace ZivivodeTest
