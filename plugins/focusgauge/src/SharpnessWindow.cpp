/*
 * Shows on a gauge how the sharpness of the present picture compares with the range seen since the
 * last reset. A result arrives as JSON, is handed over to the window's thread and goes to an
 * evaluator kept for its camera, which widens its range, updates a running mean and answers a
 * percentage and a state. The gauge turns these into a number, two chevrons and a circle. Gauge
 * and help text are the two pages of a stack that paints its own arrows and dots; the page last
 * shown is kept in the settings.
 */
#include "SharpnessWindow.h"

#include <DeviceRoster/JsonData.h>
#include <Support/ISupportService.h>

#include <QCursor>
#include <QGridLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace Plugin {
namespace Sharpness {

namespace {

const QColor Green(0x00, 0x92, 0x45);
const QColor Red(0xC1, 0x27, 0x2D);
const QColor DarkGrey(0x66, 0x66, 0x66);
const QColor LightGrey(0x99, 0x99, 0x99);

// Styles are shared by both chevrons: 1 is dotted, 2 is thick in the highlight colour, and any
// other value gives the plain grey one.
QPen ChevronPen(int style, const QColor& highlight)
{
    switch (style) {
    case 1:
        return QPen(DarkGrey, 4, Qt::DotLine);
    case 2:
        return QPen(highlight, 10, Qt::SolidLine);
    default:
        return QPen(DarkGrey, 6, Qt::SolidLine);
    }
}

const char SettingsGroup[] = "SharpnessWindow";
const char CurrentPageKey[] = "CurrentPage";

} // namespace

// Stretches the middle 90 percent of the range to 0 to 100, so the ends are reached slightly
// before the extremes. For a range of 100 to 200, 105 gives 0, 150 gives 50, 195 gives 100 and 200
// about 105.6. The maximum must lie above the minimum, which evaluate makes sure of before it
// calls.
double ValueToPercent(double value, double minimum, double maximum)
{
    return ((value - minimum) / (maximum - minimum) - 0.05) / (0.95 - 0.05) * 100.0;
}

double ClampPercent(double percent)
{
    if (percent > 100)
        return 100;
    if (percent < 0)
        return 0;
    return percent;
}

// The ring is owned by this object and freed in its destructor.
SharpnessEvaluator::SharpnessEvaluator() : m_ring(new double[RingSize]()) { reset(); }

SharpnessEvaluator::~SharpnessEvaluator() { delete[] m_ring; }

void SharpnessEvaluator::reset()
{
    QMutexLocker range(&m_rangeLock);
    // Accepted values are not negative, so -1 in both marks a range that has seen none yet.
    m_minimum = -1;
    m_maximum = -1;
    QMutexLocker ring(&m_ringLock);
    // The old entries stay in the ring but do not count: until it has been filled again, new
    // values are added without subtracting what they overwrite.
    m_ringSum = 0;
    m_ringCount = 0;
}

// Widens the range with the value, adds it to the running mean and then places it in the range.
// The range lock is taken before the ring lock, as in reset; the opposite order in one of them
// could deadlock.
SharpnessEvaluator::SharpnessState SharpnessEvaluator::evaluate(double value, double* percent)
{
    if (percent)
        *percent = 0;
    // The extractor sends -1 for a picture it did not measure. Such values and non-finite ones
    // must not enter the range or the mean, as they would spoil both until the next reset.
    if (!std::isfinite(value) || value < 0)
        return NotEvaluated;
    QMutexLocker range(&m_rangeLock);
    if (m_minimum < 0 && m_maximum < 0) {
        m_minimum = value;
        m_maximum = value;
    } else {
        m_minimum = std::min(m_minimum, value);
        m_maximum = std::max(m_maximum, value);
    }
    {
        QMutexLocker ring(&m_ringLock);
        const uint32_t index = m_ringCount % RingSize;
        if (m_ringCount < RingSize)
            m_ringSum += value;
        else
            m_ringSum = m_ringSum - m_ring[index] + value;
        m_ring[index] = value;
        ++m_ringCount;
    }
    // The first value makes minimum and maximum equal, and dividing by their difference would give
    // no usable percentage. The gauge stays neutral until the values differ.
    if (m_maximum - m_minimum < 1e-5)
        return NotEvaluated;
    double mean = 0;
    {
        QMutexLocker ring(&m_ringLock);
        // From the tenth value on the sum is divided by a fixed 10, so the ring has to hold ten
        // values for this to be their mean.
        if (m_ringCount > 9)
            mean = m_ringSum / 10;
        else if (m_ringCount > 0)
            mean = m_ringSum / m_ringCount;
    }
    // The state is decided on the unclamped percentage; only the number handed out is limited to 0
    // to 100.
    const double p = ValueToPercent(value, m_minimum, m_maximum);
    if (percent)
        *percent = ClampPercent(p);
    // Reached within the top 5 percent of the range, so the exact maximum need not be hit again.
    if (p >= 100)
        return AtPeak;
    // The mean includes the present value. In a range of 100 to 200 with a mean of 140, a value of
    // 150 gives 50 against about 38.9 and counts as above the mean.
    const double pm = ValueToPercent(mean, m_minimum, m_maximum);
    return p > pm ? AboveMean : NotAboveMean;
}

SharpnessWidget::SharpnessWidget(QWidget* parent) : QWidget(parent), m_text(QStringLiteral("0 %"))
{
    setMinimumSize(182, 315);
}

// Stores what to show without painting it; callers follow it with repaint. The percentage is cut,
// not rounded, so 99.9 is shown as 99.
void SharpnessWidget::setData(double value, SharpnessEvaluator::SharpnessState state)
{
    m_text = QStringLiteral("%1 %").arg(static_cast<int>(value));
    switch (state) {
    case SharpnessEvaluator::NotEvaluated:
        m_upperStyle = 0, m_lowerStyle = 0;
        break;
    case SharpnessEvaluator::AboveMean:
        // A value above the recent mean lights the upper chevron, one at or below it the lower. At
        // the peak both are dotted, which also tells paintEvent to fill the circle.
        m_upperStyle = 2, m_lowerStyle = 0;
        break;
    case SharpnessEvaluator::NotAboveMean:
        m_upperStyle = 0, m_lowerStyle = 2;
        break;
    case SharpnessEvaluator::AtPeak:
        m_upperStyle = 1, m_lowerStyle = 1;
        break;
    }
}

bool SharpnessWidget::hasHeightForWidth() const { return true; }

// Must use the same ratio of 1.9 as paintEvent, so that a layout following it leaves no unused
// border.
int SharpnessWidget::heightForWidth(int w) const { return static_cast<int>(w * 1.9); }

void SharpnessWidget::paintEvent(QPaintEvent*)
{
    const int W = width(), H = height();
    int w = W, offset = 0;
    // When the widget is too low for its width, the drawing is narrowed to fit the height and
    // centred. At 182 x 315 the width becomes 165 and the offset 8.
    if (static_cast<int>(W * 1.9) > H) {
        w = static_cast<int>(H / 1.9);
        offset = (W - w) / 2;
    }
    // The drawing hangs on these three: left edge, half the chevron's width, and the circle's
    // diameter. For a width of 165 and an offset of 8 they are 28, 62 and 115, which puts the
    // lower tip at 115 + 124 + 30 = 269.
    const int X = offset + 20, r = (w - 40) / 2, s = w - 50;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, 2 * (r + X), s + 2 * (r + 25)), Qt::white);

    QPen pen = ChevronPen(m_upperStyle, Green);
    // A mitred join gives the chevron a sharp tip, and the high limit keeps it from being cut off
    // flat.
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(100);
    painter.setPen(pen);
    const QPoint upper[] = {QPoint(X, r + 20), QPoint(X + r, 20), QPoint(X + 2 * r, r + 20)};
    painter.drawPolyline(upper, 3);

    painter.setBrush(QBrush(LightGrey, Qt::SolidPattern));
    QPen circlePen(DarkGrey, 6, Qt::SolidLine);
    // The circle follows the chevron that is lit: green for the upper, red for the lower. At the
    // peak it is filled green as well, and otherwise it stays grey.
    if (m_upperStyle == 2) {
        circlePen.setColor(Green);
    } else if (m_lowerStyle == 2) {
        circlePen.setColor(Red);
    } else if (m_upperStyle == 1 && m_lowerStyle == 1) {
        circlePen.setColor(Green);
        painter.setBrush(QBrush(Green, Qt::SolidPattern));
    }
    painter.setPen(circlePen);
    const QRect circle(X + 5, r + 25, s, s);
    painter.drawEllipse(circle);

    QFont font(QStringLiteral("Arial"));
    // The text grows with the circle; a point size has to be above 0, also when the widget is
    // tiny.
    font.setPointSize(std::max(1, s / 5));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignHCenter | Qt::AlignVCenter, m_text);

    pen = ChevronPen(m_lowerStyle, Red);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(100);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPoint lower[] = {QPoint(X, s + r + 30), QPoint(X + r, s + 2 * r + 30), QPoint(X + 2 * r, s + r + 30)};
    painter.drawPolyline(lower, 3);
}

