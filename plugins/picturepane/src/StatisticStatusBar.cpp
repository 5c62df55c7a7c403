/*
 * Builds status bars as rows of sunken label boxes and decides which boxes show, and how wide, as
 * the bar is resized or a text outgrows its box. The boxes are sized from sample texts, added to
 * the base bar and then ranked for keeping, in that order. One derived bar is filled from a status
 * struct handed to its update slot, the other by its own setters, whose change signals rebuild the
 * texts. Sizing comes together in fitBoxes, which works from the recorded roomy widths, the
 * present texts and the ranking.
 */
#include "StatisticStatusBar.h"

#include <Utils/Format.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace Plugin {
namespace Picturepane {
namespace Internal {

namespace {
const QString strNA = QStringLiteral("--");
const QString strPercent = QStringLiteral("%");

// A label cell, a right-aligned value cell, a blank cell.
QString labelCell(const QString& width, const QString& text)
{
    return QStringLiteral("<td align='left' width='") + width + QStringLiteral("'>") + text + QStringLiteral("</td>");
}
// The cells end up in a text that goes through QString::arg. The percent sign of a width such as
// 15% is followed by a quote, not a digit, so arg does not take it for a place to fill; only the
// %1 to %6 in the contents are.
QString valueCell(const QString& width, const QString& content)
{
    return QStringLiteral("<td align='right' width='") + width + QStringLiteral("'>") + content
        + QStringLiteral("</td>");
}
} // namespace

AStatisticStatusBar::AStatisticStatusBar(QWidget* parent) : QStatusBar(parent)
{
    // A grip would take room at the right end that fitBoxes does not count: it reckons with the
    // boxes, the spacing and the margins alone.
    setSizeGripEnabled(false);
    // May be narrower than all its boxes (see fitBoxes), so that it never
    // widens the window it sits in.
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
}

namespace {
// Room beside a box's text.
constexpr int BoxPadding = 25;

// The width a box of plain text needs for its text, its frame and the
// padding. Measured on the text itself: a label's size hint is never below
// its minimum width, so a box sized by its hint would grow at every update.
int widthFor(const QLabel* box)
{
    // The large rectangle is only room to measure in, so that nothing wraps or is cut. A text of
    // 100 pixels in a box without margin and with a frame of 1 pixel a side needs 100 + 0 + 2 + 25
    // = 127.
    const QRect text = QFontMetrics(box->font()).boundingRect(QRect(0, 0, 4000, 4000), Qt::TextSingleLine, box->text());
    // Both sides of the frame, whatever width the box has now, so the result does not depend on an
    // earlier sizing.
    const int frame = box->width() - box->contentsRect().width();
    return text.width() + 2 * box->margin() + frame + BoxPadding;
}

// Only plain text can be measured by widthFor, which would count the tags of rich text as
// characters. A label left at AutoText is judged by its present text, as QLabel itself does.
bool isPlainText(const QLabel* box)
{
    return box->textFormat() == Qt::PlainText
        || (box->textFormat() == Qt::AutoText && !Qt::mightBeRichText(box->text()));
}
} // namespace

void AStatisticStatusBar::addBox(QLabel* box, int stretch)
{
    // The labels are made without a parent; adding one hands its ownership to the bar.
    addWidget(box, stretch);
    // The bar is built without a parent, and a window's layout makes the
    // window as wide as all its boxes; the bar gives way instead.
    setMinimumWidth(0);
    m_boxes.append(box);
    // Recorded before fitBoxes can narrow the box. After that the box's minimum width is only its
    // present width, and the width it was made with is known from this entry alone.
    m_roomyWidths.insert(box, box->minimumWidth());
    fitBoxes();
}

void AStatisticStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    fitBoxes();
}

// The fallback serves a box that was ranked but never added, which has no entry and is taken as
// wide as it is.
int AStatisticStatusBar::roomyWidth(const QLabel* box) const { return m_roomyWidths.value(box, box->minimumWidth()); }

// The smaller of the two widths: a box made 200 wide whose text needs 120 gets 120, and one whose
// text needs 230 stays at 200 until widenFor raises its roomy width. Rich text keeps the roomy
// width, since its need cannot be measured here.
int AStatisticStatusBar::tightWidth(const QLabel* box) const
{
    return isPlainText(box) ? std::min(widthFor(box), roomyWidth(box)) : roomyWidth(box);
}

// Only the width is replaced; the height stays the base's, and so does the whole hint while there
// are no boxes. Layouts keep this hint, so fitBoxes and widenFor call updateGeometry when the
// first box changes or a box grows.
QSize AStatisticStatusBar::minimumSizeHint() const
{
    QSize size = QStatusBar::minimumSizeHint();
    const QList<QLabel*> order = keptOrder();
    if (!order.isEmpty()) {
        const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
        size.setWidth(tightWidth(order.first()) + margins.left() + margins.right());
    }
    return size;
}

// Boxes left out of the list are ranked after it, in the order they were added.
void AStatisticStatusBar::setKeptFirst(const QList<QLabel*>& boxes)
{
    m_keptFirst = boxes;
    fitBoxes();
}

// For the image bar with the pointer off the picture, the position and pixel boxes are empty and
// drop behind the others: counts, frame rate, zoom, size, and only then the empty ones. If the
// counts are switched off too, the frame rate leads and becomes the box that always shows.
QList<QLabel*> AStatisticStatusBar::keptOrder() const
{
    QList<QLabel*> order = m_keptFirst;
    for (QLabel* box : qAsConst(m_boxes))
        if (!order.contains(box))
            order.append(box);
    // The partition must be stable, or the ranking within the filled and the empty boxes would be
    // lost.
    std::stable_partition(order.begin(), order.end(), [](const QLabel* box) { return !box->text().isEmpty(); });
    return order;
}

// Works in two passes over the ranking: the first adds up the roomy widths of the filled boxes to
// choose between roomy and tight, the second hands out the room box by box. Running it again with
// nothing changed touches no widget.
void AStatisticStatusBar::fitBoxes()
{
    // The code below takes the first of the order, so there must be one.
    if (m_boxes.isEmpty())
        return;
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int spacing = layout() ? qMax(0, layout()->spacing()) : 0;
    const int available = contentsRect().width() - margins.left() - margins.right();
    const QList<QLabel*> order = keptOrder();
    // Where the boxes with a text do not all fit as wide as they were made
    // (room for more digits, so that they keep their places as the texts
    // grow), those of plain text are as wide as their texts need, and
    // boxes without a text give way.
    int roomy = -spacing;
    // The sum starts one spacing below zero because n boxes have n - 1 gaps: boxes of 100 and 80
    // with a spacing of 6 give -6 + 106 + 86 = 186.
    for (QLabel* box : order)
        if (!box->text().isEmpty())
            roomy += roomyWidth(box) + spacing;
    const bool tight = roomy > available;
    int used = 0;
    bool changed = false;
    // A box that does not fit uses no room, so a narrower one ranked later may still show. With
    // 200 available and a spacing of 6, a box of 100 leaves used at 106, one of 120 is hidden
    // (226), and one of 60 still fits (166).
    for (QLabel* box : order) {
        const int width = tight ? tightWidth(box) : roomyWidth(box);
        // The first box is taken even if it is wider than the bar, so the bar is never without a
        // box.
        const bool fits = box == order.first() || (used + width <= available && !(tight && box->text().isEmpty()));
        if (fits) {
            used += width + spacing;
            // The width is fixed, so the minimum width is the present one; comparing first spares
            // the layout needless work. A hidden box keeps its old width and gets the right one in
            // the pass that shows it again.
            if (box->minimumWidth() != width) {
                box->setFixedWidth(width);
                changed = true;
            }
        }
        // isHidden tells whether the box itself was hidden. isVisible would also be false while
        // the window is not yet shown, and every pass would then count as a change.
        if (box->isHidden() == fits) {
            box->setVisible(fits);
            changed = true;
        }
    }
    // The box that always shows sets the bar's narrowest width.
    if (order.first() != m_alwaysShown) {
        m_alwaysShown = order.first();
        updateGeometry();
    }
    // The boxes take their new places at once: a box shown again would
    // otherwise keep, until the layout's turn comes, the place it had when
    // it was hidden, over its neighbours.
    if (changed && layout())
        layout()->activate();
}

// The label comes back without a parent, so the caller must pass it to addBox or own it. Its fixed
// width is what addBox records as the roomy width.
QLabel* AStatisticStatusBar::createLabel(const QString& sample)
{
    auto* label = new QLabel(sample);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Not fixed yet, so the hint is the sample's (which may be rich text).
    label->setFixedSize(label->sizeHint().width() + BoxPadding, QFontMetrics(font()).height() + 10);
    // Cleared only after the measuring; an empty box ranks behind the filled ones until it gets a
    // text.
    label->clear();
    return label;
}

// For plain text only, as it measures with widthFor. A box made 180 wide whose text needs 196 is
// recorded at 196 and stays there when the text gets shorter, so that the boxes beside it do not
// jump about.
void AStatisticStatusBar::widenFor(QLabel* box)
{
    const int needed = widthFor(box);
    if (needed <= roomyWidth(box))
        return;
    // Recorded before the refit, which reads the new width; the other way round the box would keep
    // its old one.
    m_roomyWidths.insert(box, needed);
    updateGeometry();
    fitBoxes();
}

ImageStatisticStatusBar::ImageStatisticStatusBar(QWidget* parent) : AStatisticStatusBar(parent)
{
    m_fpsLabel = createLabel(formatFPS(499.9, 999900000ul));
    // 499.9 is the longest rate that still has a decimal, as formatFPS drops it from 500 on. This
    // first call also settles the zero texts kept there.
    m_shownLabel = createLabel(formatShownFPS(499.9, 199.9));
    // The two sample rates must differ by more than the tolerance, or the sample would be empty
    // and the box too narrow: here they are 300 apart, and the tolerance is about 25.
    m_shownLabel->setToolTip(tr("Frames painted per second, when fewer than the camera delivers"));
    m_sizeLabel = createLabel(m_sizeFormat.arg(9999).arg(9999));
    m_zoomLabel = createLabel(m_zoomFormat.arg(formatZoom(50.0)));
    m_countsLabel = createLabel(countsText(88888888u, 8888888u));
    Zelto::SPixelData sample;
    // Type 2 has the most numbers, three values and three colour parts, so with 4095 and 255 in
    // all of them it makes a wide sample.
    sample.PixelDataType = 2;
    sample.BitDepth = 12;
    sample.Data[0] = sample.Data[1] = sample.Data[2] = 4095;
    const quint32 white = 0xffffffffu;
    m_pixelLabel = createLabel(formatPixelData(sample, &white));
    m_positionLabel = createLabel(m_positionFormat.arg(9999).arg(9999));
    // Set explicitly because an empty label at AutoText would pass for plain text and be measured
    // as such.
    m_pixelLabel->setTextFormat(Qt::RichText);
    addBox(m_fpsLabel, 1);
    addBox(m_shownLabel);
    addBox(m_countsLabel);
    addBox(m_sizeLabel);
    addBox(m_positionLabel);
    addBox(m_pixelLabel);
    addBox(m_zoomLabel);
    // In a narrow window the counts are the last to give way: the errors
    // they tell are what a user watches for. Then the frame rate, the
    // pointer's readout (empty, and so giving way, while the pointer is not
    // over the picture) and the zoom.
    setKeptFirst({m_countsLabel, m_fpsLabel, m_positionLabel, m_pixelLabel, m_zoomLabel, m_sizeLabel, m_shownLabel});
}

QSize ImageStatisticStatusBar::sizeHint() const
{
    QSize size = QWidget::sizeHint();
    size.setHeight(size.height() + 4);
    return size;
}

QString ImageStatisticStatusBar::countsText(quint64 grabbed, quint64 failed) const
{
    // One arg call fills both places at once, so nothing in the first number can be taken for the
    // second place.
    return QObject::tr("Images: %1; Errors: %2")
        .arg(Utils::formatIntegerValue(qlonglong(grabbed), Utils::KeepGroupSeparators, QLocale()),
             Utils::formatIntegerValue(qlonglong(failed), Utils::KeepGroupSeparators, QLocale()));
}

// A negative or NaN rate means there is none, and both parts then read "--", giving " -- (--) ".
// Otherwise the data rate picks its own unit: 999 stays in bytes, 1,000 to 99,999 is given in kilo
// and 100,000 upwards in mega.
QString ImageStatisticStatusBar::formatFPS(double fps, unsigned long bps) const
{
    if (fps < 0 || std::isnan(fps))
        return m_fpsFormat.arg(strNA) + m_bpsFormat.arg(strNA);
    const int fpsDecimals = fps < 500 ? 1 : 0;
    int bpsDecimals = 0;
    Utils::FormatMultiplier multiplier = Utils::MultiplierNone;
    if (bps >= 100000) {
        bpsDecimals = 1;
        multiplier = Utils::MultiplierMega;
    } else if (bps >= 1000) {
        bpsDecimals = 1;
        multiplier = Utils::MultiplierKilo;
    }
    const QString fpsUnit = tr("fps");
    const QString bpsUnit = tr("B/s");
    const auto fpsFlags = Utils::FormatValueFlags(0x08);
    const auto bpsFlags = Utils::FormatValueFlags(0x28);
    QString fpsPart = m_fpsFormat.arg(
        Utils::formatDoubleValueAndUnits(fps, fpsDecimals, Utils::MultiplierNone, fpsUnit, fpsFlags, QLocale()));
    QString bpsPart = m_bpsFormat.arg(
        Utils::formatUnsignedIntegerValueAndUnits(bps, bpsDecimals, multiplier, bpsUnit, bpsFlags, QLocale()));
    // The zero texts take the decimals of the first call in the process,
    // which is the sizing sample of the first bar.
    static const QString fpsZero = m_fpsFormat.arg(
        Utils::formatDoubleValueAndUnits(0.0, fpsDecimals, Utils::MultiplierNone, fpsUnit, fpsFlags, QLocale()));
    static const QString bpsZero = m_bpsFormat.arg(
        Utils::formatUnsignedIntegerValueAndUnits(0, bpsDecimals, multiplier, bpsUnit, bpsFlags, QLocale()));
    // Compared as texts, so a rate that rounds to zero counts as zero too, and the data rate
    // beside it is then shown as zero.
    if (fpsPart == fpsZero)
        bpsPart = bpsZero;
    return fpsPart + bpsPart;
}

// With the camera at 100 fps the tolerance is 5, so 95 painted gives an empty text and 94 is told.
// At 10 fps the floor of one frame holds: 9 is the same, 8.5 is told. An empty text lets the box
// give way.
QString ImageStatisticStatusBar::formatShownFPS(double fps, double shownFps) const
{
    // Rates within a frame or a twentieth of each other count as the same;
    // while the camera's rate is not known yet there is none to compare with
    // (the paints may still be an earlier grab's).
    if (shownFps < 0 || fps < 0 || std::isnan(shownFps) || std::isnan(fps)
        || std::abs(fps - shownFps) <= std::max(1.0, 0.05 * fps))
        return QString();
    const int decimals = shownFps < 500 ? 1 : 0;
    return tr(" %1 shown ")
        .arg(Utils::formatDoubleValueAndUnits(shownFps, decimals, Utils::MultiplierNone, tr("fps"),
                                              Utils::FormatValueFlags(0x08), QLocale()));
}

QString ImageStatisticStatusBar::formatZoom(double zoom)
{
    // The zoom is a factor: 1.0 gives 100 percent, 0.25 gives 25.
    return QStringLiteral(" %1 ").arg(Utils::formatDoubleValueAndUnits(zoom * 100, 2, Utils::MultiplierNone, strPercent,
                                                                       Utils::FormatValueFlags(0xd), QLocale()));
}

// Each type picks a row of cells with numbered places and the values to fill them. Types 1, 2 and
// 5 to 7 add the converted colour from rgb, while 3 and 4 show the pixel's data alone. A new type
// needs as many values as places, since a place left over would show as "%n".
QString ImageStatisticStatusBar::formatPixelData(const Zelto::SPixelData& pixelData, const quint32* rgb) const
{
    const quint32 colour = rgb ? *rgb : 0;
    // The top byte is ignored: 0x00ff8040 gives 255, 128, 64. Without a colour all three are 0.
    const int red = int((colour >> 16) & 0xff), green = int((colour >> 8) & 0xff), blue = int(colour & 0xff);
    const QString space = QStringLiteral(" ");
    QString text;
    QList<int> values;
    // The three Bayer types differ only in their label; a pixel holds one raw value, so only
    // Data[0] is shown beside the colour.
    auto bayer = [&](const QString& name) {
        text += labelCell(QStringLiteral("15%"), name) + valueCell(QStringLiteral("15%"), QStringLiteral("%1"))
            + valueCell(QStringLiteral("7%"), space) + labelCell(QStringLiteral("15%"), tr("RGB:"))
            + valueCell(QStringLiteral("15%"), QStringLiteral("%2"))
            + valueCell(QStringLiteral("15%"), QStringLiteral("%3"))
            + valueCell(QStringLiteral("15%"), QStringLiteral("%4"));
        values = {pixelData.Data[0], red, green, blue};
    };
    switch (pixelData.PixelDataType) {
    case 1:
        text = labelCell(QStringLiteral("20%"), tr("Mono:")) + valueCell(QStringLiteral("20%"), QStringLiteral("%1"))
            + valueCell(QStringLiteral("9%"), space) + labelCell(QStringLiteral("12%"), tr("RGB:"))
            + valueCell(QStringLiteral("12%"), QStringLiteral("%2"))
            + valueCell(QStringLiteral("12%"), QStringLiteral("%3"))
            + valueCell(QStringLiteral("12%"), QStringLiteral("%4"));
        values = {pixelData.Data[0], red, green, blue};
        break;
    case 2:
        text = labelCell(QStringLiteral("12%"), tr("YUV:")) + valueCell(QStringLiteral("12%"), QStringLiteral("%1"))
            + valueCell(QStringLiteral("12%"), QStringLiteral("%2"))
            + valueCell(QStringLiteral("12%"), QStringLiteral("%3")) + valueCell(QStringLiteral("2%"), space)
            + labelCell(QStringLiteral("12%"), tr("RGB:")) + valueCell(QStringLiteral("12%"), QStringLiteral("%4"))
            + valueCell(QStringLiteral("12%"), QStringLiteral("%5"))
            + valueCell(QStringLiteral("12%"), QStringLiteral("%6"));
        values = {pixelData.Data[0], pixelData.Data[1], pixelData.Data[2], red, green, blue};
        break;
    case 3:
        text = labelCell(QStringLiteral("20%"), tr("RGB:")) + valueCell(QStringLiteral("20%"), QStringLiteral("%1"))
            + valueCell(QStringLiteral("20%"), QStringLiteral("%2"))
            + valueCell(QStringLiteral("20%"), QStringLiteral("%3"));
        values = {pixelData.Data[0], pixelData.Data[1], pixelData.Data[2]};
        break;
    case 4:
        text = labelCell(QStringLiteral("20%"), tr("RGBA:")) + labelCell(QStringLiteral("19%"), QStringLiteral("%1"))
            + valueCell(QStringLiteral("19%"), QStringLiteral("%2"))
            + valueCell(QStringLiteral("19%"), QStringLiteral("%3"))
            + valueCell(QStringLiteral("19%"), QStringLiteral("%4"));
        values = {pixelData.Data[0], pixelData.Data[1], pixelData.Data[2], pixelData.Data[3]};
        break;
    case 5:
        bayer(tr("Bayer R:"));
        break;
    case 6:
        bayer(tr("Bayer G:"));
        break;
    case 7:
        bayer(tr("Bayer B:"));
        break;
    default:
        // An unknown type empties the box, which then gives way to the others.
        return QString();
    }
    // Each arg fills the lowest place still open, so the order of the values is the order of the
    // places.
    for (int value : qAsConst(values))
        text = text.arg(value);
    return QStringLiteral("<table border='0' width='100%' cellpadding='0' cellspacing='0' "
                          "style='margin-left:5px; margin-right:5px;'><tr>")
        + text + QStringLiteral("</tr></table>");
}

// The struct is not const because the size and zoom flags are reset here once their texts are
// written. The name hides QWidget::update(), so a repaint asked for through this type must name
// the base class.
void ImageStatisticStatusBar::update(StatusInfo* info)
{
    if (!info)
        return;
    // Clears the labels only on the step from shown to not shown, and keeps the new state for the
    // next call.
    auto switchOff = [](bool show, bool& shown, std::initializer_list<QLabel*> labels) {
        if (!show && shown)
            for (QLabel* label : labels)
                label->clear();
        shown = show;
    };
    // These run before any text is set: they bring the shown flags up to date, which the size and
    // zoom steps read, and could otherwise wipe a text just written.
    switchOff(info->showFps, m_fpsShown, {m_fpsLabel, m_shownLabel});
    switchOff(info->showPixelInfo, m_pixelShown, {m_positionLabel, m_pixelLabel});
    switchOff(info->showZoom, m_zoomShown, {m_zoomLabel});
    switchOff(info->showCounts, m_countsShown, {m_countsLabel});
    switchOff(info->showSize, m_sizeShown, {m_sizeLabel});
    if (info->inUseElsewhere) {
        m_fpsLabel->setText(tr(" In use by another tool "));
        m_shownLabel->clear();
        widenFor(m_fpsLabel);
        // Marks the box as filled even if showFps is off, so that the first update after the other
        // tool lets go clears the notice.
        m_fpsShown = true;
    } else if (info->showFps) {
        m_fpsLabel->setText(formatFPS(info->fps, info->bps));
        m_shownLabel->setText(formatShownFPS(info->fps, info->shownFps));
    }
    if (info->showCounts) {
        m_countsLabel->setText(countsText(info->imagesGrabbed, info->imagesFailed));
        widenFor(m_countsLabel);
    }
    // The flag stays set while the box is switched off, so a size that changed meanwhile is
    // written once it shows. A box switched on again stays empty until its flag is set, as its
    // text was cleared; the same holds for the zoom.
    if (info->sizeChanged && m_sizeShown) {
        info->sizeChanged = false;
        m_sizeLabel->setText(m_sizeFormat.arg(info->width).arg(info->height));
    }
    if (info->zoomChanged && m_zoomShown) {
        info->zoomChanged = false;
        m_zoomLabel->setText(formatZoom(info->zoom));
    }
    if (info->showPixelInfo) {
        m_positionLabel->setText(m_positionFormat.arg(info->x).arg(info->y));
        m_pixelLabel->setText(formatPixelData(info->pixelData, &info->rgb));
    }
    // Texts may have become empty or filled, which changes the ranking; widenFor refits only when
    // a box grows.
    fitBoxes();
}

// The two formats are translated once, when the library is loaded.
static const QString s_ratioFormat = QObject::tr("Compression ratio: %0 % (min.: %1 %; max.: %2 %)");
// The places count from 0, and arg fills the lowest first, so the first value goes to %0. A
// percent sign before a space is left as it is.
static const QString s_countFormat = QObject::tr("Lossless: %0 Lossy: %1 Failed: %2");

// The boxes stay empty until a first change: setting a count to the 0 it starts with emits
// nothing. The slots ignore the signal's value and rebuild the whole text from the members, since
// three values share one box.
CCompressionStatisticStatusBar::CCompressionStatisticStatusBar(QWidget* parent) : AStatisticStatusBar(parent)
{
    m_ratioLabel = createLabel(s_ratioFormat.arg(100.1).arg(100.1).arg(100.1));
    m_countLabel = createLabel(s_countFormat.arg(88888888).arg(88888888).arg(88888888));
    addBox(m_ratioLabel);
    addBox(m_countLabel);
    const auto ratioText = [this] { m_ratioLabel->setText(formatCompressionRatio()); };
    const auto countText = [this] {
        m_countLabel->setText(formatCompressionCount());
        // The counts can outgrow the eight digits of the sample.
        widenFor(m_countLabel);
    };
    connect(this, &CCompressionStatisticStatusBar::compressionRatioChanged, this, ratioText);
    connect(this, &CCompressionStatisticStatusBar::minCompressionRatioChanged, this, ratioText);
    connect(this, &CCompressionStatisticStatusBar::maxCompressionRatioChanged, this, ratioText);
    connect(this, &CCompressionStatisticStatusBar::losslessCountChanged, this, countText);
    connect(this, &CCompressionStatisticStatusBar::lossyCountChanged, this, countText);
    connect(this, &CCompressionStatisticStatusBar::failedCountChanged, this, countText);
}

QString CCompressionStatisticStatusBar::formatCompressionRatio() const
{
    const auto f = [](double v) { return Utils::formatDoubleValue(v, 1, Utils::FormatDefault, QLocale()); };
    return s_ratioFormat.arg(f(m_ratio), f(m_minRatio), f(m_maxRatio));
}

QString CCompressionStatisticStatusBar::formatCompressionCount() const
{
    const auto f = [](qint64 v) { return Utils::formatIntegerValue(v, Utils::KeepGroupSeparators, QLocale()); };
    return s_countFormat.arg(f(m_lossless), f(m_lossy), f(m_failed));
}

void CCompressionStatisticStatusBar::setCompressionRatio(double ratio)
{
    // NaN differs even from itself, so setting it emits each time, while setting 2.5 twice emits
    // once. The member is stored before the signal, as the connected slot reads it; the other
    // setters keep the same order.
    if (ratio != m_ratio || std::isnan(ratio)) {
        m_ratio = ratio;
        emit compressionRatioChanged(ratio);
    }
}

void CCompressionStatisticStatusBar::setMinCompressionRatio(double ratio)
{
    if (ratio != m_minRatio || std::isnan(ratio)) {
        m_minRatio = ratio;
        emit minCompressionRatioChanged(ratio);
    }
}

void CCompressionStatisticStatusBar::setMaxCompressionRatio(double ratio)
{
    if (ratio != m_maxRatio || std::isnan(ratio)) {
        m_maxRatio = ratio;
        emit maxCompressionRatioChanged(ratio);
    }
}

void CCompressionStatisticStatusBar::setLosslessCount(qint64 count)
{
    if (count != m_lossless) {
        m_lossless = count;
        emit losslessCountChanged(count);
    }
}

void CCompressionStatisticStatusBar::setLossyCount(qint64 count)
{
    if (count != m_lossy) {
        m_lossy = count;
        emit lossyCountChanged(count);
    }
}

void CCompressionStatisticStatusBar::setFailedCount(qint64 count)
{
    if (count != m_failed) {
        m_failed = count;
        emit failedCountChanged(count);
    }
}

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
