#include "archive/lib7z/progresscb.h"

ProgressCB::~ProgressCB() = default;

void ProgressCB::onProblem(const QString &text)
{
    Q_UNUSED(text)
}

void ProgressCB::onOutOfMemory(const QString &path)
{
    onProblem(QStringLiteral("Out of memory while unpacking %1").arg(path));
}
