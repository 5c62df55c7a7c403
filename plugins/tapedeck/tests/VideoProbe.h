// What ffprobe and ffmpeg make of a video a recording wrote.
#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace TapedeckTest {

// A program's output (both channels), and its exit code if asked;
// "timed out" when it runs for more than a minute.
inline QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QStringLiteral("timed out");
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAll());
}

// Frames ffprobe counts in a video; -1 when it cannot read the file.
inline int framesInVideo(const QString& file)
{
    int exitCode = -1;
    const QString info = run(QStringLiteral("ffprobe"),
                             {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                              QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
                              QStringLiteral("-of"), QStringLiteral("default=nw=1"), file},
                             &exitCode);
    const int at = info.indexOf(QStringLiteral("nb_read_frames="));
    return exitCode == 0 && at >= 0 ? info.mid(at + 15).section(QLatin1Char('\n'), 0, 0).toInt() : -1;
}

// The times (seconds) of the frames of a video in the order a player shows
// them; empty when it cannot read the file.
inline QList<double> frameTimes(const QString& file)
{
    int exitCode = -1;
    const QString info =
        run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-show_entries"), QStringLiteral("frame=best_effort_timestamp_time"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), file},
            &exitCode);
    QList<double> times;
    if (exitCode != 0)
        return times;
    for (const QString& line : info.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        times << line.trimmed().toDouble();
    return times;
}

// What ffmpeg reports while it decodes every frame of a video: empty when
// all decode.
inline QString decodeErrors(const QString& file)
{
    int exitCode = -1;
    const QString errors = run(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                                QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")},
                               &exitCode)
                               .trimmed();
    if (exitCode != 0 && errors.isEmpty())
        return QStringLiteral("ffmpeg ended with exit code %1").arg(exitCode);
    return errors;
}

} // namespace TapedeckTest