PageWidget::PageWidget(bool changeCursor, QWidget* parent)
    : QStackedWidget(parent)
    , m_changeCursor(changeCursor)
    , m_leftArrow(QStringLiteral(":/sharpness/resources/LeftArrow.png"))
    , m_rightArrow(QStringLiteral(":/sharpness/resources/RightArrow.png"))
    , m_dot(QStringLiteral(":/sharpness/resources/Dot.png"))
    , m_currentDot(QStringLiteral(":/sharpness/resources/DotCurrent.png"))
{}

// Places the arrows at half height on both edges and a first dot at the bottom centre. paintEvent
// calls this, so the mouse handlers test against the places last painted. Both arrows use the left
// picture's size, so the two pictures should be equally large.
void PageWidget::CalculateRects()
{
    const int W = width(), H = height();
    const int dotWidth = m_dot.width(), dotHeight = m_dot.height();
    const int arrowWidth = m_leftArrow.width(), arrowHeight = m_leftArrow.height();
    const int dotLeft = W / 2 - dotWidth / 2;
    const int dotBottom = H - dotHeight / 2;
    // QRect's second corner is the last pixel inside, hence the 1 taken off or added here and
    // below.
    m_firstDotRect = QRect(QPoint(dotLeft, dotBottom - dotHeight + 1), QPoint(dotLeft + dotWidth - 1, dotBottom));
    const int arrowTop = H / 2 - arrowHeight / 2;
    m_leftRect = QRect(QPoint(0, arrowTop), QPoint(arrowWidth - 1, arrowTop + arrowHeight - 1));
    m_rightRect = QRect(QPoint(W - arrowWidth, arrowTop), QPoint(W - 1, arrowTop + arrowHeight - 1));
}

