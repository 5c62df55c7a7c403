#pragma once

#include <QApplication>

// The application object. It keeps an exception thrown while an event is
// delivered from ending the process: the exception is logged and the event
// counts as not handled.
class CCustomizedApplication : public QApplication
{
    Q_OBJECT
public:
    CCustomizedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
