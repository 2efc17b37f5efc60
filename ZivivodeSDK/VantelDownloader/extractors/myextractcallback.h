#pragma once

#include "archive/lib7z/progresscb.h"

namespace Vantel {

class Extractor7z;

// The progress callback of an Extractor7z's extraction: passes progress on, keeps the thread's
// events flowing, holds the extraction while the Transactor is paused and stops it on request.
class MyExtractCallBack : public ProgressCB
{
public:
    explicit MyExtractCallBack(Extractor7z *extractor);

    bool onProgress(qint64 total, qint64 completed) override;
    bool onFileLocked(const QString &path, const QList<Lib7z::LockHolder> &holders) override;
    bool onNoDiskSpace(const QString &path) override;

private:
    Extractor7z *m_extractor;
};

} // namespace Vantel
