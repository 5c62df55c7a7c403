/*
 * Finds a search term in a text, ignoring case, and provides the color to mark it with. Painting
 * code asks getIndiceesToHighlight for the ranges; highlightText uses the same ranges to put
 * colored spans into an HTML text. The default constructor takes the color from the settings, the
 * other from its argument. An empty term, the state before setTextToHighlight, marks nothing.
 */
#include "Widgetry/NodetreeHighlighter.h"

#include <QSettings>

namespace {
const char* const kDefaultColor = "#ffff50";

// Plain text of an HTML text run: the common entities become characters.
QString unescape(const QString& run)
{
    if (!run.contains(QLatin1Char('&')))
        return run;
    QString out = run;
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&#39;"), QLatin1String("'"));
    out.replace(QLatin1String("&nbsp;"), QString(QChar(0xa0)));
    // The ampersand comes last: "&amp;lt;" must become the text "&lt;", and with this line first
    // it would go on to become "<".
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}
} // namespace

NodetreeHighlighter::NodetreeHighlighter()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Nodetree"));
    const QString key = QStringLiteral("HighlightColor");
    const QString stored = settings.value(key, QString::fromLatin1(kDefaultColor)).toString();
    highlightColor.setNamedColor(stored);
    // A stored "yellow" is valid and is written back once as "#ffff00"; a name that is no color is
    // replaced by the default.
    if (!highlightColor.isValid())
        highlightColor.setNamedColor(QString::fromLatin1(kDefaultColor));
    // Written back only when the store does not hold the name already: every
    // feature tree makes a highlighter, and a write rewrites the whole file.
    if (stored != highlightColor.name() || !settings.contains(key))
        settings.setValue(key, highlightColor.name());
    settings.endGroup();
}

NodetreeHighlighter::NodetreeHighlighter(const QColor& color) : highlightColor(color) {}

void NodetreeHighlighter::setTextToHighlight(const QString& text) { textToHighlight = text; }

int NodetreeHighlighter::getTextToHighlightLength() const { return textToHighlight.length(); }

QColor NodetreeHighlighter::getHighlightColor() const { return highlightColor; }

QVector<QPair<int, int>> NodetreeHighlighter::getIndiceesToHighlight(const QString& text) const
{
    QVector<QPair<int, int>> hits;
    const int n = textToHighlight.length();
    // An empty term would match without moving p, and the loop would never end.
    if (n == 0)
        return hits;
    int p = 0;
    while (p <= text.length()) {
        const int i = text.indexOf(textToHighlight, p, Qt::CaseInsensitive);
        if (i < 0)
            break;
        hits.append(qMakePair(i, i + n));
        // Continuing after the hit keeps the ranges from overlapping: "aa" in "aaaa" gives (0, 2)
        // and (2, 4).
        p = i + n;
    }
    return hits;
}

QString NodetreeHighlighter::highlightText(const QString& text) const
{
    if (textToHighlight.isEmpty())
        return text;
    const QString open = QStringLiteral("<span style='background-color: ") + highlightColor.name()
        + QStringLiteral("; font-weight:bold'>");
    const QString close = QStringLiteral("</span>");
    QString out;
    out.reserve(text.size() + 64);
    int pos = 0;
    while (pos < text.length()) {
        if (text.at(pos) == QLatin1Char('<')) {
            int end = text.indexOf(QLatin1Char('>'), pos);
            end = end < 0 ? text.length() : end + 1;
            out += text.midRef(pos, end - pos);
            pos = end;
            continue;
        }
        int end = text.indexOf(QLatin1Char('<'), pos);
        if (end < 0)
            end = text.length();
        // Hits are sought in unescaped text, so the term "lt" does not match inside "&lt;", and
        // each piece is escaped again on output. Every run between two tags is searched on its
        // own, so a match that spans a tag is not found.
        const QString plain = unescape(text.mid(pos, end - pos));
        int p = 0;
        for (const auto& hit : getIndiceesToHighlight(plain)) {
            out += plain.mid(p, hit.first - p).toHtmlEscaped();
            out += open + plain.mid(hit.first, hit.second - hit.first).toHtmlEscaped() + close;
            p = hit.second;
        }
        out += plain.mid(p).toHtmlEscaped();
        pos = end;
    }
    return out;
}
