#pragma once

#include "vanteldownloader_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QDomElement;

namespace Vantel {

class Transactor;

// One step of a transaction. A step is run once by the Transactor, may be paused and resumed,
// and ends with exactly one success() or error(desc, errorType), errorType being the step's class
// name. Progress leaves as changes (done, total) that the Transactor adds up. A step may carry
// external steps that run one after another after its own work; its success comes after theirs.
class VANTELDOWNLOADER_EXPORT Action : public QObject
{
    Q_OBJECT

public:
    Action(Transactor *transactor, const QString &type);
    ~Action() override;

    QString type() const;
    void getProgress(qint64 &done, qint64 &total) const;
    bool hasExternalAction() const;
    void addExternalAction(Action *action);
    bool isPaused() const { return m_paused; }

    // The step of one `action` element (null for skipped elements). `queued` holds the steps
    // built so far from the same document.
    static Action *parse(Transactor *transactor, const QDomElement &element, const std::vector<Action *> &queued);
    // A wait step, or null when the list is empty or already ends with one.
    static Action *createWaitAction(Transactor *transactor, const std::vector<Action *> &queued);
    // The verification of a patch element: one file against its "checkSum", or the whole patch.
    static Action *createVerifyAction(Transactor *transactor, const QDomElement &patchElement);
    // Whether steps of `type` are carried out by this engine. Elements of known types that are not
    // carried out fail the whole document; unknown types are skipped.
    static bool isSupportedType(const QString &type);
    static bool isKnownType(const QString &type);

public slots:
    virtual bool isSync() const;
    virtual void run() = 0;
    virtual void pause();
    virtual void resume();
    // Ends the step for good: it forgets its Transactor, and its late results are ignored.
    virtual void stop();

signals:
    void success();
    void error(QString desc, QString errorType);
    void progressChanged(qint64 done, qint64 total);

protected slots:
    void externalActionProgressChanged(qint64 done, qint64 total);
    void runExternalAction();
    void setProgress(qint64 done, qint64 total);
    void onSuccess();
    void onPause();
    void onResume();

protected:
    friend class Transactor;

    // The Transactor, null once the step was stopped.
    Transactor *transactor() const { return m_transactor; }

private:
    QPointer<Transactor> m_transactor;
    qint64 m_done = 0;
    qint64 m_total = 0;
    bool m_paused = false;
    QString m_type;
    std::vector<Action *> m_externalActions;
};

} // namespace Vantel
