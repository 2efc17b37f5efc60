#pragma once

#include "actions/action.h"

namespace Vantel {

// Stamps the game folder with the reached build: ".version" holds "&game=<build>" (UTF-8, no
// line end). A stamp that cannot be written fails the step.
class VANTELDOWNLOADER_EXPORT VersionAction : public Action
{
    Q_OBJECT

public:
    VersionAction(Transactor *transactor, const QString &type, int buildNumber);

    int buildNumber() const { return m_buildNumber; }

    bool isSync() const override;
    void run() override;

private:
    int m_buildNumber;
};

} // namespace Vantel
