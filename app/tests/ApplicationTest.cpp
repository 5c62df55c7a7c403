#include "customizedapplication.h"

#include <gtest/gtest.h>

#include <QEvent>

#include <stdexcept>

namespace {

class Throwing : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("event went wrong");
        return QObject::event(e);
    }
};

QStringList g_messages;

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg)
        g_messages << text;
}

} // namespace

TEST(CustomizedApplication, AnExceptionFromAnEventIsLoggedAndTheEventUnhandled)
{
    int argc = 3;
    char a0[] = "zeltoscope", a1[] = "-platform", a2[] = "offscreen";
    char* argv[] = {a0, a1, a2, nullptr};
    CCustomizedApplication app(argc, argv);
    Throwing receiver;
    QtMessageHandler previous = qInstallMessageHandler(collect);
    QEvent event(QEvent::User);
    const bool handled = QCoreApplication::sendEvent(&receiver, &event);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(handled);
    EXPECT_EQ(g_messages, QStringList{"event went wrong"});
}
