#pragma once

#include "Faultguide/Problem.h"

#include <QObject>
#include <QSet>
#include <QString>

class QAction;

namespace Plugin {
namespace Faultguide {

// A remedy for one or more problem ids.
class FAULTGUIDE_EXPORT ISolution : public QObject
{
    Q_OBJECT
public:
    explicit ISolution(QObject* parent = nullptr) : QObject(parent) {}

    virtual QSet<QString> getIds() const = 0;
    virtual QString getDescription() const = 0;

public Q_SLOTS:
    // Carries the remedy out; `link` is the caller's text passed along.
    virtual void executeSolution(const Plugin::Faultguide::Problem& problem, const QString& link) = 0;
};

// A remedy that triggers an action of the application. The action is
// neither owned nor guarded: its creator keeps it alive as long as the
// solution can be executed. Executing from another thread triggers the
// action in the action's own thread (its dialog belongs to the GUI thread).
class FAULTGUIDE_EXPORT CActionBasedSolution : public ISolution
{
    Q_OBJECT
public:
    CActionBasedSolution(const QString& description, QAction* action, const QSet<QString>& ids,
                         QObject* parent = nullptr);

    QSet<QString> getIds() const override { return m_ids; }
    QString getDescription() const override { return m_description; }

public Q_SLOTS:
    void executeSolution(const Plugin::Faultguide::Problem& problem, const QString& link) override;

private:
    QString m_description;
    QAction* m_action;
    QSet<QString> m_ids;
};

} // namespace Faultguide
} // namespace Plugin
