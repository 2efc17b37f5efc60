#pragma once

#include "actions/action.h"

namespace Vantel {

// Declares the unpacked size of the transaction as soon as the document is read; the unpack
// steps then report their progress against it.
class VANTELDOWNLOADER_EXPORT ExtractedSizeAction : public Action
{
    Q_OBJECT

public:
    ExtractedSizeAction(Transactor *transactor, const QString &type, const QString &size);

    bool isSync() const override;
    void run() override;
};

} // namespace Vantel
