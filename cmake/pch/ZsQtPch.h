// Qt headers that the viewer's libraries and plug-ins include over and over,
// compiled once per library (cmake/ZsPch.cmake). Only headers of outside
// libraries belong here (see ZsTestPch.h).
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#if __has_include(<QtWidgets/QWidget>)
#include <QtWidgets/QAction>
#include <QtWidgets/QWidget>
#endif
