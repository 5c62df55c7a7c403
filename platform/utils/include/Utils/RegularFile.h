#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Files that the user may have replaced by anything: a link, a FIFO, a device
// node or a huge file. Only regular files are opened, and never in a way that
// blocks on a FIFO or reads past a bound.
namespace Utils {

// The largest feature or settings file the viewer reads (files the user
// picks for a camera's features).
constexpr qint64 kMaxFeatureFileSize = qint64(256) << 20;

// Whether the path names a regular file, links followed. Otherwise why says,
// for a message, what it is instead ("does not exist", "is not a regular
// file", ...). Resource paths (":/...") count as regular files.
bool isRegularFile(const QString& path, QString* why = nullptr);

// Reads a regular file whole, at most limit bytes. On failure data is left
// empty and error says why, naming the file.
bool readRegularFile(const QString& path, qint64 limit, QByteArray& data, QString* error = nullptr);

// Opens a regular file for reading into file (closed with it), never blocking
// on a FIFO. On failure file stays closed and error says why, naming the file.
bool openRegularFile(const QString& path, QFile& file, QString* error = nullptr);

} // namespace Utils
