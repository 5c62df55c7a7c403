#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// Error reports for the user from any thread. A report is queued and handed
// to the queue object's thread (the GUI thread), which emits displayError;
// nothing is shown from the reporting thread. Reports that pile up before the
// GUI thread runs are delivered newest first.
class WIDGETRY_EXPORT AsyncErrorQueue : public QObject
{
    Q_OBJECT
public:
    enum ErrorSeverity
    {
        Critical = 10,
        Error = 20,
        Warning = 30,
        Information = 40,
        Notice = 50,
        Unset = 60
    };
    Q_ENUM(ErrorSeverity)

    struct AsyncErrorEntry
    {
        ErrorSeverity severity = Unset;
        QString message;
        QString details;
        // Guarded: a widget destroyed before delivery arrives as null.
        QPointer<QWidget> parent;
        // The reporter has written the text to the message log already.
        bool logged = false;
    };

    explicit AsyncErrorQueue(QObject* parent = nullptr);
    ~AsyncErrorQueue() override;

    bool reportErrorAsync(ErrorSeverity severity, const QString& message, const QString& details, QWidget* parent,
                          bool logged = false);
    int count() const;
    void clear();

signals:
    void displayError(AsyncErrorQueue::ErrorSeverity severity, QString message, QString details, QWidget* parent,
                      bool logged);

protected slots:
    void asyncSignaler();

private:
    QList<AsyncErrorEntry> entries;
    mutable QRecursiveMutex mutex;
};

// The process-wide queue, made on the first call (which should be made in the GUI thread).
WIDGETRY_EXPORT AsyncErrorQueue* GetTheGlobalAsyncErrorQueue();