// Dots stand two widths apart and the row is centred for any page count. With three pages and dots
// 8 wide the shifts are -16, 0 and 16, with two pages -8 and 8.
QRect PageWidget::GetDotRect(int page) const
{
    const int dotWidth = m_dot.width();
    return m_firstDotRect.translated(2 * page * dotWidth - (count() - 1) * dotWidth, 0);
}

void PageWidget::enterEvent(QEvent* event)
{
    m_mouseInside = true;
    update();
    // Without tracking, moves arrive only while a button is held, and the cursor could not follow
    // the pointer over arrows and dots.
    setMouseTracking(true);
    event->accept();
}

void PageWidget::leaveEvent(QEvent* event)
{
    m_mouseInside = false;
    if (m_changeCursor)
        setCursor(Qt::ArrowCursor);
    update();
    setMouseTracking(false);
    event->accept();
}

void PageWidget::paintEvent(QPaintEvent* event)
{
    QStackedWidget::paintEvent(event);
    CalculateRects();
    QPainter painter(this);
    if (m_mouseInside) {
        // An arrow is painted only if there is a page in its direction, the same condition under
        // which a press on it turns the page.
        if (currentIndex() > 0)
            painter.drawPixmap(m_leftRect.topLeft(), m_leftArrow);
        if (currentIndex() < count() - 1)
            painter.drawPixmap(m_rightRect.topLeft(), m_rightArrow);
    }
    if (count() > 1) {
        for (int page = 0; page < count(); ++page)
            painter.drawPixmap(GetDotRect(page).topLeft(), page == currentIndex() ? m_currentDot : m_dot);
    }
}

void PageWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_mouseInside)
        return;
    const QPoint pos = event->localPos().toPoint();
    // The rectangle takes presses even when its arrow is not painted; on the first page such a
    // press turns nothing and at most restores the cursor.
    if (m_leftRect.contains(pos)) {
        if (currentIndex() > 0)
            setCurrentIndex(currentIndex() - 1);
        else if (m_changeCursor)
            setCursor(Qt::ArrowCursor);
    }
    if (m_rightRect.contains(pos)) {
        if (currentIndex() < count() - 1)
            setCurrentIndex(currentIndex() + 1);
        else if (m_changeCursor)
            setCursor(Qt::ArrowCursor);
    }
    // Dots are tested in the places where paintEvent draws them. With a single page none is drawn,
    // and a press there just selects the page already shown.
    for (int page = 0; page < count(); ++page) {
        if (GetDotRect(page).contains(pos)) {
            setCurrentIndex(page);
            update();
        }
    }
}

void PageWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_changeCursor)
        return;
    const QPoint pos = event->localPos().toPoint();
    bool active = false;
    // While a button is held, moves are also delivered from outside the widget, so the position is
    // checked first.
    if (rect().contains(pos)) {
        // The hand appears only where a press would change the page: not over an arrow at its end
        // of the stack, nor over the dot of the current page.
        active = (m_leftRect.contains(pos) && currentIndex() > 0)
            || (m_rightRect.contains(pos) && currentIndex() < count() - 1);
        for (int page = 0; page < count(); ++page)
            active = active || (page != currentIndex() && GetDotRect(page).contains(pos));
    }
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

SharpnessWindow::SharpnessWindow(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    const QString link =
        QStringLiteral("<html><head/><body><p><a href=\"help\"><span style=\" text-decoration: underline; "
                       "color:#0000ff;\">%1</span></a></p></body></html>")
            .arg(tr("Get help"));
    // Each page needs a label of its own, as a widget can sit in only one layout. They are made
    // without a parent and get one when they are added to their page's layout.
    m_helpLabel0 = new QLabel(link);
    m_helpLabel1 = new QLabel(link);
    for (QLabel* label : {m_helpLabel0, m_helpLabel1}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(label, &QLabel::linkActivated, this, &SharpnessWindow::onLinkActivated);
    }
    auto* pages = new PageWidget(false);
    // pages() finds the stack by this name, so the two have to agree.
    pages->setObjectName(QStringLiteral("PageWidget"));
    pages->setFrameShape(QFrame::NoFrame);

    auto* helpPage = new QWidget;
    auto* helpLayout = new QVBoxLayout(helpPage);
    helpLayout->setSpacing(5);
    helpLayout->setContentsMargins(20, 10, 20, 30);
    auto* helpText = new QLabel(
        tr("<P><H3>How to Use the Sharpness Indicator</H3></P><P>For the Sharpness Indicator to work, you first have "
           "to cycle through the entire focus range of your lens by turning the focus ring to its minimum and maximum "
           "positions once.</P><P>Initially, the sharpness ROI is displayed in the center of the image. You can adjust "
           "its size and position according to your needs.</P><P>The Sharpness Indicator works best on "
           "high-contrast images with clearly-defined edges.</P>"));
    helpText->setTextFormat(Qt::RichText);
    helpText->setWordWrap(true);
    helpLayout->addWidget(helpText);
    helpLayout->addItem(new QSpacerItem(1, 10, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding));
    helpLayout->addWidget(m_helpLabel0);
    pages->addWidget(helpPage);

    auto* gaugePage = new QWidget;
    auto* gaugeLayout = new QGridLayout(gaugePage);
    gaugeLayout->setSpacing(5);
    gaugeLayout->setContentsMargins(20, 10, 20, 30);
    m_gauge = new SharpnessWidget;
    gaugeLayout->addWidget(m_gauge, 0, 0);
    gaugeLayout->addItem(new QSpacerItem(1, 15, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), 1, 0);
    auto* reset = new QPushButton(tr("Reset"));
    reset->setToolTip(tr("Reset Sharpness Indicator"));
    connect(reset, &QPushButton::clicked, this, &SharpnessWindow::onResetButton);
    gaugeLayout->addWidget(reset, 2, 0);
    gaugeLayout->addItem(new QSpacerItem(1, 10, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding), 3, 0);
    gaugeLayout->addWidget(m_helpLabel1, 4, 0);
    pages->addWidget(gaugePage);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(pages);

    // Read only after both pages have been added, since an index without a page has no effect.
    // Without a saved setting the help page at 0 comes first.
    QSettings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    pages->setCurrentIndex(settings.value(QLatin1String(CurrentPageKey), 0).toInt());
    settings.endGroup();

    setMinimumSize(233, 400);
    // No evaluator exists yet, so this only puts the gauge at 0 % in its neutral look. It needs
    // the gauge to have been made.
    onResetButton();
}

