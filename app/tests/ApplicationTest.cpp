#include "customizedapplication.h"

#include <GenICam/GCException.h>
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
        if (e->type() == QEvent::User + 2)
            GCTHROW(TimeoutException, "The camera at 127.0.1.1 does not answer.");
        return QObject::event(e);
    }
};

QStringList g_messages;  // the lines for the message log (with a category)
QStringList g_developer; // the lines for standard error only

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg)
        return;
    (text.startsWith(QLatin1String("@{")) ? g_messages : g_developer) << text;
}

} // namespace

// Both exception families end at the application object, each as one critical
// line with a category of its own, so that the message log shows it: the
// description in plain words, while the exception's kind and the source file
// it came from go to standard error only.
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
    QEvent genicam(QEvent::Type(QEvent::User + 2));
    const bool genicamHandled = QCoreApplication::sendEvent(&receiver, &genicam);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(standardHandled);
    EXPECT_FALSE(ownHandled);
    EXPECT_FALSE(genicamHandled);
    EXPECT_EQ(g_messages,
              (QStringList{"@{Zeltoscope 64-Bit};Unexpected error: event went wrong",
                           "@{Zeltoscope 64-Bit};Unexpected error: camera was lost",
                           "@{Zeltoscope 64-Bit};Unexpected error: The camera at 127.0.1.1 does not answer."}));
    const QString developer = g_developer.join(QLatin1Char('\n'));
    EXPECT_TRUE(developer.contains(QLatin1String("InvalidOperationException: camera was lost")))
        << developer.toStdString();
    EXPECT_TRUE(developer.contains(QLatin1String("TimeoutException thrown: The camera at 127.0.1.1 does not answer. "
                                                 "(ApplicationTest.cpp:")))
        << developer.toStdString();
}
