#pragma once

#include "actions/action.h"

namespace Vantel {

// Holds the queue until the asynchronous steps started before it have succeeded.
class VANTELDOWNLOADER_EXPORT WaitActionsAction : public Action
{
    Q_OBJECT

public:
    WaitActionsAction(Transactor *transactor, const QString &type);

    bool isSync() const override;
    void run() override;
};

} // namespace Vantel
