#include "customizedapplication.h"

#include <Utils/Exceptions.h>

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
        if (e->type() == QEvent::User + 1)
            throw Core::Exception::InvalidOperationException(QStringLiteral("camera was lost"));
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

// Both exception families end at the application object, each as one critical
// line with a category of its own, so that the message log shows it.
TEST(CustomizedApplication, AnExceptionFromAnEventIsLoggedAndTheEventUnhandled)
{
    int argc = 3;
    char a0[] = "zeltoscope", a1[] = "-platform", a2[] = "offscreen";
    char* argv[] = {a0, a1, a2, nullptr};
    CCustomizedApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zeltoscope 64-Bit"));
    Throwing receiver;
    QtMessageHandler previous = qInstallMessageHandler(collect);
    QEvent standard(QEvent::User);
    const bool standardHandled = QCoreApplication::sendEvent(&receiver, &standard);
    QEvent own(QEvent::Type(QEvent::User + 1));
    const bool ownHandled = QCoreApplication::sendEvent(&receiver, &own);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(standardHandled);
    EXPECT_FALSE(ownHandled);
    EXPECT_EQ(g_messages,
              (QStringList{"@{Zeltoscope 64-Bit};Unexpected error: event went wrong",
                           "@{Zeltoscope 64-Bit};Unexpected error: camera was lost"}));
}