SharpnessWindow::~SharpnessWindow()
{
    // The child widgets still exist here, as the base class deletes them after this body, so the
    // current page can still be asked for and saved.
    const QList<PageWidget*> found = findChildren<PageWidget*>();
    QSettings settings;
    settings.beginGroup(QLatin1String(SettingsGroup));
    settings.setValue(QLatin1String(CurrentPageKey), found.isEmpty() ? 0 : found.last()->currentIndex());
    settings.endGroup();
    // The map holds plain pointers that this window owns.
    qDeleteAll(m_evaluators);
}

PageWidget* SharpnessWindow::pages() const { return findChild<PageWidget*>(QStringLiteral("PageWidget")); }

// Asks for hidden and not for visible: a label on the page behind, or in a window not yet shown,
// is not visible although it has not been hidden.
bool SharpnessWindow::helpLinksShown() const { return !m_helpLabel0->isHidden() && !m_helpLabel1->isHidden(); }

// A link could open nothing without the service, so both labels are shown or hidden along with it;
// passing null hides them again.
void SharpnessWindow::injectSupportService(QSharedPointer<Plugin::Support::ISupportService> service)
{
    m_support = service;
    m_helpLabel0->setVisible(!service.isNull());
    m_helpLabel1->setVisible(!service.isNull());
}

void SharpnessWindow::onSharpnessAvailable(Plugin::Flowbase::CNodeDataPtr ptrNodeData)
{
    const auto json = ptrNodeData.dynamicCast<Plugin::Flowworks::CJsonData>();
    if (!json)
        return;
    const double value = json->jsonObject().value(QStringLiteral("sharpness_percent")).toDouble(0);
    const QString serial = json->jsonObject().value(QStringLiteral("sharpness_camera_serialnumber")).toString();
    // Results can come from the extractor's worker thread, but widgets may be touched only in the
    // window's own. The automatic connection calls directly in that thread and queues the call
    // from another. The slot is looked up by name at run time, so renaming it means changing this
    // text too.
    QMetaObject::invokeMethod(this, "onSharpnessAvailableIntern", Qt::AutoConnection, Q_ARG(QString, serial),
                              Q_ARG(double, value));
}

void SharpnessWindow::onSharpnessAvailableIntern(QString cameraSerialNumber, double value)
{
    // Each camera has a range and mean of its own, so switching cameras does not mix values that
    // cannot be compared. Looking up a new serial number inserts a null pointer, and the reference
    // lets the new evaluator be stored in that place.
    SharpnessEvaluator*& evaluator = m_evaluators[cameraSerialNumber];
    if (!evaluator)
        evaluator = new SharpnessEvaluator;
    double percent = 0;
    const SharpnessEvaluator::SharpnessState state = evaluator->evaluate(value, &percent);
    // The gauge shows the latest result, whichever camera it came from. A value that was not
    // evaluated shows as 0 % in grey.
    m_gauge->setData(percent, state);
    m_gauge->repaint();
}

// Forgets the ranges of all cameras, not just the one last shown. The evaluators stay in the map
// and start again with their next value.
void SharpnessWindow::onResetButton()
{
    for (SharpnessEvaluator* evaluator : qAsConst(m_evaluators))
        evaluator->reset();
    m_gauge->setData(0, SharpnessEvaluator::NotEvaluated);
    m_gauge->repaint();
}

// Both labels lead to the same topic, so the link's text is not looked at.
void SharpnessWindow::onLinkActivated(const QString&)
{
    if (m_support)
        m_support->openHelpTopic(QStringLiteral("zeltoFocusgauge"));
}

} // namespace Sharpness
} // namespace Plugin
