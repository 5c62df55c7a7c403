// Outside headers that the test programs include over and over, compiled
// once per test program (cmake/ZsPch.cmake). Only headers of outside
// libraries belong here: they sit at the same place in every clone, so ccache
// shares the precompiled header between clones. What a test program cannot
// reach (Qt for the engine's tests) is left out by __has_include.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#if __has_include(<QtCore/QObject>)
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QSettings>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#endif
#if __has_include(<QtTest/QSignalSpy>)
#include <QtTest/QSignalSpy>
#endif
#if __has_include(<QtWidgets/QWidget>)
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#endif
