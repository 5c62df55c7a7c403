#include <QCoreApplication>

#include <gtest/gtest.h>

// The graph needs an application object: decouplers and queued signals run
// on its event loop.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
