#include "archive/lib7z/progresscb.h"

ProgressCB::~ProgressCB() = default;

void ProgressCB::onProblem(const QString &text)
{
    Q_UNUSED(text)
}
